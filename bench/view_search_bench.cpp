// Importing a labels file: one line per individual, for 1,000 to 100,000
// individuals.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "store/store.h"
#include "view/search.h"

namespace {

// A store of n individuals "ind1" .. "indn" and a labels file for them in
// shuffled order, with a comment and an unknown identity now and then.
std::string BenchLabelsSetup(int n) {
  allocate_pedigree(n, 1, 1, 1, n);
  for (int i = 1; i <= n; i++) {
    Individual *ind = new_individual();
    ind->idx = i;
    std::string id = "ind" + std::to_string(i);
    ind->id = static_cast<char *>(malloc(id.size() + 1));
    memcpy(ind->id, id.c_str(), id.size() + 1);
  }
  std::vector<int> order(n);
  for (int i = 0; i < n; i++) order[i] = i + 1;
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  char path[] = "/tmp/quilmark-bench-labels-XXXXXX";
  int fd = mkstemp(path);
  FILE *fp = fdopen(fd, "w");
  for (int k = 0; k < n; k++) {
    if (k % 50 == 0) fprintf(fp, ".comment %d\nunknown%d x\n", k, k);
    fprintf(fp, "ind%d affected, sampled in 2019 (%d)\n", order[k], k);
  }
  fclose(fp);
  return path;
}

void BM_ImportLabels(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  std::string path = BenchLabelsSetup(n);
  for (auto _ : state) {
    import_labels(path.c_str());
    benchmark::DoNotOptimize(inds[1].label);
  }
  unlink(path.c_str());
  state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_ImportLabels)->RangeMultiplier(10)->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity();
