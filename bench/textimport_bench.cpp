// The whole text import: a list file in, the .qlmc file out.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "store/qlmc_format.h"
#include "store/store.h"
#include "textimport/text_build.h"
#include "textimport/text_generate.h"

// Writes a generated list to a temporary directory, then times importing it and saving the result.
// Standard output goes to /dev/null during the loop, with a flush on either side so that buffered
// text ends up where it belongs. A failed import leaves the loop but still reaches the code that
// restores the output and deletes the files.
static void BM_TextImport(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  char dir[] = "/tmp/quilmark-bench-XXXXXX";
  if (!mkdtemp(dir)) abort();
  std::string list = std::string(dir) + "/list.txt";
  std::string out = std::string(dir) + "/out.qlmc";
  // The temporary stream closes at the end of this statement, so the list is complete before it is
  // imported.
  std::ofstream(list) << text_generate_list(n, 11).list;
  // The layout writes a line per founder without a marriage to stdout.
  fflush(stdout);
  int saved = dup(1), null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  for (auto _ : state) {
    std::string error;
    if (!import_text_pedigree(list.c_str(), 1, 1, 1, 255, 255, 255, 25, 25, 112,
                              255, 222, 173, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    FILE *fp = fopen(out.c_str(), "w");
    write_qlmc(fp, out.c_str(), FORMAT_QLMC);
    fclose(fp);
  }
  fflush(stdout);
  dup2(saved, 1);
  close(saved);
  close(null);
  state.SetComplexityN(n);
  remove(list.c_str());
  remove(out.c_str());
  // The directory can be removed only once it is empty.
  remove(dir);
}
BENCHMARK(BM_TextImport)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
