#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "consent/consent_test_support.hpp"
#include "consent/dialogs/consent_dialogs.hpp"
#include "home/ELENCO_APPLICAZIONI_HOME.hpp"
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"
#include "home/ITEM_HOME_VIDEO_GOLINK.hpp"
#include "home/MAIN_RISORSE.hpp"
#include "home/TIPS.hpp"
#include "home/daily_tiles.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

TestOptions options(SystemProfile system = SystemProfile::Desktop, bool online = false) {
    TestOptions o;
    o.startApp = false;
    o.system = system;
    o.online = online;
    return o;
}

int screen_views(TestApp& app, const std::string& name) {
    const std::string log = app.readFile("analytics.log");
    int n = 0;
    for (std::size_t p = log.find("SCREEN " + name); p != std::string::npos; p = log.find("SCREEN " + name, p + 1)) ++n;
    return n;
}

// ---- Resources

TEST(Resources, TheScreenGrowsOnceAndSendsAViewInEachBuild) {
    struct Case {
        SystemProfile system;
        double height;
        int views;
    };
    for (const Case c : {Case{SystemProfile::Android, 3035, 2}, Case{SystemProfile::Desktop, 3125, 0}}) {
        TestApp app(options(c.system));
        INI_GEOMETRIA(app.engine());
        global(app.engine()).BarraSottoH = c.system == SystemProfile::Desktop ? 90 : 0;
        app.services().analytics->start("test");
        app.engine().start(number_of(Screen::MAIN_RISORSE));
        app.step(3);
        EXPECT_EQ(app.engine().current().height, c.height);
        EXPECT_EQ(app.first<MAIN_RISORSE>()->QuiY, 3025);
        EXPECT_EQ(screen_views(app, "ROOM_MAIN_RISORSE"), c.views);
        EXPECT_EQ(app.engine().count<SCROLL_MAIN>(), 1);
        EXPECT_EQ(app.engine().count<ITEM_HOME_VIDEO_GOLINK>(), 8);
        EXPECT_EQ(global(app.engine()).StanzaPrecedente, number_of(Screen::MAIN_HOME));
        EXPECT_EQ(global(app.engine()).ColoreHeader, (Color{46, 46, 46}));
    }
}

TEST(Resources, TheGridKeepsItsRowsAndTheVideoListClosesUp) {
    TestApp app(options());
    app.startAt(number_of(Screen::NESSUNA_CONNESSIONE));
    Engine& e = app.engine();
    global(e).AreaSinistra = 430;
    const double w = placca_piccola_w(e);
    EXPECT_EQ(w, 177.5);
    double y = 1000;
    Slot8 slots = MOD_ORDINE_APP();
    slots[1] = "";                 // an empty cell
    slots[2] = slots[3] = "";      // an empty row
    ELENCO_APPLICAZIONI_HOME(e, y, w, slots);
    EXPECT_EQ(y, 2300);
    std::vector<std::pair<double, double>> at;
    for (auto* t : e.all<ITEM_HOME_MEZZI_GOLINK>())
        if (!dynamic_cast<ITEM_HOME_VIDEO_GOLINK*>(t)) at.emplace_back(t->x, t->y);
    const std::vector<std::pair<double, double>> expected{{25, 1000}, {25, 1650}, {227.5, 1650}, {25, 1975}, {227.5, 1975}};
    EXPECT_EQ(at, expected);

    Slot8 videos = MOD_ORDINE_VIDEO();
    videos[1] = "";
    y = 500;
    ELENCO_VIDEO(e, y, videos);
    EXPECT_EQ(y, 500 + 7 * 175);
    const auto list = e.all<ITEM_HOME_VIDEO_GOLINK>();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[1]->y, 675);  // Video_D where Video_C would have been
    EXPECT_EQ(list[1]->SpriteIcona, "Video_D");
    EXPECT_EQ(list[1]->larghezza(), 380);
}

