#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/account_server.hpp"
#include "content/content_server.hpp"
#include "social/social_server.hpp"

extern char** environ;

namespace fortivo {
namespace {

namespace fs = std::filesystem;

// The three local servers on free ports of loopback, and the settings that point the app's
// runs at them, in this process's environment (which the runs inherit) while they live.
class LocalServers {
public:
    explicit LocalServers(const fs::path& dir)
        : account_(accountOptions(dir)), content_(ContentServerOptions{}), social_(socialOptions(dir)) {
        const int a = account_.start(), c = content_.start(), s = social_.start();
        ok_ = a > 0 && c > 0 && s > 0;
        set("FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS", address(a));
        set("FORTIVO_ACCOUNT_SERVER_PASSWORD", kPassword);
        set("FORTIVO_CONTENT_SERVER_BASE_ADDRESS", address(c));
        set("FORTIVO_SOCIAL_SERVER_BASE_ADDRESS", address(s));
        set("FORTIVO_SOCIAL_ACCOUNT", "10001");
        set("FORTIVO_SOCIAL_PASSWORD", "fortivo-dev-ada");
    }
    ~LocalServers() {
        for (const auto& [name, before] : saved_) {
            if (before) ::setenv(name.c_str(), before->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    bool ok() const { return ok_; }

private:
    static constexpr const char* kPassword = "bench-start-up";
    static std::string address(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    static AccountServerOptions accountOptions(const fs::path& dir) {
        AccountServerOptions o;
        o.database = (dir / "account.db").string();
        o.password = kPassword;
        return o;
    }
    static SocialServerOptions socialOptions(const fs::path& dir) {
        SocialServerOptions o;
        o.database = (dir / "social.db").string();
        o.seed = FORTIVO_SOCIAL_SEED;
        return o;
    }
    void set(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        saved_.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    AccountServer account_;
    ContentServer content_;
    SocialServer social_;
    bool ok_ = false;
    std::map<std::string, std::optional<std::string>> saved_;
};

// One headless run of the built app; its CPU seconds (user and system), or -1 when it
// could not run or did not exit 0.
double run_app(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(FORTIVO_BINARY));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, FORTIVO_BINARY, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The app from exec to the end of home's first frame, a warm start: the data folder's first
// start (online, through the terms and the notifications dialogs) is behind it and the files
// are in the page cache. Its time is the process's CPU. Arg 0: offline, 1: online against
// the local servers started here.
void BM_StartUp(benchmark::State& state) {
    const bool online = state.range(0) == 1;
    const fs::path dir = fs::temp_directory_path() / ("fortivo-bench-start-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        LocalServers servers(dir);
        const std::string data = (dir / "data").string();
        const std::string home = (dir / "home.txt").string();
        std::ofstream(home) << "wait-room MAIN_HOME 600\n";
        std::vector<std::string> start{"--headless", "--data-dir", data, "--script", home};
        if (!online) start.push_back("--offline");
        if (!servers.ok()) {
            state.SkipWithError("the local servers did not start");
        } else if (run_app({"--headless", "--data-dir", data, "--script", FORTIVO_FIRST_START_SCRIPT}) < 0) {
            state.SkipWithError("the first start did not reach home");
        } else if (run_app(start) < 0) {
            state.SkipWithError("a later start did not reach home");
        } else {
            for (auto _ : state) {
                const double cpu = run_app(start);
                if (cpu < 0) {
                    state.SkipWithError("a start did not reach home");
                    break;
                }
                state.SetIterationTime(cpu);
            }
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartUp)->ArgName("online")->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo
