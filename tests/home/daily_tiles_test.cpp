/*
 * Checks which daily tiles join the home column for a given connection, region, language and debug
 * flag, what they request, and what the answers do to them. Column builds a test screen whose
 * setup runs the adders in turn, each moving the shared QuiY down by the height it takes. The
 * tests then answer recorded requests by a piece of their URL, step the app so that the tiles take
 * the answer in, and read positions, opened links and the analytics log. The last test calls
 * daily_code directly, without an app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/daily_tiles.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// A column of the three adders in the home layout's order, from y 300.
struct Column {
    // The app is made with startApp off so that language and debug are already in the globals when
    // start(s) runs the screen's setup; the adders decide from them what to place. The setup
    // writes QuiY through this, which works because it runs in the constructor's body, after both
    // members are initialised.
    explicit Column(TestOptions o, const std::string& lingua = "en", int debug = 0) : app([&] {
        o.startApp = false;
        return o;
    }()) {
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = lingua;
        g.GlobalDebug = debug;
        g.BarraSottoH = 60;
        app.services().analytics->start("test");
        const int s = app.addTestScreen("DAILY", [this](Engine& e) {
            QuiY = 300;
            VIDEO_DEL_GIORNO(e, QuiY);
            SHIRT_DEL_GIORNO(e, QuiY);
            VIDEO_ZANTEO_DEL_GIORNO(e, QuiY);
        }, 576, 3000);
        app.engine().start(s);
    }
    // Cuts y to a whole number, so a shirt at 520 reads "ITEM_SHIRT_DEL_GIORNO@520". The
    // comparisons are on the whole list, so the order of the tiles counts too.
    std::vector<std::string> kinds() {
        std::vector<std::string> out;
        for (auto* t : app.engine().all<DailyTile>()) out.push_back(t->kindName() + "@" + std::to_string(int(t->y)));
        return out;
    }
    // Lists the app's recorded requests without filtering, so a request from anything but the
    // tiles would also break the comparisons.
    std::vector<std::string> urls() {
        std::vector<std::string> out;
        for (const auto& r : app.http().requests()) out.push_back(r.url);
        return out;
    }
    TestApp app;
    double QuiY = 0;
};

TEST(DailyTiles, TheAddersPlaceWhatBelongsAndAdvanceTheColumnByIt) {
    struct Case {
        const char* what;
        bool online;
        std::string region, lingua;
        int debug;
        std::vector<std::string> tiles;
        double end;
    };
    // The heights follow from the positions: the video takes 220 (300 to 520), the shirt 254 (520
    // to 774) and the presenter 220 (774 to 994). Where the shirt is left out it leaves no gap: in
    // GB the presenter moves up to 520 and the column ends at 740. Debug brings the shirt to GB
    // but places nothing offline.
    const Case cases[] = {
        {"offline", false, "US", "en", 1, {}, 300},
        {"US", true, "US", "en", 0,
         {"ITEM_VIDEO_DEL_GIORNO@300", "ITEM_SHIRT_DEL_GIORNO@520", "ITEM_VIDEO_ZANTEO_DEL_GIORNO@774"}, 994},
        {"USA", true, "USA", "it", 0,
         {"ITEM_VIDEO_DEL_GIORNO@300", "ITEM_SHIRT_DEL_GIORNO@520", "ITEM_VIDEO_ZANTEO_DEL_GIORNO@774"}, 994},
        {"GB", true, "GB", "en", 0, {"ITEM_VIDEO_DEL_GIORNO@300", "ITEM_VIDEO_ZANTEO_DEL_GIORNO@520"}, 740},
        {"GB, developer", true, "GB", "en", 1,
         {"ITEM_VIDEO_DEL_GIORNO@300", "ITEM_SHIRT_DEL_GIORNO@520", "ITEM_VIDEO_ZANTEO_DEL_GIORNO@774"}, 994},
        {"es", true, "ES", "es", 0, {"ITEM_VIDEO_DEL_GIORNO@300"}, 520},
    };
    for (const Case& c : cases) {
        Column col(TestOptions{.region = c.region, .online = c.online}, c.lingua, c.debug);
        EXPECT_EQ(col.kinds(), c.tiles) << c.what;
        EXPECT_EQ(col.QuiY, c.end) << c.what;
        // One request for each placed tile, and none for a tile that was left out.
        EXPECT_EQ(col.urls().size(), c.tiles.size()) << c.what;
    }
}

TEST(DailyTiles, EachPageIsAskedWithItsLanguageInCapitals) {
    Column es(TestOptions{}, "es");
    // The default region brings no shirt and Spanish no presenter, which leaves a single request.
    EXPECT_EQ(es.urls(), std::vector<std::string>{"http://127.0.0.1:8788/DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php?LINGUA=ES"});
    Column it(TestOptions{.region = "US"}, "it");
    EXPECT_EQ(it.urls(), (std::vector<std::string>{
                             "http://127.0.0.1:8788/DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php?LINGUA=IT",
                             "http://127.0.0.1:8788/TRESSIN-DASHBOARD-CODICE-AMAZON-SHIRT-OGGI.php",
                             "http://127.0.0.1:8788/DORVE-DASHBOARD-CODICE-VIDEO-ZANTEO-OGGI.php?LINGUA=IT"}));
}

TEST(DailyTiles, ATapBeforeTheCodeDoesNothingAndAfterItOpensTheLinkWithTheRegionsEvent) {
    Column col(TestOptions{.region = "US"});
    col.app.step();
    col.app.tap(100, 350);  // the daily video
    EXPECT_TRUE(col.app.links().opened.empty());
    // The log may not exist before the first event, so it is read only when it is there.
    EXPECT_FALSE(col.app.fileExists("analytics.log") &&
                 col.app.readFile("analytics.log").find("DEL_GIORNO") != std::string::npos);

    // This piece matches the daily video alone, because the presenter's address has ZANTEO between
    // VIDEO and OGGI.
    ASSERT_TRUE(col.app.http().answerMatching("CODICE-VIDEO-OGGI", 200, "abc_123"));
    ASSERT_TRUE(col.app.http().answerMatching("SHIRT-OGGI", 200, "B0X"));
    col.app.step(2);
    // With the view unscrolled, 350 falls in the video (300 to 520) and 560 in the shirt (520 to
    // 774).
    col.app.tap(100, 350);
    col.app.tap(100, 560);  // the shirt
    EXPECT_EQ(col.app.links().opened,
              (std::vector<std::string>{"https://video.example/watch?v=abc_123",
                                        "https://shop.example/dp/B0X?tag=fortivo-21"}));
    const std::string log = col.app.readFile("analytics.log");
    EXPECT_NE(log.find("STRATEGICI >>> APERTO_VIDEO_DEL_GIORNO >>> US >>> 1"), std::string::npos);
    EXPECT_NE(log.find("STRATEGICI >>> APERTA_SHIRT_DEL_GIORNO >>> US >>> 1"), std::string::npos);
}

TEST(DailyTiles, ThePresenterTileGoesOnAnEmptyPageAndLeavesItsPlaceEmpty) {
    // A page of nothing but blanks must count as empty too.
    for (const char* body : {"", " \n"}) {
        Column col(TestOptions{});
        ASSERT_TRUE(col.app.http().answerMatching("ZANTEO", 200, body));
        col.app.step(2);
        EXPECT_EQ(col.kinds(), std::vector<std::string>{"ITEM_VIDEO_DEL_GIORNO@300"});
        // 300 + 220 + 220: the column was laid out before the answer came, and the tile's removal
        // gives nothing back.
        EXPECT_EQ(col.QuiY, 740);
    }
    // The daily video keeps an empty page as a failed request.
    Column col(TestOptions{});
    ASSERT_TRUE(col.app.http().answerMatching("CODICE-VIDEO-OGGI", 200, ""));
    col.app.step(2);
    EXPECT_EQ(col.app.engine().count<ITEM_VIDEO_DEL_GIORNO>(), 2);  // the presenter is one too
    EXPECT_EQ(col.app.first<ITEM_VIDEO_DEL_GIORNO>()->LINK, "");
}

TEST(DailyTiles, OnlyAPlainCodeCounts) {
    struct Case {
        std::string body;
        const char* code;  // "" refused
    };
    // Blanks around a code are trimmed but one inside refuses it, and 64 characters pass where 65
    // do not.
    const Case cases[] = {{"abc", "abc"},     {" abc\n", "abc"},   {"a/b", ""},         {"a\\b", ""},
                          {"..", ""},         {"a b", ""},         {"a&?#", ""},        {std::string(64, 'x'), "x"},
                          {std::string(65, 'x'), ""}, {"", ""}};
    for (const Case& c : cases) {
        const auto got = daily_code(c.body);
        // "x" in the table stands for the 64 letters. A refusal becomes "" through value_or, which
        // is what the refused rows want.
        const std::string want = std::string(c.code) == "x" ? std::string(64, 'x') : c.code;
        EXPECT_EQ(got.value_or(""), want) << c.body;
    }
}

}  // namespace
}  // namespace fortivo