TEST(Resources, TilesOpenTheLinkOfTheSystem) {
    struct Case {
        SystemProfile system;
        const char* link;
    };
    const Case cases[] = {
        {SystemProfile::Android, "market://details?id=example.quorbel.dumbbell"},
        {SystemProfile::Ios, "https://apps.store.example/en/app/quorbel-dumbbell"},
        {SystemProfile::Desktop, "https://www.quorbel.example/en/apps/dumbbell/"},
    };
    for (const Case& c : cases) {
        TestApp app(options(c.system));
        app.engine().start(number_of(Screen::MAIN_RISORSE));
        app.step(3);
        auto* t = app.first<ITEM_HOME_MEZZI_GOLINK>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->LinkGoTo, c.link);
        EXPECT_EQ(t->TestoPrincipale, "Dumbbell Workout");
        EXPECT_EQ(t->SpriteIcona, "ICONA_App_A");
        app.tap(t->x + 40, t->y + 40);
        ASSERT_EQ(app.links().opened.size(), 1u);
        EXPECT_EQ(app.links().opened.front(), c.link);
    }
    // A video tile carries the video badge on red, whatever the system.
    TestApp app(options(SystemProfile::Ios));
    app.engine().start(number_of(Screen::MAIN_RISORSE));
    app.step(3);
    auto* v = app.first<ITEM_HOME_VIDEO_GOLINK>();
    EXPECT_EQ(v->badge(), "BADGE_VIDEO");
    EXPECT_EQ(v->PlacchettaVerde_COLOR, (Color{204, 24, 30}));
    EXPECT_EQ(v->LinkGoTo, "https://video.example/quorbel/en/video_a");
}

// ---- Tips

struct TipsApp {
    explicit TipsApp(bool online, std::string lang = "en", std::string id = "10001", std::string consent = "1")
        : app(options(SystemProfile::Android, online)) {
        global(app.engine()).GlobalLingua = std::move(lang);
        test::write_keys(app, "InfoBase", {{"FACEBOOK_id", id}});
        test::write_keys(app, "AUTORIZZAZIONI", {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", consent}});
        app.services().analytics->start("test");
    }
    void start(int frames = 3) {
        app.engine().start(number_of(Screen::TIPS));
        app.step(frames);
    }
    std::vector<ITEM_CONSIGLIO*> cards() { return app.engine().all<ITEM_CONSIGLIO>(); }
    TestApp app;
};

TEST(Tips, CardsFollowThePresenterTileWhenThereIsOne) {
    struct Case {
        bool online;
        const char* lang;
        double first;
    };
    for (const Case c : {Case{true, "en", 395}, Case{false, "en", 175}, Case{true, "es", 175}}) {
        TipsApp t(c.online, c.lang);
        t.start();
        const auto cards = t.cards();
        ASSERT_EQ(cards.size(), 12u);
        EXPECT_EQ(cards[0]->y, c.first);
        EXPECT_EQ(cards[1]->y, c.first + cards[0]->AltezzaConsiglio + 140);
        EXPECT_GT(cards[0]->AltezzaConsiglio, 0);
        EXPECT_EQ(t.app.engine().count<ITEM_VIDEO_ZANTEO_DEL_GIORNO>(), c.first == 395 ? 1 : 0);
        EXPECT_EQ(screen_views(t.app, "ROOM_TIPS"), 2);  // grown once, a view in each build
        EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 1);
    }
}

TEST(Tips, AShortListKeepsOneScreenWithoutAScroller) {
    TipsApp t(false);
    test::TempDir content;
    std::filesystem::create_directories(content.path() / "EXTRA");
    std::ofstream(content.path() / "EXTRA" / "INI_CONSIGLI.ini") << "[generali]\nTotaleConsigli=2\n[en]\n1=Drink water.\n";
    t.app.services().paths.content = content.path();
    t.start();
    EXPECT_EQ(t.app.engine().current().height, 1024);
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 0);
    ASSERT_EQ(t.cards().size(), 2u);
    EXPECT_EQ(t.cards()[1]->TestoConsiglio, "Nessun Consiglio");
}

