#include <gtest/gtest.h>

#include <string>

#include "home/YOUTUBE.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct Salto {
    TestApp app;
    explicit Salto(const std::string& lingua = "en", const std::string& regione = "GB")
        : app(TestOptions{.system = SystemProfile::Android, .language = lingua, .region = regione,
                          .startApp = false}) {
        INI_GEOMETRIA(app.engine());
        global(app.engine()).GlobalLingua = lingua;
        app.services().analytics->start("test");
    }
    // The jump screen opened from home, then given `previous` as the previous screen, as the
    // screen that opens it would leave it.
    void open(Screen jump, int previous = number_of(Screen::MAIN_HOME)) {
        app.startAt(Screen::MAIN_HOME);
        app.step();
        app.engine().gotoScreen(jump);
        app.step();
        ASSERT_EQ(app.screenName(), std::string(screen_name(jump)));
        global(app.engine()).StanzaPrecedente = previous;
    }
    std::size_t events(const std::string& action) {
        const std::string log = app.readFile("analytics.log");
        std::size_t n = 0;
        for (std::size_t p = log.find(action); p != std::string::npos; p = log.find(action, p + 1)) ++n;
        return n;
    }
};

TEST(JumpScreens, TheFirstFrameIsNotClosableThenATapLeavesAndLeftAloneItReturnsAfterASecond) {
    for (Screen s : {Screen::YOUTUBE, Screen::LOADING_SHIRTS}) {
        SCOPED_TRACE(screen_name(s));
        Salto t;
        t.open(s, number_of(Screen::MAIN_OBIETTIVI));
        auto* salto = t.app.first<SCHERMO_SALTO>();
        ASSERT_NE(salto, nullptr);
        EXPECT_EQ(salto->Chiudibile, 0);
        salto->release(Touch{100, 500, 100, 500});
        t.app.step();
        EXPECT_EQ(t.app.screenName(), screen_name(s));
        t.app.tap(100, 500);
        t.app.step();
        EXPECT_EQ(t.app.screenName(), "MAIN_OBIETTIVI");

        Salto solo;
        solo.open(s, number_of(Screen::MAIN_OBIETTIVI));
        solo.app.step(29);
        EXPECT_EQ(solo.app.screenName(), screen_name(s));
        EXPECT_TRUE(solo.app.canvas().drewText("Loading..."));
        solo.app.step();
        EXPECT_EQ(solo.app.screenName(), "MAIN_OBIETTIVI");
    }
}

TEST(JumpScreens, TheShopFollowsTheRegion) {
    struct Case {
        const char* region;
        int debug;
        const char* host;
    };
    const Case kCases[] = {
        {"GBR", 0, "https://shop-gb.example/"}, {"GB", 0, "https://shop-gb.example/"},
        {"DEU", 0, "https://shop-de.example/"}, {"DE", 0, "https://shop-de.example/"},
        {"US", 0, "https://shop.example/"},     {"USA", 0, "https://shop.example/"},
        {"FR", 1, "https://shop.example/"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.region);
        Salto t("en", c.region);
        global(t.app.engine()).GlobalDebug = c.debug;
        t.open(Screen::LOADING_SHIRTS);
        ASSERT_EQ(t.app.links().opened.size(), 1u);
        EXPECT_TRUE(t.app.links().opened[0].starts_with(c.host)) << t.app.links().opened[0];
        EXPECT_NE(t.app.links().opened[0].find("tag="), std::string::npos);
    }
}

TEST(JumpScreens, EachVisitSendsItsEventAndOpensItsLinkInTheSameWindow) {
    struct Case {
        const char* lingua;
        const char* link;
    };
    const Case kCases[] = {
        {"it", "https://video.example/c/sanoria"},
        {"es", "https://video.example/c/quorbel-es?sub_confirmation=1"},
        {"fr", "https://video.example/c/quorbel?sub_confirmation=1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lingua);
        Salto t(c.lingua);
        for (int visita = 0; visita < 2; ++visita) {
            t.open(Screen::YOUTUBE);
            t.app.step(40);
            EXPECT_EQ(t.app.screenName(), "MAIN_HOME");
        }
        EXPECT_EQ(t.app.links().opened, (std::vector<std::string>{c.link, c.link}));
        EXPECT_EQ(t.app.links().targets, (std::vector<std::string>{"_top", "_top"}));
        EXPECT_EQ(t.events("ApertoCanaleYoutube"), 2u);
        EXPECT_EQ(t.events("ROOM_YOUTUBE"), 2u);
    }
    Salto shirts;
    shirts.open(Screen::LOADING_SHIRTS);
    EXPECT_EQ(shirts.events("EVENT STRATEGICI >>> APRI_LINK_AMAZON_SHIRT >>> "), 1u);
}

// The back key leaves at once through the shared handler, also in the first frame; the jump
// screen never becomes the previous screen.
TEST(JumpScreens, BackLeavesForThePreviousScreenOrHome) {
    struct Case {
        int previous;
        const char* to;
    };
    const Case kCases[] = {
        {number_of(Screen::MAIN_HOME), "MAIN_HOME"},  // as the resources screen leaves it
        {number_of(Screen::MAIN_OBIETTIVI), "MAIN_OBIETTIVI"},
        {number_of(Screen::YOUTUBE), "MAIN_HOME"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.to);
        Salto t;
        t.open(Screen::YOUTUBE, c.previous);
        t.app.back();
        t.app.step();
        EXPECT_EQ(t.app.screenName(), c.to);
        EXPECT_EQ(global(t.app.engine()).StanzaPrecedente, c.previous);
    }
}

}  // namespace
}  // namespace fortivo
