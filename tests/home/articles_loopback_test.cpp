/*
 * Runs the articles screen in a test app against a real content server on this machine, so feed
 * and photos travel over HTTP. start() brings up a fresh server, publishes its address through an
 * environment variable and only then creates the app, so the address is in place before the app
 * exists. The tests set faults on the server, run frames with runUntil() and check both sides: the
 * tiles and photos on the screen, and the requests the server counted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/consent_test_support.hpp"
#include "content/content_server.hpp"
#include "home/ITEM_ARTICOLO.hpp"
#include "home/MAIN_ARTICOLI.hpp"
#include "platform/curl_http.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/LOADER_LINE.hpp"
#include "support/loopback_social.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The articles screen over real HTTP against the local content server on a free port.
struct ArticlesLoopback : ::testing::Test {
    void start(ContentServerOptions options = {}) {
        // The app ends before the server it talks to is replaced; tests that call start() in a
        // loop depend on this.
        user.reset();
        base.reset();  // the previous server's address goes before the next one is set
        server = std::make_unique<ContentServer>(std::move(options));
        ASSERT_GT(server->start(0), 0);
        base = std::make_unique<test::ScopedEnv>("FORTIVO_CONTENT_SERVER_BASE_ADDRESS", server->baseAddress());
        user.emplace(test::TestOptions{});
        app = &user->app();
        INI_GEOMETRIA(app->engine());
        global(app->engine()).GlobalLingua = "en";
        app->startAt(Screen::MAIN_ARTICOLI);
    }
    void TearDown() override { user.reset(); }
    bool runUntil(const std::function<bool()>& done, int ms = 5000) { return user->runUntil(done, ms); }
    std::vector<FOTO_ARTICOLO*> photos() { return app->engine().all<FOTO_ARTICOLO>(); }
    // Holds only once exactly three photos exist, so a screen still without tiles does not count
    // as answered. A failed photo counts as answered too, which the test of photo faults relies
    // on.
    bool photosAnswered() {
        auto f = photos();
        if (f.size() != 3) return false;
        for (auto* p : f)
            if (!p->answered()) return false;
        return true;
    }
    bool folderEmpty() { return fs::is_empty(app->dataDir() / CartellaFotoArticoli); }

    // Members are destroyed in reverse order, so the app goes before the address and the server it
    // uses.
    std::unique_ptr<ContentServer> server;
    std::unique_ptr<test::ScopedEnv> base;
    std::optional<test::LoopbackUser> user;
    test::TestApp* app = nullptr;
};

TEST_F(ArticlesLoopback, TheFirstThreeOfFiveArticlesShowInFeedOrderWithTheirPhotos) {
    start();
    ASSERT_TRUE(runUntil([&] { return photosAnswered(); }));
    std::vector<std::string> titoli;
    for (auto* t : app->engine().all<ITEM_ARTICOLO>()) titoli.push_back(t->TitoloArticolo);
    EXPECT_EQ(titoli, (std::vector<std::string>{"Five minutes of stretching after every workout",
                                                "How much water do you need on a training day?",
                                                "Sleep and recovery: why rest days count"}));
    for (auto* p : photos()) EXPECT_FALSE(p->picture().empty()) << p->UrlFotoArticolo;
    EXPECT_EQ(server->requests("/articolo_app_uno_titolo.php"), 2);  // one build grew
    for (const char* f : {"/articoli/1.jpg", "/articoli/2.jpg", "/articoli/3.jpg"}) EXPECT_EQ(server->requests(f), 1) << f;
    // The feed lists five articles, but a photo beyond the third is not asked for.
    EXPECT_EQ(server->requests("/articoli/4.jpg"), 0);
    EXPECT_TRUE(folderEmpty());
    EXPECT_EQ(app->engine().all<ITEM_ARTICOLO>()[0]->LinkArticolo, server->baseAddress() + "articoli/1.html");
}

TEST_F(ArticlesLoopback, AFeedThatFailsKeepsTheLoadersAndBackGoesHome) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "500");
        start();
        if (drop) server->setDropConnection(ContentRoute::Feed, true);
        else server->setFixedStatus(ContentRoute::Feed, 500);
        ASSERT_TRUE(runUntil([&] { return server->requests("/articolo_app_uno_titolo.php") == 1; }));
        // The condition is never true, so this simply runs frames for 300 ms: time for the failed
        // reply to arrive and for a wrong tile to show up.
        runUntil([] { return false; }, 300);
        EXPECT_EQ(app->engine().count<ITEM_ARTICOLO>(), 0);
        EXPECT_EQ(app->engine().count<LOADER_LINE>(), 1);
        app->back();
        app->step(2);
        EXPECT_EQ(app->screenName(), "MAIN_HOME");
    }
}

TEST_F(ArticlesLoopback, APhotoThatIsMissingOrNoPictureLeavesTheGreenBlock) {
    for (const char* fault : {"404", "not-image"}) {
        SCOPED_TRACE(fault);
        start();
        if (std::string(fault) == "404") server->setFixedStatus(ContentRoute::ArticlePhoto, 404);
        else server->setBadPicture(fault);
        ASSERT_TRUE(runUntil([&] { return photosAnswered(); }));
        for (auto* p : photos()) EXPECT_TRUE(p->picture().empty());
        // The folder must be empty after a failed photo as well as after a good one.
        EXPECT_TRUE(folderEmpty());
    }
}

}  // namespace
}  // namespace fortivo
