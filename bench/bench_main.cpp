// Entry of the benchmark program; the benchmarks sit in files of their own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
