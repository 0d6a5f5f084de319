/*
 * Checks the social screen inside a test app: which titles and rows it builds, its height, the
 * share row's veil and suspended taps, and the header and back key. The rows depend on the login
 * flag, the link settings and the network, so each test sets these before the screen starts. Input
 * is given as taps and then stepped through frame by frame; results are read from the live screen
 * objects, the recorded canvas calls and the fake services.
 */
#include <gtest/gtest.h>

#include <optional>

#include "consent/consent_test_support.hpp"
#include "home/daily_tiles.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "social/MAIN_SOCIAL.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// Opens the social screen in a given login and network state and gives tests a view of its rows.
struct Social {
    test::TestApp app;
    Social(int auth, bool online, SystemProfile system = SystemProfile::Desktop)
        : app(options(online, system)) {
        // Must come before startAt, since the screen decides on its Share section from this flag
        // as it is built.
        global(app.engine()).Auth = auth;
        app.startAt(Screen::MAIN_SOCIAL);
        app.step(2);
    }
    static test::TestOptions options(bool online, SystemProfile system) {
        test::TestOptions o;
        // The app must not start by itself, or its first screen would run before the test has set
        // the globals.
        o.startApp = false;
        o.online = online;
        o.system = system;
        o.display = {1080, 2340};
        return o;
    }
    // The titles and rows from the top, as their captions.
    std::vector<std::string> lista() {
        // Pairs of height and caption, so that sorting gives the order on screen rather than the
        // order of creation. The "# " marks titles, as in "# Share".
        std::vector<std::pair<double, std::string>> v;
        for (auto* t : app.engine().all<ITEM_TITOLO_SOCIAL>()) v.push_back({t->y, "# " + t->TestoTitolo});
        for (auto* r : app.engine().all<ITEM_SOCIAL>()) v.push_back({r->y, r->TestoItem});
        std::sort(v.begin(), v.end());
        std::vector<std::string> out;
        for (auto& [y, s] : v) out.push_back(s);
        return out;
    }
    // Returns null when no row has the caption. The row belongs to the engine, so the pointer must
    // not be kept past a change or rebuild of the screen.
    ITEM_SOCIAL* row(const std::string& caption) {
        for (auto* r : app.engine().all<ITEM_SOCIAL>())
            if (r->TestoItem == caption) return r;
        return nullptr;
    }
    double height() { return app.engine().screenSize(app.engine().currentScreen()).h; }
};

// Empty link settings for every language the test uses.
struct NoLinks {
    // Four names times three languages make twelve variables, held for as long as this object
    // lives.
    std::vector<std::unique_ptr<test::ScopedEnv>> env;
    NoLinks() {
        for (const char* n : {"VIDEO_CHANNEL_LINK", "PHOTO_LINK", "SOCIAL_PAGE_LINK", "MICROBLOG_LINK"})
            for (const char* l : {"_IT", "_ES", "_EN"})
                env.push_back(std::make_unique<test::ScopedEnv>(std::string("FORTIVO_") + n + l, ""));
    }
};

// The share row's veil lies over the whole screen, the header, side menu and bottom band the
// screen creates after its rows included: only the veil's caption follows it.
TEST(SocialScreen, TheShareVeilCoversTheHeaderAndBarsToo) {
    Social s(1, false);
    ITEM_SOCIAL* share = s.row("Recommend App");
    ASSERT_TRUE(share);
    s.app.tap(200, share->y + share->AltezzaItem / 2);
    s.app.step(3);
    ASSERT_TRUE(share->veiled());
    const auto& calls = s.app.canvas().calls();
    // An index into the recorded calls; the assertion below makes sure the veil was found before
    // its position is used.
    const std::size_t velo = test::share_veil_call(s.app);
    ASSERT_LT(velo, calls.size());
    // The veil at velo and its caption at velo + 1 are the last two calls: with the veil at 40
    // there must be 42 in all. Anything drawn later would lie on top of it.
    EXPECT_EQ(calls.size(), velo + 2);
    EXPECT_EQ(calls.back().name, "loading...");
    s.app.step(30);
    EXPECT_FALSE(share->veiled());
    EXPECT_EQ(share->depth, 0);
}

