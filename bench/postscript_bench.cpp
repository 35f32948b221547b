// Benchmarks of the PostScript writer: whole EPS documents of generated
// pedigrees, with and without elbow room, and the row order of the pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "generate_pedigree.h"
#include "postscript/elbow_room.h"
#include "postscript/ps_document.h"
#include "store/store.h"

namespace {

// A generated pedigree; with ties, x snapped to a coarse grid so that
// many members of a row share one x.
void Pedigree(int n, bool ties) {
  generate_pedigree(n, 11);
  if (!ties) return;
  for (int i = 1; i <= ind_count; i++) inds[i].x = std::round(inds[i].x * 40) / 40;
}

void Document(benchmark::State &state, float elbow_room, bool ties) {
  Pedigree(static_cast<int>(state.range(0)), ties);
  PsSettings s = default_ps_settings();
  s.labels = 1;
  s.elbow_room = elbow_room;
  size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    write_ps_document(out, "quilmark", s);
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetComplexityN(state.range(0));
}

void BM_EpsDocument(benchmark::State &state) { Document(state, 0, false); }
void BM_EpsDocumentElbowRoom(benchmark::State &state) { Document(state, 5, false); }
void BM_EpsDocumentElbowRoomTies(benchmark::State &state) { Document(state, 5, true); }

// One row of n members over a few x values: the order of many ties.
void BM_ExchangeOrderOfOneRow(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  std::mt19937 gen(5);
  std::vector<float> x(n);
  for (float &v : x) v = static_cast<float>(gen() % 64);
  std::vector<int> order(n);
  for (auto _ : state) {
    ps_exchange_order(x.data(), n, order.data());
    benchmark::DoNotOptimize(order.data());
  }
  state.SetComplexityN(n);
}

BENCHMARK(BM_EpsDocument)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_EpsDocumentElbowRoom)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_EpsDocumentElbowRoomTies)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_ExchangeOrderOfOneRow)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

}  // namespace
