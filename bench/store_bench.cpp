// Speed of the pedigree reader and writer on generated pedigrees of 1,000
// to 1,000,000 individuals.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "generate_pedigree.h"
#include "store/qlmc_format.h"
#include "store/store.h"

namespace {

// The generated pedigree of n individuals as a file of the given format,
// made once per size and format.
const std::string &bench_file(int n, int format) {
  static std::map<std::pair<int, int>, std::string> files;
  // References to map values survive later insertions, so callers may hold the returned text while
  // other sizes are added.
  std::string &text = files[{n, format}];
  // A cached text returns without touching the store, which may then hold another pedigree.
  if (!text.empty()) return text;
  generate_pedigree(n, 12345);
  char *data = nullptr;
  size_t size = 0;
  FILE *fp = open_memstream(&data, &size);
  write_qlmc(fp, "bench.qlmc", format);
  // Closing the stream brings data and size up to date, so it must come before the copy. The
  // buffer belongs to the caller and is freed after it.
  fclose(fp);
  text.assign(data, size);
  free(data);
  return text;
}

int bench_read(const std::string &text, int format) {
  // The cast only satisfies the signature of fmemopen; a stream opened with "r" does not write to
  // the text.
  FILE *fp = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
  int result = read_qlmc(fp, format);
  fclose(fp);
  return result;
}

void BM_ReadQlmc(benchmark::State &state, int format) {
  int n = static_cast<int>(state.range(0));
  const std::string &text = bench_file(n, format);
  for (auto _ : state) {
    if (bench_read(text, format) != 1) state.SkipWithError("file refused");
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetComplexityN(n);
}

void BM_WriteQlmc(benchmark::State &state, int format) {
  int n = static_cast<int>(state.range(0));
  const std::string &text = bench_file(n, format);
  // Loads the pedigree to be written, since bench_file fills the store only when it first makes a
  // text.
  bench_read(text, format);
  // Gives every record the status the generator gives it, whatever the reader left there.
  for (int i = 1; i <= ind_count; i++) inds[i].status = STATUS_PRESENT;
  for (int i = 1; i <= mar_count; i++) mars[i].status = STATUS_PRESENT;
  FILE *sink = fopen("/dev/null", "w");
  for (auto _ : state) write_qlmc(sink, "bench.qlmc", format);
  fclose(sink);
  state.SetItemsProcessed(state.iterations() * n);
  // The byte count comes from the cached text, as nothing is measured at the sink.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetComplexityN(n);
}

// 1,000 to 1,000,000 individuals; the fitted complexity shows the growth.
void bench_sizes(benchmark::internal::Benchmark *b) {
  b->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
  b->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(BM_ReadQlmc, own, FORMAT_QLMC)->Apply(bench_sizes);
BENCHMARK_CAPTURE(BM_ReadQlmc, trabeck, FORMAT_TRABECK)->Apply(bench_sizes);
BENCHMARK_CAPTURE(BM_WriteQlmc, own, FORMAT_QLMC)->Apply(bench_sizes);
BENCHMARK_CAPTURE(BM_WriteQlmc, trabeck, FORMAT_TRABECK)->Apply(bench_sizes);

}  // namespace
