// Building a pedigree by checked insertion and laying it out by rows, at
// 1,000 to 1,000,000 individuals.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "store/generations.h"
#include "store/insertion.h"
#include "store/store.h"

namespace {

// Prepares a list of entries apart from the store, then feeds it through add_individual in index
// order. Parents have lower indexes than their children, so they are already in the store when a
// child refers to them. Lists are cached by size, which keeps their generation out of the timed
// loops. Insertion is timed together with the allocation, while the layout is repeated on a
// pedigree built once.
struct BenchEntry {
  int father, mother, sex;
  std::string id;
};

// Parents before children: founders, children of recent couples, new
// couples of recent individuals, a few partners from far back, and some
// individuals with many partners.
std::vector<BenchEntry> BenchPedigree(int n) {
  std::mt19937 rng(12345);
  std::vector<BenchEntry> list(n + 1);
  std::vector<int> sex(n + 1, 0);
  std::vector<std::pair<int, int>> couples;
  for (int i = 1; i <= n; i++) {
    int r = rng() % 100, f = 0, m = 0;
    // The first ten entries are founders. After them about 45 in 100 are children of one of the
    // latest 50 couples, 30 start a new couple as its first child, and the rest are founders.
    if (i > 10 && r < 45 && !couples.empty()) {
      size_t back = rng() % std::min<size_t>(couples.size(), 50);
      f = couples[couples.size() - 1 - back].first;
      m = couples[couples.size() - 1 - back].second;
    } else if (i > 10 && r < 75) {
      for (int t = 0; t < 20 && (f == 0 || m == 0); t++) {
        // One try in fifty may reach back to the first individual, the others at most 400 places:
        // for i = 1000 that is 600 to 999.
        int span = rng() % 50 == 0 ? i - 1 : std::min(i - 1, 400);
        int j = i - 1 - static_cast<int>(rng() % span);
        if (f == 0 && sex[j] != 2) f = j;
        else if (j != f && sex[j] != 1) m = j;
      }
      // When the tries yield no mother, the father is dropped too and the entry becomes a founder.
      if (m == 0) f = 0;
      else couples.push_back({f, m});
    }
    list[i] = {f, m, static_cast<int>(rng() % 3), "ind" + std::to_string(i)};
    sex[i] = list[i].sex;
    // Being a parent fixes the sex for later searches, so someone listed as 0 cannot be a father
    // in one couple and a mother in another.
    if (f) sex[f] = 1, sex[m] = 2;
  }
  return list;
}

const std::vector<BenchEntry> &BenchCached(int n) {
  static std::map<int, std::vector<BenchEntry>> cache;
  auto it = cache.find(n);
  if (it == cache.end()) it = cache.emplace(n, BenchPedigree(n)).first;
  return it->second;
}

void BenchBuild(int n, const std::vector<BenchEntry> &list) {
  allocate_pedigree(2 * n + 1, std::max(5000, n), 2 * n + 1,
                    std::max(5000, 2 * n), 2 * n + 1);
  for (int i = 1; i <= n; i++)
    add_individual(i, list[i].father, list[i].mother, list[i].sex, 255, 255,
                   255, list[i].id.c_str(), "");
}

void BM_AddIndividuals(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  const std::vector<BenchEntry> &list = BenchCached(n);
  for (auto _ : state) {
    BenchBuild(n, list);
    benchmark::DoNotOptimize(ind_count);
  }
  state.SetComplexityN(n);
}

// Founders without a partner each print a diagnostic: keep them off the
// benchmark's report.
struct BenchQuiet {
  int saved;
  BenchQuiet() {
    // Text already buffered belongs to the report and must leave before descriptor 1 changes.
    fflush(stdout);
    saved = dup(1);
    int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, 1);
    close(null_fd);
  }
  ~BenchQuiet() {
    // Flushes the diagnostics while descriptor 1 still points at /dev/null; otherwise they would
    // surface in the report.
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
  }
};

void BM_PlaceByGeneration(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  BenchBuild(n, BenchCached(n));
  for (auto _ : state) {
    BenchQuiet quiet;
    place_by_generation();
    benchmark::DoNotOptimize(inds[1].x);
  }
  state.counters["generations"] = highest_generation;
  state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_AddIndividuals)->RangeMultiplier(10)->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PlaceByGeneration)->RangeMultiplier(10)->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity();
