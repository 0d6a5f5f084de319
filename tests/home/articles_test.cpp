/*
 * Drives the articles screen frame by frame with a fake HTTP layer, so each test decides when and
 * how a request is answered. Articoli prepares the app without starting it, open() starts the
 * screen at one display's height, and answer() replies to the feed and runs the frames in which
 * tiles are laid out. When three tiles need more than that height, the screen grows, is built
 * again and sends a second feed request, so such tests answer twice. Photos are requested a frame
 * or so later and are answered separately by address.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "home/ITEM_ARTICOLO.hpp"
#include "home/MAIN_ARTICOLI.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/LOADER_LINE.hpp"
#include "shell/widgets/LOADER_SPINNER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

constexpr const char* kFeed = "articolo_app_uno_titolo.php";

// A feed of n articles with one-line titles, their pages and photos on public hosts.
std::string feed(int n) {
    std::string s = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) s += ",";
        const std::string k = std::to_string(i);
        s += R"({"titolo":"Article )" + k + R"(","link":"https://portal.example/)" + k +
             R"(.html","urlfoto":"https://pictures.example/)" + k + R"(.svg"})";
    }
    return s + "]";
}

// Exactly the size of a tile's photo block, 380 by 270, so it is drawn without shrinking.
const std::string kFoto = "<svg xmlns='http://www.w3.org/2000/svg' width='380' height='270'></svg>";

// The articles screen on a phone (472 wide, AreaSinistra 430, no bottom band), reached at one
// display's height as the side menu opens it.
struct Articoli {
    // The app is not started here: geometry, language and screen height have to be set before the
    // first build.
    TestApp app{TestOptions{.system = SystemProfile::Android, .online = true, .startApp = false,
                            .display = {1080, 2340}}};
    Articoli() {
        INI_GEOMETRIA(app.engine());
        global(app.engine()).GlobalLingua = "en";
    }
    void open() {
        Engine& e = app.engine();
        // Puts the height at one display, 1024, so a later height above that shows that the screen
        // has grown.
        e.setScreenSize(Screen::MAIN_ARTICOLI, e.screenSize(Screen::MAIN_ARTICOLI).w, 1024);
        app.startAt(Screen::MAIN_ARTICOLI);
        app.step();
    }
    int feedRequests() const { return requests(kFeed); }
    int requests(const std::string& part) const {
        int n = 0;
        // Each comparison adds 0 or 1, so answered requests are counted along with pending ones.
        for (const auto& r : const_cast<TestApp&>(app).http().requests()) n += r.url.find(part) != std::string::npos;
        return n;
    }
    // The feed's reply, then the frames until its tiles are laid out (and a grown screen built again).
    void answer(int code, const std::string& body) {
        // A failed ASSERT here leaves only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(app.http().answerMatching(kFeed, code, body));
        app.step(8);
    }
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (auto* a : app.engine().all<ITEM_ARTICOLO>()) t.push_back(a->TitoloArticolo);
        return t;
    }
    double height() { return app.engine().screenSize(Screen::MAIN_ARTICOLI).h; }
    // Either kind of loader counts, so this turns false only when both are gone.
    bool loading() { return app.engine().count<LOADER_LINE>() + app.engine().count<LOADER_SPINNER>() > 0; }
};

TEST(Articles, FiveArticlesGrowTheScreenOnceAndShowTheFirstThreeWithTheirPhotos) {
    Articoli a;
    a.open();
    EXPECT_TRUE(a.loading());
    a.answer(200, feed(5));
    // Three tiles do not fit one display: the screen grows, is built again and asks again.
    EXPECT_EQ(a.feedRequests(), 2);
    // The first reply only made the screen grow; the tiles have to wait for the second build's own
    // reply.
    EXPECT_TRUE(a.titles().empty());
    a.answer(200, feed(5));
    EXPECT_EQ(a.titles(), (std::vector<std::string>{"Article 1", "Article 2", "Article 3"}));
    auto tiles = a.app.engine().all<ITEM_ARTICOLO>();
    EXPECT_EQ(tiles[0]->y, 170);
    // The step from one tile to the next is the photo's 270, a gap of 25, the title's height and
    // 50 below it: 345 plus the title.
    const double passo = 270 + 25 + tiles[0]->AltezzaTitolo + 50;
    EXPECT_EQ(tiles[1]->y, 170 + passo);
    // Three steps from 170 give 1205 plus three title heights, which is over 1024 and explains the
    // second build.
    EXPECT_EQ(a.height(), 170 + 3 * passo);
    // The grown height is enough for the second build, so it does not ask a third time.
    EXPECT_EQ(a.feedRequests(), 2);
    EXPECT_EQ(a.app.engine().count<SCROLL_MAIN>(), 1);

    // The photos load the frame after their address is set, into files named by the request.
    a.app.step(2);
    EXPECT_EQ(a.requests("pictures.example"), 3);
    EXPECT_EQ(a.requests("4.svg"), 0);
    for (const auto& r : a.app.http().pending()) {
        // The name is the request id, ".tmp-", the process id and "-"; only this beginning is
        // checked, since the rest is left open.
        EXPECT_TRUE(std::filesystem::path(r.toFile).filename().string().starts_with(
            std::to_string(r.id) + ".tmp-" + std::to_string(getpid()) + "-"));
        EXPECT_EQ(std::filesystem::path(r.toFile).parent_path().filename(), CartellaFotoArticoli);
    }
    for (int i = 1; i <= 3; ++i) a.app.http().answerMatching(std::to_string(i) + ".svg", 200, kFoto);
    // Enough frames for the pictures to load and for the loaders to finish and go.
    a.app.step(40);
    for (auto* f : a.app.engine().all<FOTO_ARTICOLO>()) EXPECT_FALSE(f->picture().empty());
    // The downloaded files are gone although the pictures are still shown: a picture does not need
    // its file once loaded.
    EXPECT_TRUE(std::filesystem::is_empty(a.app.dataDir() / CartellaFotoArticoli));
    EXPECT_FALSE(a.loading());

    // Leaving releases the photos; the next visit loads them again into an emptied folder.
    const std::string foto = a.app.first<FOTO_ARTICOLO>()->picture();
    a.app.back();
    a.app.step(2);
    EXPECT_EQ(a.app.screenName(), "MAIN_HOME");
    EXPECT_FALSE(a.app.canvas().exists(foto));
}

// The taller build takes the first build's articles when its reply is the same body, and
// reads a changed one; either way nothing of the first build's feed is kept afterwards.
TEST(Articles, TheTallerBuildShowsWhatItsOwnReplySays) {
    std::string altro = feed(5);
    // "Article " and "Changed " are both eight characters long, so only the titles differ:
    // "Article 1" becomes "Changed 1". The search may resume at the same position because the new
    // text no longer matches.
    for (std::size_t at = altro.find("Article "); at != std::string::npos; at = altro.find("Article ", at))
        altro.replace(at, 8, "Changed ");
    struct Case {
        std::string second;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {feed(5), {"Article 1", "Article 2", "Article 3"}},
        {altro, {"Changed 1", "Changed 2", "Changed 3"}},
    };
    for (const Case& c : cases) {
        Articoli a;
        a.open();
        a.answer(200, feed(5));
        // The first build has already read feed(5), so a changed second body shows whether the
        // titles come from the old reply or the new one.
        a.answer(200, c.second);
        EXPECT_EQ(a.titles(), c.titles);
        EXPECT_FALSE(global<HomeGlobals>(a.app.engine()).ArticoliLetti.has_value());
    }
}

TEST(Articles, FeedsThatFitOneDisplayAreLaidOutOnce) {
    struct Case {
        const char* body;
        std::vector<std::string> titles;
    };
    const Case kCases[] = {
        {R"([{"titolo":"Short","link":"https://portal.example/1","urlfoto":"https://pictures.example/1.svg"}])", {"Short"}},
        {"[]", {}},
        {"{}", {}},
        {"[{\"titolo\":", {}},
        {"<html>502</html>", {}},
        // An element that is not an object with three texts gives no tile and takes no space.
        {R"([{"titolo":7,"link":"https://a.example","urlfoto":"https://b.example/x.svg"},
            {"titolo":"Two","link":"https://a.example"},
            {"titolo":"Three","link":"https://portal.example/3","urlfoto":"https://pictures.example/3.svg"}])",
         {"Three"}},
        // The first three elements only, whatever they hold.
        {R"([1, null, "x", {"titolo":"Four","link":"https://a.example","urlfoto":"https://b.example/4.svg"}])", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.body);
        Articoli a;
        a.open();
        a.answer(200, c.body);
        EXPECT_EQ(a.titles(), c.titles);
        if (!c.titles.empty()) {
            // "Three" is the third element of its feed and still takes the first place, at 170.
            EXPECT_EQ(a.app.first<ITEM_ARTICOLO>()->y, 170);
        }
        // An unchanged height and a single request together show that the screen was not built a
        // second time.
        EXPECT_EQ(a.height(), 1024);
        EXPECT_EQ(a.feedRequests(), 1);
        a.app.step(40);
        // The loaders go for every body here, even one that is not valid JSON, because the status
        // was 200. A failed status keeps them running, as a later test checks.
        EXPECT_FALSE(a.loading());
    }
}

TEST(Articles, AddressesOtherThanTheWebOpenAndLoadNothing) {
    Articoli a;
    a.open();
    // The delimiter j is needed: the text contains )" after alert(1, which would end a plain raw
    // string too early.
    a.answer(200, R"j([{"titolo":"Odd","link":"javascript:alert(1)","urlfoto":"file:///etc/passwd"}])j");
    auto* tile = a.app.first<ITEM_ARTICOLO>();
    ASSERT_NE(tile, nullptr);
    // The tile itself stays, with its title, but a link that is not a web address is replaced by
    // the word "none".
    EXPECT_EQ(tile->LinkArticolo, "none");
    a.app.step(3);
    // This point lies inside the tile's photo block, which runs from 170 to 440, so the tap does
    // reach the tile.
    a.app.tap(100, 300);
    a.app.step(2);
    EXPECT_TRUE(a.app.links().opened.empty());
    EXPECT_EQ(a.app.http().requests().size(), 1u);  // the feed alone
    EXPECT_TRUE(a.app.first<FOTO_ARTICOLO>()->picture().empty());
}

TEST(Articles, AFailedFeedKeepsTheLoadersRunningAndBackStillWorks) {
    for (int code : {500, 404, 0}) {
        SCOPED_TRACE(code);
        Articoli a;
        a.open();
        // Code 0 stands for a request that fails without an HTTP reply; it is failed by its id
        // instead of being answered.
        if (code == 0) {
            a.app.http().fail(a.app.http().pending().front().id);
            a.app.step(8);
        } else {
            // The body is a good feed, so only the status can be the reason for showing no tiles.
            a.answer(code, feed(3));
        }
        // Longer than the 40 frames after which the loaders are gone in the tests of answered
        // feeds.
        a.app.step(60);
        EXPECT_TRUE(a.titles().empty());
        EXPECT_TRUE(a.loading());
        EXPECT_EQ(a.height(), 1024);
        a.app.back();
        a.app.step(2);
        EXPECT_EQ(a.app.screenName(), "MAIN_HOME");
    }
}

TEST(Articles, APhotoThatDoesNotLoadLeavesTheGreenBlock) {
    Articoli a;
    a.open();
    a.answer(200, R"([{"titolo":"One","link":"https://portal.example/1","urlfoto":"https://pictures.example/1.svg"}])");
    a.app.step(2);
    // The body is a valid picture, so the 404 alone must keep it from being shown.
    a.app.http().answerMatching("1.svg", 404, kFoto);
    a.app.step(2);
    EXPECT_TRUE(a.app.first<FOTO_ARTICOLO>()->picture().empty());
    EXPECT_TRUE(std::filesystem::is_empty(a.app.dataDir() / CartellaFotoArticoli));

    Articoli b;
    b.open();
    b.answer(200, R"([{"titolo":"One","link":"https://portal.example/1","urlfoto":"https://pictures.example/1.svg"}])");
    b.app.step(2);
    // The opposite case: the status is good and only the content is wrong.
    b.app.http().answerMatching("1.svg", 200, "this is no picture");
    b.app.step(2);
    EXPECT_TRUE(b.app.first<FOTO_ARTICOLO>()->picture().empty());
    const auto green = b.app.canvas().find("rect");
    // The block covers the photo's whole place, from 170 down to 440.
    EXPECT_TRUE(std::any_of(green.begin(), green.end(), [](const auto& c) {
        return c.y == 170 && c.y2 == 170 + 270 && c.color == Color{127, 192, 76};
    }));
}

TEST(Articles, APhotoAnsweredAfterItsScreenHasGoneIsDropped) {
    Articoli a;
    a.open();
    a.answer(200, R"([{"titolo":"One","link":"https://portal.example/1","urlfoto":"https://pictures.example/1.svg"}])");
    a.app.step(2);
    // The request must already be out when the screen is left; otherwise there would be no late
    // reply to test.
    ASSERT_EQ(a.requests("1.svg"), 1);
    a.app.back();
    a.app.step(2);
    // Counted after the screen has gone, so pictures released on leaving do not hide one added by
    // the late reply.
    const std::size_t prima = a.app.canvas().pictureCount();
    a.app.http().answerMatching("1.svg", 200, kFoto);
    a.app.step(2);
    EXPECT_EQ(a.app.canvas().pictureCount(), prima);
    EXPECT_TRUE(std::filesystem::is_empty(a.app.dataDir() / CartellaFotoArticoli));
}

// A photo that fits its block is drawn at its own size; a larger one shrinks into the block.
TEST(Articles, APhotoIsDrawnAtItsSizeOrShrunkIntoItsBlock) {
    struct Case {
        double w, h, scala;
    };
    // The scale is the smaller of 380/w and 270/h, but never above 1. For 480 by 320 the width
    // decides (0.79 against 0.84); for 300 by 540 the height does (0.5 against 1.27); 200 by 100
    // stays at 1.
    const Case kCases[] = {{200, 100, 1}, {380, 270, 1}, {480, 320, 380.0 / 480}, {300, 540, 0.5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.w);
        Articoli a;
        a.open();
        a.answer(200, R"([{"titolo":"One","link":"https://portal.example/1","urlfoto":"https://pictures.example/1.svg"}])");
        a.app.step(2);
        a.app.http().answerMatching("1.svg", 200,
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(c.w) +
                                        "\" height=\"" + std::to_string(c.h) + "\"></svg>");
        a.app.step(2);
        const std::string foto = a.app.first<FOTO_ARTICOLO>()->picture();
        const auto disegni = a.app.canvas().find("picture", foto);
        ASSERT_EQ(disegni.size(), 1u);
        // The drawing starts at the block's top left corner for each size; a small photo is not
        // centred.
        EXPECT_EQ(disegni[0].x, 25);
        EXPECT_EQ(disegni[0].y, 170);
        // Both axes share one scale, so the photo keeps its proportions.
        EXPECT_DOUBLE_EQ(disegni[0].picture.xscale, c.scala);
        EXPECT_DOUBLE_EQ(disegni[0].picture.yscale, c.scala);
    }
}

TEST(Articles, OnlyTheLatestBuildsReplyLaysOutTiles) {
    Articoli a;
    a.open();
    // Both builds ask for the same address, so the older request can only be told apart by its id.
    const RequestId prima = a.app.http().pending().front().id;
    a.app.engine().gotoScreen(Screen::MAIN_HOME);
    a.app.step(2);
    a.app.engine().gotoScreen(Screen::MAIN_ARTICOLI);
    a.app.step(2);
    ASSERT_EQ(a.feedRequests(), 2);
    a.app.http().answer(prima, 200, R"([{"titolo":"Old","link":"https://a.example","urlfoto":"https://b.example/o.svg"}])");
    a.app.step(8);
    // The old reply holds a valid article, yet the current build must not take it for its own.
    EXPECT_TRUE(a.titles().empty());
    a.answer(200, R"([{"titolo":"New","link":"https://a.example","urlfoto":"https://b.example/n.svg"}])");
    EXPECT_EQ(a.titles(), (std::vector<std::string>{"New"}));
}

TEST(Articles, OfflineGoesToTheNoConnectionScreenAtOnce) {
    Articoli a;
    // The device goes offline before open(), because the connection has to be missing when the
    // screen starts.
    a.app.device().online_ = false;
    a.open();
    EXPECT_EQ(a.app.screenName(), "NESSUNA_CONNESSIONE");
    EXPECT_TRUE(a.app.http().requests().empty());
}

// Taps open the article below the top bar and above a fixed 74 at the bottom of the display.
TEST(Articles, TileTapsActBetweenTheTopBarAndAFixedBottomBand) {
    Articoli a;
    a.open();
    // Three tiles are already too tall for one display, so the first reply makes the screen grow
    // and the second one fills it.
    a.answer(200, feed(3));
    a.answer(200, feed(3));
    a.app.step(3);
    auto tiles = a.app.engine().all<ITEM_ARTICOLO>();
    ASSERT_EQ(tiles.size(), 3u);
    struct Case {
        double viewY, screenY;
        const char* opened;  // nullptr: nothing
    };
    const double fondo = a.height() - 1024;  // the view at the screen's end
    // A tap's place on the screen is viewY plus screenY: 300 + 118 = 418 and 300 + 125 = 425 both
    // lie in the first photo (170 to 440), so only the top bar explains the difference. At the
    // bottom the limit is 1024 - 74 = 950, between 948 and 953.
    const Case kCases[] = {
        {0, 300, "https://portal.example/1.html"},
        {300, 118, nullptr},  // tile 1 under the top bar
        {300, 125, "https://portal.example/1.html"},
        {fondo, 948, "https://portal.example/3.html"},
        {fondo, 953, nullptr},  // tile 3 inside the bottom 74, with no bottom band
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.screenY);
        // The cases share one app, so the links recorded by the case before have to be cleared.
        a.app.links().opened.clear();
        a.app.links().targets.clear();
        a.app.engine().view().y = c.viewY;
        a.app.tap(100, c.screenY);
        a.app.step(2);
        if (c.opened) {
            EXPECT_EQ(a.app.links().opened, (std::vector<std::string>{c.opened}));
            EXPECT_EQ(a.app.links().targets, (std::vector<std::string>{"_top"}));
        } else {
            EXPECT_TRUE(a.app.links().opened.empty());
        }
    }
    EXPECT_EQ(a.app.screenName(), "MAIN_ARTICOLI");
}

}  // namespace
}  // namespace fortivo
