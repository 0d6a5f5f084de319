#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/script.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

TEST(CommandLine, BadArgumentsGiveOneLineReasons) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--system", "windows"}, {"--display", "1080"},
        {"--display", "0x5"}, {"--date", "2026-13-01 00:00:00"}, {"--seed", "x"},
        {"--screenshot", "d"}, {"--headless", "--frames"},        {"--data-dir"},
        // Days the month does not have, never carried into the next month.
        {"--date", "2026-02-30 00:00:00"}, {"--date", "2025-02-29 12:00:00"},
        {"--date", "2026-04-31 08:00:00"},
        // Displays no profile takes, the desktop's included: sides from 240 to 8192, the long
        // one at most four times the short.
        {"--display", "100000x1"}, {"--display", "1x100000"}, {"--display", "239x900"},
        {"--display", "8193x8192"}, {"--display", "1000x4001"},
        {"--system", "android", "--display", "240x961"},
        {"--open-links"}, {"--system", "android", "--full-pixels"}, {"--headless", "--full-pixels"},
        {"--layout-check"}, {"--paced"},
        // Only a headless run leaves frames undrawn, and undrawn frames have no drawing to time.
        {"--draw", "shot"}, {"--headless", "--draw", "some"}, {"--headless", "--draw"},
        {"--headless", "--draw", "shot", "--frame-times", "t.tsv"},
    };
    for (const auto& args : bad) {
        ParseResult r = parse_options(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, GoodArguments) {
    ParseResult r = parse_options({"--headless", "--frames", "5", "--system", "android",
                                   "--display", "1080x2340", "--date", "2026-07-04 09:41:07",
                                   "--lang", "it", "--offline", "--seed", "3"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->frames, 5);
    EXPECT_EQ(r.options->system, SystemProfile::Android);
    EXPECT_EQ(r.options->date->hour, 9);
    EXPECT_TRUE(r.options->offline);
    EXPECT_NEAR(canvas_width(r.options->system, r.options->display), 472.6, 0.1);
    EXPECT_EQ(canvas_width(SystemProfile::Desktop, r.options->display), 576);
    EXPECT_TRUE(r.notice.empty());
    EXPECT_FALSE(r.options->drawShotsOnly);
    for (const auto& [draw, shotsOnly] : {std::pair{"all", false}, std::pair{"shot", true}})
        EXPECT_EQ(parse_options({"--headless", "--draw", draw}).options->drawShotsOnly, shotsOnly);
}

TEST(CommandLine, TheEdgesOfDatesAndDisplaysAreTaken) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--date", "2028-02-29 23:59:59"}, {"--date", "2026-12-31 00:00:00"},
             {"--system", "android", "--display", "240x960"},
             {"--system", "ios", "--display", "8192x8192"},
             {"--system", "android", "--display", "2048x512"}}) {
        const ParseResult r = parse_options(args);
        EXPECT_TRUE(r.options) << args[1] << ": " << r.error;
    }
    EXPECT_EQ(parse_options({"--date", "2028-02-29 23:59:59"}).options->date->day, 29);
}

TEST(CommandLine, DisplayOnTheDesktopIsIgnoredAndSaysSo) {
    ParseResult r = parse_options({"--headless", "--display", "1080x2340"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_NE(r.notice.find("--display is ignored"), std::string::npos) << r.notice;
    EXPECT_EQ(r.notice.find('\n'), std::string::npos);
    EXPECT_TRUE(parse_options({"--headless"}).notice.empty());
}

TEST(HeadlessScript, ParsesCommandsAndRejectsBadLines) {
    ScriptParse ok = parse_script("# a comment\nwait 3\ntap 10 20\ndrag 1 2 3 4 5 # swipe\n"
                                  "back\nshot home\nnet off\ngoto MAIN_HOME\nexpect-room 7\n");
    EXPECT_TRUE(ok.error.empty()) << ok.error;
    EXPECT_EQ(ok.commands.size(), 8u);
    for (const char* good : {"wait 0", "wait 2147483647", "drag -5.5 0 1e3 2 1", "tap 1e6 -1e6",
                             "shot MAIN_HOME-scrolled", "shot .hidden", "wait-room MAIN_HOME 600",
                             "wait-replies 900"}) {
        ScriptParse p = parse_script(good);
        EXPECT_TRUE(p.error.empty()) << good << ": " << p.error;
    }
    for (const char* bad : {"jump 3", "tap 1", "wait x", "net maybe", "shot", "drag 1 2 3 4 0",
                            // Frame counts are whole and fit the frame loop.
                            "wait nan", "wait 1e308", "wait 3000000000", "wait -1", "wait 2.5",
                            "wait 1e3", "drag 1 2 3 4 2.5", "drag 1 2 3 4 inf",
                            // Points are finite canvas units.
                            "tap nan 3", "press 1 inf", "move -inf 0", "release 1e308 0",
                            "drag 1 nan 3 4 5", "drag 1 2 3 1e7 5",
                            // A shot stays in the screenshot folder.
                            "shot a/b", "shot ..", "shot ../up", "shot /tmp/x",
                            // A wait for a screen is bounded.
                            "wait-room MAIN_HOME", "wait-room 600", "wait-room MAIN_HOME 0",
                            "wait-room MAIN_HOME 2.5", "wait-room MAIN_HOME 9 9",
                            "wait-replies", "wait-replies 2.5", "wait-replies 9 9"}) {
        ScriptParse p = parse_script(bad);
        EXPECT_FALSE(p.error.empty()) << bad;
        EXPECT_TRUE(p.commands.empty());
    }
}

// The layout check records only the frames a shot may take: the last frame of the command
// before a shot, every frame of the waits on the way that may draw none, and the last frame
// of the script, which the run's end shoots.
TEST(HeadlessScript, TellsWhichFramesAShotMayTake) {
    test::TestApp app(test::TestOptions{.startAt = Screen::MAIN_HOME});
    const ScriptParse s = parse_script("wait 3\nshot a\ntap 10 10\nwait-replies 5\nnet off\nshot b\n"
                                       "back\nexpect-room MAIN_HOME\nwait 2\n");
    ASSERT_TRUE(s.error.empty()) << s.error;
    std::string marks;
    ScriptRunner::Hooks hooks;
    hooks.beforeFrame = [&](bool shotFrame) { marks += shotFrame ? 'S' : '.'; };
    ScriptRunner runner(app.engine(), hooks);
    EXPECT_EQ(runner.run(s.commands), 0) << runner.failure();
    // wait 3 (shot a); tap's press and release (shot b, should the wait draw none); the five
    // frames of the wait for home's replies, which the fake network leaves unanswered; back;
    // wait 2 (the end).
    EXPECT_EQ(marks, "..S.SSSSSS..S");
}

}  // namespace
}  // namespace fortivo
