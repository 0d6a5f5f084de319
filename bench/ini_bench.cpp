// The cost of a durable INI save against the bare durable write of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ini_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 100;

class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "fortivo-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    fs::path path;
};

// A settings file of the app's usual shape: numbers and short texts in a few sections.
void writeHundredKeys(const fs::path& file) {
    fortivo::IniFile ini(file);
    for (int i = 0; i < kKeys; ++i) {
        const std::string section = "Section" + std::to_string(i % 5);
        if (i % 2) ini.writeReal(section, "Key" + std::to_string(i), i * 1.5);
        else ini.writeString(section, "Key" + std::to_string(i), "value number " + std::to_string(i));
    }
    ini.close();
}

// One durable INI save, then one bare durable write of the same bytes, in turns, so that
// drift in fsync times moves both figures alike; the ratio is the INI file's own cost.
void BM_IniSaveAgainstPlainWrite(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir.path / "settings.ini";
    writeHundredKeys(file);
    const std::string bytes = fortivo::file_read_all(file);
    const fs::path plain = dir.path / "plain.ini", tmp = dir.path / "plain.ini.tmp";
    using Clock = std::chrono::steady_clock;
    Clock::duration ini{}, bare{};
    double n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        fortivo::IniFile f(file);
        f.writeReal("Section0", "Key0", ++n);
        if (!f.close()) state.SkipWithError("save failed");
        const auto t1 = Clock::now();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) &&
                  ::fsync(fd) == 0;
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(tmp.c_str(), plain.c_str()) == 0;
        const int dfd = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
        if (dfd >= 0) ::close(dfd);
        if (!ok) state.SkipWithError("write failed");
        const auto t2 = Clock::now();
        ini += t1 - t0;
        bare += t2 - t1;
    }
    const double us = 1e-3 / static_cast<double>(state.iterations());
    state.counters["ini_us"] = static_cast<double>(std::chrono::nanoseconds(ini).count()) * us;
    state.counters["plain_us"] = static_cast<double>(std::chrono::nanoseconds(bare).count()) * us;
    state.counters["ratio"] = static_cast<double>(ini.count()) / static_cast<double>(bare.count());
}

// fsync times vary widely from run to run, so each figure is the median of repeated runs.
BENCHMARK(BM_IniSaveAgainstPlainWrite)->Unit(benchmark::kMicrosecond)->MinTime(1.0)
    ->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
