/*
 * Checks which addresses the program may open and what becomes of the ones it hands to the
 * desktop's opener. The first tests call link_allowed and link_origin on plain strings. The others
 * give DesktopLinks a shell script as its opener, open links, wait in settle until no opener is
 * running, and only then read the script's call file and the log. That order matters because
 * openers run as separate processes and end in their own time.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop_services.hpp"
#include "platform/fake/fake_services.hpp"

namespace fortivo {
namespace {

TEST(Links, OpenPublicPagesAndStoresButNoPrivateServer) {
    const std::vector<std::string> servers = {"http://127.0.0.1:8787/",
                                              "https://accounts.example/"};
    struct Case {
        const char* url;
        bool opens;
    };
    // A listed server is matched by scheme, host and port, not by the spelling of the address.
    // Capitals, a missing slash, a user name, an explicit 443 or a fragment still lead to the same
    // server, while port 8788 or the host accounts.example.org is a different one.
    const Case cases[] = {
        {"https://www.quorbel.example/fortivo/", true},
        {"market://details?id=fortivo", true},
        {"http://127.0.0.1:8788/feed", true},  // another port, another server
        {"https://accounts.example.org/", true},
        {"file:///etc/passwd", false},
        {"https://a.example/ x", false},
        {"http://127.0.0.1:8787/", false},
        {"http://127.0.0.1:8787/uuid?pass=1", false},
        {"HTTP://127.0.0.1:8787", false},
        {"http://someone@127.0.0.1:8787/", false},
        {"https://ACCOUNTS.example:443/row", false},
        {"https://accounts.example#x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(link_allowed(c.url, servers), c.opens) << c.url;
}

TEST(Links, OriginSpellsOutThePort) {
    // Scheme and host come back in lower case, and the scheme's default port, 443 or 80, is
    // written out so that equal origins compare equal as strings. An address with no scheme gives
    // an empty origin.
    EXPECT_EQ(link_origin("HTTPS://Host.Example/p?q"), "https://host.example:443");
    EXPECT_EQ(link_origin("http://[::1]/"), "http://[::1]:80");
    EXPECT_EQ(link_origin("http://[::1]:8787/"), "http://[::1]:8787");
    EXPECT_EQ(link_origin("no scheme"), "");
}

// A stand-in for the desktop's opener: a script that writes its arguments to a file and exits
// with the status the test gives it.
struct StandInOpener {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("fortivo-opener-" + std::to_string(::getpid()));
    // Built from dir, so it must stay declared after it.
    std::filesystem::path calls = dir / "calls";
    StandInOpener() { std::filesystem::create_directories(dir); }
    ~StandInOpener() { std::filesystem::remove_all(dir); }
    std::string make(int exitStatus) {
        // The exit status is part of the name, so one test can hold several openers. The script's
        // stream is a temporary that closes before chmod, and the file needs its execute bit to be
        // started.
        const auto path = dir / ("opener-" + std::to_string(exitStatus));
        // One write a call, so openers running side by side do not mix their lines.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s|%s|\\n' \"$#\" \"$*\" >> '" << calls.string()
                            << "'\nexit " << exitStatus << "\n";
        ::chmod(path.c_str(), 0700);
        return path.string();
    }
    // The calls' lines, sorted: openers started side by side end in any order.
    std::vector<std::string> called() const {
        // If no opener ever ran there is no file, and the result is simply empty.
        std::ifstream in(calls);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// Polls until every opener is reaped (or two seconds pass); the failed links met meanwhile.
std::vector<std::string> settle(DesktopLinks& links) {
    std::vector<std::string> failed;
    // 400 rounds of 5 ms make the two seconds. Failed links are taken before the running count is
    // tested, since an opener that never started leaves a failed link with nothing running.
    for (int i = 0; i < 400; ++i) {
        for (auto& url : links.takeFailed()) failed.push_back(url);
        if (links.running() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return failed;
}

TEST(DesktopLinks, TheOpenerGetsTheAddressAsOneArgumentAndIsReaped) {
    StandInOpener o;
    RecordingLog log;
    DesktopLinks links(log, {"http://127.0.0.1:8787/"}, o.make(0));
    // Full of characters a shell would act on: &, $( ), a semicolon and both quotes. The script
    // reports its argument count first, so "1|" followed by the unchanged address shows that no
    // shell split or expanded it.
    const std::string tricky = "https://a.example/p?q=1&r=$(id);'\"";
    EXPECT_TRUE(links.open(tricky));
    EXPECT_TRUE(links.open("market://details?id=example.fortivo"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)",
                                "http://127.0.0.1:8787/uuid?pass=1"})
        EXPECT_FALSE(links.open(refused)) << refused;
    EXPECT_TRUE(settle(links).empty());
    EXPECT_EQ(links.running(), 0u);
    // called() sorts its lines, which puts https before market whichever opener finished first.
    EXPECT_EQ(o.called(), (std::vector<std::string>{"1|" + tricky + "|",
                                                    "1|market://details?id=example.fortivo|"}));
    EXPECT_TRUE(log.contains("LINK >>> OPEN >>> market://details?id=example.fortivo"));
    EXPECT_FALSE(log.contains("NOT OPENED"));
}

TEST(DesktopLinks, AnOpenerThatFailsOrIsMissingMakesAFailedLinkWithItsReason) {
    StandInOpener o;
    struct Case {
        std::string opener;
        bool spawned;
        const char* reason;
    };
    // A script that exits with 3 did start, so open returns true and the failure is learned later.
    // A missing program makes open itself return false, yet the link still arrives through
    // takeFailed.
    const Case cases[] = {
        {o.make(3), true, "exited with 3"},
        {(o.dir / "no-such-opener").string(), false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        RecordingLog log;
        DesktopLinks links(log, {}, c.opener);
        EXPECT_EQ(links.open("https://shop.example/dp/1"), c.spawned) << c.opener;
        EXPECT_EQ(settle(links), std::vector<std::string>{"https://shop.example/dp/1"}) << c.opener;
        EXPECT_TRUE(links.takeFailed().empty());  // told once
        EXPECT_TRUE(log.contains("LINK >>> NOT OPENED >>> https://shop.example/dp/1 >>> " +
                                 c.opener))
            << c.opener;
        EXPECT_TRUE(log.contains(c.reason)) << c.opener;
    }
}

}  // namespace
}  // namespace fortivo
