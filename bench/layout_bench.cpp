// Benchmarks of Tidy, the dialog's energy totals and annealing runs on
// generated pedigrees of 1,000 to 30,000 individuals.
#include <benchmark/benchmark.h>

#include <random>

#include "layout/anneal.h"
#include "layout/energy.h"
#include "layout/placement.h"
#include "layout/tidy.h"
#include "store/random.h"
#include "store/store.h"
#include "support/pedigree_builder.h"

namespace {

// Builds a pedigree before each timed loop and then runs one layout operation on it. The random
// engine is seeded with the size, so a given size has the same families and positions in every
// run. Tidy and annealing start each iteration from a saved snapshot, which is restored with the
// clock paused. Annealing also needs its seed hook replaced, so that its random draws repeat.
const int GENERATIONS = 8;

// n individuals in eight generations: each generation's individuals pair
// up into marriages whose children are the next generation; positions are
// rows with random x, as a loaded file would hold.
void Generate(int n) {
  allocate_pedigree(n, n, n, 2 * n, n);
  highest_generation = GENERATIONS;
  std::mt19937 rng(n);
  std::uniform_real_distribution<float> unit(0.02f, 0.98f);
  int per = n / GENERATIONS, first = 1;
  for (int g = 1; g <= GENERATIONS; g++) {
    // The last generation takes the remainder of the division: 1003 individuals give seven
    // generations of 125 and a last one of 128.
    int count = g == GENERATIONS ? n - ind_count : per;
    int mar_first = mar_count + 1;
    // Here first and ind_count still bound the previous generation. Stepping by two puts each
    // person in at most one marriage, and an odd one stays single: 125 people make 62 marriages.
    if (g > 1)
      for (int a = first; a + 1 < ind_count + 1; a += 2) {
        test_pedigree::marry(&inds[a], &inds[a + 1], unit(rng),
                             static_cast<float>(1 - (g - 1.0) / GENERATIONS));
      }
    int mars_made = mar_count - mar_first + 1;
    // This may move only after the pairing above, which reads the old value.
    first = ind_count + 1;
    for (int k = 0; k < count; k++) {
      Individual *ind = test_pedigree::person(
          SEX_UNKNOWN, unit(rng), static_cast<float>(1 - (g - 0.5) / GENERATIONS));
      ind->generation = g;
      // The first generation has no marriages to descend from; the test also avoids a remainder by
      // zero.
      if (mars_made > 0)
        test_pedigree::child_of(&mars[mar_first + static_cast<int>(rng() % mars_made)], ind);
    }
  }
}

void FixedSeed() { seed_random_with(12345); }

void BM_Tidy(benchmark::State &state) {
  Generate(static_cast<int>(state.range(0)));
  PositionSnapshot start;
  save_positions(&start);
  for (auto _ : state) {
    tidy_layout();
    state.PauseTiming();
    restore_positions(&start);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Tidy)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_ComputeEnergyTerms(benchmark::State &state) {
  Generate(static_cast<int>(state.range(0)));
  // Multiplying in double keeps the square out of int range limits. For 1,000 individuals the cap
  // is about 9.0e6 and the floor about 1.1e-7.
  pair_cap = static_cast<float>(static_cast<double>(ind_count) * ind_count / 0.1111);
  pair_floor = 1 / pair_cap;
  float e[4];
  for (auto _ : state) {
    compute_energy_terms(&e[0], &e[1], &e[2], &e[3]);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_ComputeEnergyTerms)->Arg(1000)->Arg(10000)->Arg(30000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// An annealing run with the dialog's default weights and schedule.
void BM_Anneal(benchmark::State &state) {
  Generate(static_cast<int>(state.range(0)));
  int iterations = static_cast<int>(state.range(1));
  layout_anneal_seed = FixedSeed;
  PositionSnapshot start;
  save_positions(&start);
  for (auto _ : state) {
    anneal_layout(iterations, 20.0f, 0.95f, 0.01f, 0.01f, 100.0f, 25.0f);
    state.PauseTiming();
    restore_positions(&start);
    state.ResumeTiming();
  }
  // The hook is global, so it goes back to seed_random once the loop is done.
  layout_anneal_seed = seed_random;
}
// The first argument is the number of individuals, the second the number of annealing iterations.
BENCHMARK(BM_Anneal)->Args({1000, 1000})->Args({10000, 1000})->Args({30000, 1000})
    ->Args({1000, 100000})->Args({10000, 100000})->Args({30000, 100000})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
