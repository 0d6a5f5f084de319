// The cost of a durable INI save against the bare durable write of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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

void BM_IniSave100Keys(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir.path / "settings.ini";
    writeHundredKeys(file);
    double n = 0;
    for (auto _ : state) {
        fortivo::IniFile ini(file);
        ini.writeReal("Section0", "Key0", ++n);
        if (!ini.close()) state.SkipWithError("save failed");
    }
}

// What any durable replacement of the file costs at least.
void BM_PlainDurableWrite(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir.path / "settings.ini";
    writeHundredKeys(file);
    const std::string bytes = fortivo::file_read_all(file);
    const fs::path tmp = dir.path / "settings.ini.tmp";
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) &&
                  ::fsync(fd) == 0;
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
        const int dfd = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
        if (dfd >= 0) ::close(dfd);
        if (!ok) state.SkipWithError("write failed");
    }
}

// fsync times vary widely from run to run, so each figure is the median of repeated runs.
BENCHMARK(BM_IniSave100Keys)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainDurableWrite)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
