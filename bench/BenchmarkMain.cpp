// Entry point of the benchmarks without a window.
#include "bench/BenchmarkRun.h"

int main(int argc, char** argv) { return lagwell::bench::RunBenchmarks(argc, argv); }
