// Speed of Align and of the drag steps on generated pedigrees.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "store/store.h"
#include "support/pedigree_builder.h"
#include "view/edits.h"
#include "view/moves.h"
#include "view/paint.h"

namespace {

using test_pedigree::child_of;
using test_pedigree::marry;
using test_pedigree::person;

// n individuals in three-generation families of 10: a couple, two children
// with their spouses, two grandchildren each; rows G = 3.
void bench_pedigree(int n) {
  int families = n / 10;
  test_pedigree::fresh_store(n, 3 * families);
  std::mt19937 rng(1);
  auto rx = [&] { return 0.05f + 0.9f * static_cast<float>(rng() % 10000) / 10000; };
  for (int f = 0; f < families; f++) {
    Individual *a = person(SEX_MALE, rx(), 0.83f);
    Individual *b = person(SEX_FEMALE, rx(), 0.83f);
    Marriage *ab = marry(a, b, rx(), 0.66f);
    for (int k = 0; k < 2; k++) {
      Individual *c = person(SEX_MALE, rx(), 0.5f);
      child_of(ab, c);
      Individual *s = person(SEX_FEMALE, rx(), 0.5f);
      Marriage *cs = marry(c, s, rx(), 0.33f);
      for (int g = 0; g < 2; g++) child_of(cs, person(SEX_UNKNOWN, rx(), 0.17f));
    }
  }
  highest_generation = 3;
  x_min_limit = 0.02f;
  x_max_limit = 0.98f;
  y_min_limit = static_cast<float>(0.07 / 3);
  y_max_limit = static_cast<float>(1 - 0.27 / 3);
}

// Heights scattered around the rows, so Align has work to do.
void bench_scatter_heights(unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> jitter(0, 0.02f);
  for (int i = 1; i <= ind_count; i++) inds[i].y = 0.17f * (1 + rng() % 5) + jitter(rng);
  for (int i = 1; i <= mar_count; i++) mars[i].y = 0.16f * (1 + rng() % 5) + jitter(rng);
}

void BM_Align(benchmark::State &state) {
  bench_pedigree(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    bench_scatter_heights(7);
    state.ResumeTiming();
    align_rows();
    benchmark::DoNotOptimize(inds[ind_count].y);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Align)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// A left-button step, Horizontal, of a child between its two families.
void BM_DragStep(benchmark::State &state) {
  bench_pedigree(static_cast<int>(state.range(0)));
  motion_mode = MOTION_HORIZONTAL;
  Individual *c = &inds[ind_count / 2 / 10 * 10 + 3];
  float x = c->x;
  int k = 0;
  for (auto _ : state) {
    drag_step(c, nullptr, x + 0.001f * (k++ & 7), 0.5f);
    benchmark::DoNotOptimize(c->x);
  }
}
BENCHMARK(BM_DragStep)->RangeMultiplier(10)->Range(1000, 100000);

// A middle-button step of a family's founder: nine records move, whatever
// the size of the pedigree.
void BM_SubtreeDragStep(benchmark::State &state) {
  bench_pedigree(static_cast<int>(state.range(0)));
  Individual *a = &inds[ind_count / 2 / 10 * 10 + 1];
  float x = a->x, y = a->y;
  int k = 0;
  for (auto _ : state) {
    float d = 0.001f * ((k++ & 1) ? 1 : -1);
    move_individual_subtree(a, x + d, y, VIEW_BLACK);
    benchmark::DoNotOptimize(a->x);
  }
}
BENCHMARK(BM_SubtreeDragStep)->RangeMultiplier(10)->Range(1000, 100000);

}  // namespace
