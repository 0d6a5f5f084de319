#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// The reporter the flags choose, counting the runs that reported an error.
class CountingReporter : public benchmark::BenchmarkReporter {
public:
    explicit CountingReporter(benchmark::BenchmarkReporter* shown) : shown_(shown) {}
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) errors_ += r.error_occurred ? 1 : 0;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    int errors() const { return errors_; }

private:
    benchmark::BenchmarkReporter* shown_;
    int errors_ = 0;
};

}  // namespace

// As the library's own main, but a run in which any benchmark reports an error fails.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CountingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors() > 0) {
        std::fprintf(stderr, "%d benchmark run(s) reported an error\n", reporter.errors());
        return 1;
    }
    return 0;
}