TEST(SocialScreen, RowsFollowTheLoginTheLinksAndTheNetwork) {
    using L = std::vector<std::string>;
    {
        Social s(0, true);
        // Logged out there is no Share section. The daily video shows here because the app is
        // online and is absent in the offline case below.
        EXPECT_EQ(s.lista(), (L{"# Community", "Youtube", "Instagram", "Facebook", "Twitter"}));
        EXPECT_EQ(s.app.engine().count<ITEM_VIDEO_DEL_GIORNO>(), 1);
    }
    {
        Social s(1, false);
        EXPECT_EQ(s.lista(), (L{"# Share", "Recommend App", "# Community", "Youtube", "Instagram",
                                "Facebook", "Twitter"}));
        EXPECT_EQ(s.app.engine().count<ITEM_VIDEO_DEL_GIORNO>(), 0);
        EXPECT_EQ(s.row("Recommend App")->TipoItem, "SHARE");
        EXPECT_EQ(s.row("Recommend App")->SpriteItem, "ICONA_CONDIVIDI");
        EXPECT_EQ(s.row("Twitter")->TipoItem, "LINK");
        EXPECT_EQ(s.row("Twitter")->LinkItem, DATA_LINK_ESTERNI(s.app.engine()).TxtLinkTwitter);
    }
    // Created after the first two cases, which need the links. From here on the link rows vanish,
    // but the Community title stays.
    const NoLinks none;
    {
        Social s(0, false);
        EXPECT_EQ(s.lista(), (L{"# Community"}));
        EXPECT_EQ(s.app.engine().all<ITEM_TITOLO_SOCIAL>()[0]->y, 150);
        EXPECT_EQ(s.height(), 1024);
    }
    {
        Social s(1, false);
        EXPECT_EQ(s.lista(), (L{"# Share", "Recommend App", "# Community"}));
    }
}

TEST(SocialScreen, LoggedInWithFourLinksOnlineOnAPhoneGrowsTo1030Once) {
    test::TestOptions o = Social::options(true, SystemProfile::Android);
    test::TestApp app(o);
    global(app.engine()).Auth = 1;
    // Taken before the screen starts, so that both its build and its rebuild are counted.
    const std::uint64_t run = app.engine().screenRun();
    app.startAt(Screen::MAIN_SOCIAL);
    app.step(3);
    EXPECT_EQ(app.engine().screenSize(app.engine().currentScreen()).h, 1030);
    EXPECT_EQ(app.engine().screenRun(), run + 2);  // the build and its one rebuild
    EXPECT_EQ(app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(app.first<ITEM_VIDEO_DEL_GIORNO>()->y, 780);
    EXPECT_EQ(app.first<ITEM_SOCIAL>()->SpriteItem, "ICONA_CONDIVIDI");
    // A further second of frames brings no third run: the new height does not set off another
    // rebuild.
    app.step(30);
    EXPECT_EQ(app.engine().screenRun(), run + 2);
}

TEST(SocialScreen, SharingSuspendsTapsForExactly30Frames) {
    Social s(1, false);
    ITEM_SOCIAL* share = s.row("Recommend App");
    ASSERT_NE(share, nullptr);
    s.app.tap(200, share->y + 50);
    s.app.step(2);
    ASSERT_EQ(s.app.social().feedPosts.size(), 1u);
    EXPECT_EQ(global(s.app.engine()).PulsantiAttivi, 0);
    EXPECT_TRUE(s.app.canvas().drewText("loading..."));
    // The steps add up to 2 + 27 + 1 = 30: taps are still off after the first 29 and back on after
    // the last.
    s.app.step(27);
    s.app.tap(200, s.row("Youtube")->y + 50);  // released on the 29th frame: suspended
    EXPECT_EQ(global(s.app.engine()).PulsantiAttivi, 0);
    EXPECT_TRUE(s.app.canvas().drewText("loading..."));
    s.app.step();
    EXPECT_EQ(global(s.app.engine()).PulsantiAttivi, 1);
    EXPECT_FALSE(s.app.canvas().drewText("loading..."));
    s.app.step(3);
    // The tap made during the suspension was dropped, not put off. The same tap repeated now opens
    // one link, which shows that the row itself works.
    EXPECT_TRUE(s.app.links().opened.empty());
    s.app.tap(200, s.row("Youtube")->y + 50);
    s.app.step(3);
    EXPECT_EQ(s.app.links().opened.size(), 1u);
}

// Reached from the login's problems prompt, the back key still leads home.
TEST(SocialScreen, HeaderTitleColourViewAndBackKey) {
    test::TestApp app(Social::options(true, SystemProfile::Android));
    // Names the login screen as the previous one, so a back key that simply returned there would
    // fail the test.
    global(app.engine()).StanzaPrecedente = number_of(Screen::CONNETTI_FACEBOOK);
    app.services().analytics->start("UA-TEST");
    app.startAt(Screen::MAIN_SOCIAL);
    app.step(2);
    EXPECT_EQ(global(app.engine()).ColoreHeader, (Color{46, 46, 46}));
    EXPECT_TRUE(app.canvas().drewText("Vemba:"));
    EXPECT_TRUE(app.fileExists("analytics.log") &&
                app.readFile("analytics.log").find("SCREEN ROOM_MAIN_SOCIAL") != std::string::npos);
    app.back();
    app.step(2);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
}

}  // namespace
}  // namespace fortivo