TEST(Tips, TheGateAsksForTheConsentAndTheLoginWhenEitherIsMissing) {
    struct Case {
        const char* id;
        const char* consent;
        bool asks;
    };
    const Case cases[] = {{"NOONE", "1", true}, {"10001", "0", true}, {"10001", "-1", true}, {"10001", "1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.consent);
        TipsApp t(false, "en", c.id, c.consent);
        t.start(0);
        EXPECT_FALSE(t.app.first<TIPS>()->pannello());
        t.app.step(2);
        ShellGlobals& g = global(t.app.engine());
        auto* o = t.app.first<ANIMA_OVERLAY>();
        EXPECT_EQ(o != nullptr, c.asks);
        if (c.asks) {
            EXPECT_EQ(o->Stanza, number_of(Screen::MAGICA));
            EXPECT_EQ(g.StanzaPrecedente, number_of(Screen::TIPS));
            EXPECT_EQ(g.OGGETTO_MAGICO, number_of(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI));
        } else {
            EXPECT_TRUE(t.app.first<TIPS>()->pannello());
            EXPECT_EQ(t.app.engine().count<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(), 1);
        }
    }
}

TEST(Tips, TheShareBarPostsTheTipAndTapsComeBackAfter30Frames) {
    TipsApp t(false);
    t.start();
    auto* card = t.cards()[1];
    const double sy = card->y - t.app.engine().view().y;
    // A tap on the text does nothing.
    t.app.tap(card->x + 100, sy + 60);
    t.app.step();
    EXPECT_TRUE(t.app.social().feedPosts.empty());
    t.app.tap(card->x + 100, sy + card->AltezzaConsiglio + 95);
    ASSERT_EQ(t.app.social().feedPosts.size(), 1u);
    const FormFields& post = t.app.social().feedPosts.front();
    ASSERT_EQ(post.size(), 5u);
    const char* keys[] = {"picture", "link", "name", "caption", "description"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(post[i].first, keys[i]);
    EXPECT_EQ(post[4].second, "Tip >>> " + card->TestoConsiglio);
    EXPECT_NE(t.app.readFile("analytics.log").find("CondivisoConsiglioTip"), std::string::npos);
    t.app.step();
    EXPECT_TRUE(card->velato());
    EXPECT_EQ(global(t.app.engine()).PulsantiAttivi, 0);
    // The veil covers the whole screen, header and bars included: only its caption follows it.
    const auto& calls = t.app.canvas().calls();
    const std::size_t velo = test::share_veil_call(t.app);
    ASSERT_LT(velo, calls.size());
    ASSERT_EQ(calls.size(), velo + 2);
    EXPECT_EQ(calls.back().name, "loading...");
    t.app.step(27);
    EXPECT_EQ(global(t.app.engine()).PulsantiAttivi, 0);
    t.app.step(2);
    EXPECT_EQ(global(t.app.engine()).PulsantiAttivi, 1);
    EXPECT_FALSE(card->velato());
}

TEST(Tips, TheConsentAndTheLoginLeadBackToTheTips) {
    TipsApp t(true, "en", "NOONE", "0");
    t.app.social().graph["me"] = R"({"id": "10001", "email": "ada@example.org"})";
    t.start();
    // The account server's pages, as the recorder asks for them.
    auto until = [&](auto pred) {
        return t.app.stepUntil(pred, 400, [&] {
            const std::vector<HttpRequest> pending = t.app.http().pending();
            for (const HttpRequest& r : pending)
                t.app.http().answer(r.id, 200, r.url.find("DATI.php") != std::string::npos ? "127.0.0.1|1|1" : "OK");
        });
    };
    ASSERT_TRUE(until([&] {
        auto* d = t.app.first<ConsentDialog>();
        return d && d->laidOut();
    }));
    const auto& r = t.app.first<ConsentDialog>()->geometry().primo;
    t.app.tap(r.x1 + 30, (r.y1 + r.y2) / 2);
    ASSERT_TRUE(until([&] { return t.app.engine().currentScreen() == number_of(Screen::CONNETTI_FACEBOOK); }));
    ASSERT_TRUE(until([&] { return t.app.engine().currentScreen() == number_of(Screen::TIPS); }));
    EXPECT_EQ(test::read_key(t.app, "InfoBase", "FACEBOOK_id"), "10001");
    EXPECT_EQ(test::autorizzazioni(t.app, "AUTORIZZAZIONE_TRATTAMENTO_DATI"), "1");
    t.app.step(3);
    EXPECT_TRUE(t.app.first<TIPS>()->pannello());
}

}  // namespace
}  // namespace fortivo
