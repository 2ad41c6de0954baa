#pragma once
// The one way every benchmark program runs: five repetitions reported as
// mean, median and spread, taken in random turns so that a benchmark and the
// floor it is compared with share the machine's ups and downs, unless the
// command line says otherwise; and an exit status of 1 when any benchmark
// reports an error, so that a benchmark whose work fails cannot pass for one
// that measured it.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace lagwell::bench {

// The console table, coloured only on a terminal, counting the runs that
// reported an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
public:
    ErrorCountingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++mErrors;
        ConsoleReporter::ReportRuns(runs);
    }
    int Errors() const { return mErrors; }

private:
    int mErrors = 0;
};

inline int RunBenchmarks(int argc, char** argv) {
    // Defaults first: a flag given on the command line comes later and wins.
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions);
    args.push_back(aggregates);
    args.push_back(interleaving);
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Errors() == 0) return 0;
    std::fprintf(stderr, "%s: %d benchmark run(s) reported an error\n", argv[0], reporter.Errors());
    return 1;
}

}  // namespace lagwell::bench
