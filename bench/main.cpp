// The one entry point of steelcity_bench; suites live in their own files.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
