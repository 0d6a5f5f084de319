/*
 * Runs the daily tiles in a test app against a real content server and checks what is left on
 * disk, on the screen and in the server's request counts. A tile first asks for today's code; a
 * valid code gives it its link and the name of a cache file, and the picture is downloaded only if
 * that file is not there yet. visit() builds a new app on the same data folder, so a second visit
 * finds the files of the first. Fault tests use a fresh server for each case, with its address set
 * before the visit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/consent_test_support.hpp"
#include "content/content_server.hpp"
#include "home/daily_tiles.hpp"
#include "platform/curl_http.hpp"
#include "shell/globals.hpp"
#include "support/loopback_social.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The app's daily tiles against the local content server on a free port, with the
// app's data folder in a temporary folder kept across visits.
struct DailyLoopback : ::testing::Test {
    void SetUp() override {
        // The port is known only after the start, so the address can be published only then.
        ASSERT_GT(server.start(0), 0);
        base = std::make_unique<test::ScopedEnv>("FORTIVO_CONTENT_SERVER_BASE_ADDRESS", server.baseAddress());
        video = server.todaysCode(ContentRoute::VideoCode, "EN");
        shirt = server.todaysCode(ContentRoute::ShirtCode, "");
    }
    // The app ends here, while the server and the data folder are still there.
    void TearDown() override { user.reset(); }

    // A visit: a screen of the given adders.
    void visit(std::vector<void (*)(Engine&, double&)> adders) {
        // The old app has to end before a new one opens the same data folder.
        user.reset();
        user.emplace(test::TestOptions{.region = "US", .dataDir = data.path()});
        app = &user->app();
        global(app->engine()).GlobalLingua = "en";
        // The adders are captured by copy because the screen keeps this builder after visit() has
        // returned.
        const int s = app->addTestScreen("DAILY", [adders](Engine& e) {
            // The first tile starts at 300, which is why the tests tap at 350. Each adder takes y
            // by reference, so it can move it on for the next tile.
            double y = 300;
            for (auto* add : adders) add(e, y);
        }, 576, 3000);
        app->engine().start(s);
    }
    bool runUntil(const std::function<bool()>& done, int ms = 5000) { return user->runUntil(done, ms); }
    // Frames enough for every answer that is coming.
    void settle(int ms = 300) {
        // The condition is never true, so the frames run for the full time and the result does not
        // matter.
        runUntil([] { return false; }, ms);
    }
    template <class T>
    T* tile() { return app->first<T>(); }
    std::vector<std::string> files(const std::string& folder) {
        std::vector<std::string> out;
        // With an error code a missing folder gives an empty list instead of an exception, so "no
        // folder" and "no files" read the same.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(data.path() / folder, ec)) out.push_back(e.path().filename().string());
        return out;
    }
    static std::string videoPicture(const std::string& code) { return "/vi/" + code + "/hqdefault.jpg"; }

    ContentServer server{ContentServerOptions{}};
    std::unique_ptr<test::ScopedEnv> base;
    test::TempDir data;
    std::optional<test::LoopbackUser> user;
    test::TestApp* app = nullptr;
    std::string video, shirt;
};

TEST_F(DailyLoopback, TheCodeAndItsPictureBecomeOneCacheFileAndAShownPictureOnceForEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        this->visit({VIDEO_DEL_GIORNO});
        auto* t = tile<ITEM_VIDEO_DEL_GIORNO>();
        ASSERT_TRUE(runUntil([&] { return !t->immagine().empty(); })) << visit;
        EXPECT_EQ(t->LINK, "https://video.example/watch?v=" + video);
        // The whole list is compared, so a leftover temporary file would fail the test as well.
        EXPECT_EQ(files("IMMAGINI_VIDEO"), std::vector<std::string>{video + "-hqdefault.jpg"});
        app->step();
        EXPECT_FALSE(app->canvas().calls().empty());
        bool drawn = false;
        // A loaded picture is not enough: its name must also appear among the frame's drawing
        // calls.
        for (const auto& c : app->canvas().calls()) drawn = drawn || c.name == t->immagine();
        EXPECT_TRUE(drawn);
        EXPECT_EQ(server.requests(videoPicture(video)), 1) << visit;  // the second visit asks no picture
    }
}

TEST_F(DailyLoopback, TheSameCodeAsVideoAndPresenterGivesTwoFilesEachDownloadedOnce) {
    // The presenter's tile now gets the same code as the video tile, so both want the same picture
    // address.
    server.setCode(ContentRoute::PresenterCode, "EN", video);
    visit({VIDEO_DEL_GIORNO, VIDEO_ZANTEO_DEL_GIORNO});
    ASSERT_TRUE(runUntil([&] {
        for (auto* t : app->engine().all<DailyTile>())
            if (t->immagine().empty()) return false;
        return true;
    }));
    EXPECT_EQ(files("IMMAGINI_VIDEO"), std::vector<std::string>{video + "-hqdefault.jpg"});
    EXPECT_EQ(files("IMMAGINI_ZANTEO"), std::vector<std::string>{video + "-hqdefault.jpg"});
    // One download for each folder: the two kinds of tile do not share a cache file.
    EXPECT_EQ(server.requests(videoPicture(video)), 2);
}

TEST_F(DailyLoopback, TwoShirtTilesLeaveOneWholeFile) {
    visit({SHIRT_DEL_GIORNO, SHIRT_DEL_GIORNO});
    auto shirts = app->engine().all<ITEM_SHIRT_DEL_GIORNO>();
    ASSERT_EQ(shirts.size(), 2u);
    ASSERT_TRUE(runUntil([&] { return !shirts[0]->immagine().empty() && !shirts[1]->immagine().empty(); }));
    // Both pictures are already shown; the extra time lets a late write or a leftover temporary
    // file appear before the folder is listed.
    settle(200);
    EXPECT_EQ(files("IMMAGINI_SHIRT"), std::vector<std::string>{shirt + ".jpg"});
    const auto size = fs::file_size(data.path() / "IMMAGINI_SHIRT" / (shirt + ".jpg"));
    // The size is compared with the server's own source file, so a file cut short by two downloads
    // of the same name would be noticed.
    EXPECT_EQ(size, fs::file_size(fs::path(ContentServer::default_data_dir()) / "shirts" / "500" / (shirt + ".jpg")));
    EXPECT_EQ(shirts[0]->LINK, "https://shop.example/dp/" + shirt + "?tag=fortivo-21");
}

TEST_F(DailyLoopback, ACodeFaultLeavesNoLinkAndAsksForNoPicture) {
    struct Case {
        const char* what;
        std::function<void(ContentServer&)> set;
    };
    const Case cases[] = {
        {"404", [](ContentServer& s) { s.setFixedStatus(ContentRoute::VideoCode, 404); }},
        {"500", [](ContentServer& s) { s.setFixedStatus(ContentRoute::VideoCode, 500); }},
        {"dropped", [](ContentServer& s) { s.setDropConnection(ContentRoute::VideoCode, true); }},
        {"empty", [](ContentServer& s) { s.setBadBody("empty"); }},
        {"slash", [](ContentServer& s) { s.setBadBody("slash"); }},
        {"backslash", [](ContentServer& s) { s.setBadBody("backslash"); }},
        {"dots", [](ContentServer& s) { s.setBadBody("dots"); }},
        {"blank inside", [](ContentServer& s) { s.setBadBody("blank"); }},
        {"symbols", [](ContentServer& s) { s.setBadBody("symbols"); }},
        {"500 characters", [](ContentServer& s) { s.setBadBody("long"); }},
    };
    for (const Case& c : cases) {
        // A new server for each case starts its counts at zero and carries no fault over from the
        // case before.
        ContentServer fresh{ContentServerOptions{}};
        ASSERT_GT(fresh.start(0), 0);
        test::ScopedEnv here("FORTIVO_CONTENT_SERVER_BASE_ADDRESS", fresh.baseAddress());
        c.set(fresh);
        visit({VIDEO_DEL_GIORNO});
        // Waits for the code request first; the quiet time after it would reveal a picture request
        // or a second try.
        ASSERT_TRUE(runUntil([&] { return fresh.totalRequests() == 1; })) << c.what;
        settle(200);
        auto* t = tile<ITEM_VIDEO_DEL_GIORNO>();
        EXPECT_EQ(t->LINK, "") << c.what;
        EXPECT_EQ(t->CODICE, "") << c.what;
        // The one request is the code's own.
        EXPECT_EQ(fresh.totalRequests(), 1) << c.what;
        EXPECT_TRUE(files("IMMAGINI_VIDEO").empty()) << c.what;
        // The tap lands on the tile, which has no link to open.
        app->tap(100, 350);
        EXPECT_TRUE(app->links().opened.empty()) << c.what;
    }
}

TEST_F(DailyLoopback, BlanksAroundTheCodeAreTrimmedToTheBareCode) {
    // For each body the tile must end with the bare code, or the blanks would get into the link
    // and the file name.
    for (const std::string& body : {video + "\n", "  " + video + " \r\n"}) {
        server.setBody(ContentRoute::VideoCode, "EN", body);
        visit({VIDEO_DEL_GIORNO});
        auto* t = tile<ITEM_VIDEO_DEL_GIORNO>();
        ASSERT_TRUE(runUntil([&] { return !t->immagine().empty(); }));
        EXPECT_EQ(t->CODICE, video);
        EXPECT_EQ(files("IMMAGINI_VIDEO"), std::vector<std::string>{video + "-hqdefault.jpg"});
    }
    // One download for both rounds: the trimmed code gives the same file name, so the second visit
    // finds the file of the first.
    EXPECT_EQ(server.requests(videoPicture(video)), 1);
}

TEST_F(DailyLoopback, APictureFaultLeavesNoFileAndTheLinkStillWorks) {
    struct Case {
        const char* what;
        std::function<void(ContentServer&)> set;
    };
    const Case cases[] = {
        {"500", [](ContentServer& s) { s.setFixedStatus(ContentRoute::VideoPicture, 500); }},
        {"truncated", [](ContentServer& s) { s.setBadPicture("truncated"); }},
        {"not a picture", [](ContentServer& s) { s.setBadPicture("not-image"); }},
        {"dropped", [](ContentServer& s) { s.setDropConnection(ContentRoute::VideoPicture, true); }},
    };
    for (const Case& c : cases) {
        ContentServer fresh{ContentServerOptions{}};
        ASSERT_GT(fresh.start(0), 0);
        test::ScopedEnv here("FORTIVO_CONTENT_SERVER_BASE_ADDRESS", fresh.baseAddress());
        c.set(fresh);
        visit({VIDEO_DEL_GIORNO});
        auto* t = tile<ITEM_VIDEO_DEL_GIORNO>();
        // The link comes with the download's start; the flag falls when the download ends.
        ASSERT_TRUE(runUntil([&] { return !t->LINK.empty() && t->DOWNLOAD_IMMAGINE_ATTIVO == 0; })) << c.what;
        settle(200);
        // A failed download is not tried again in this visit. The code read from the fixture's
        // server fits here because the fresh server has the same options.
        EXPECT_EQ(fresh.requests(videoPicture(video)), 1) << c.what;
        EXPECT_TRUE(t->immagine().empty()) << c.what;
        EXPECT_TRUE(files("IMMAGINI_VIDEO").empty()) << c.what;  // neither the file nor a temporary one
        app->tap(100, 350);
        EXPECT_EQ(app->links().opened, std::vector<std::string>{"https://video.example/watch?v=" + video}) << c.what;
    }
}

TEST_F(DailyLoopback, AReplyArrivingAfterTheScreenEndedIsIgnored) {
    // The delay leaves time to change screens between the code request and its reply.
    server.setDelayMs(ContentRoute::VideoCode, 300);
    visit({VIDEO_DEL_GIORNO});
    // One frame with the tile in place before the screen is left.
    app->step();
    const int other = app->addTestScreen("OTHER", [](Engine&) {});
    app->engine().gotoScreen(other);
    app->step();
    EXPECT_EQ(app->engine().count<DailyTile>(), 0);
    // 700 ms outlasts the 300 ms delay, so the late code does arrive within this time.
    settle(700);
    // The late code must not start a download, since the tile that asked for it is gone.
    EXPECT_EQ(server.requests(videoPicture(video)), 0);
    EXPECT_TRUE(files("IMMAGINI_VIDEO").empty());
}

}  // namespace
}  // namespace fortivo
