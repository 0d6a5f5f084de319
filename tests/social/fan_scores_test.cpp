/*
 * Checks the fan pages, the scores list with its loader, and the scores kept by the social server.
 * Most tests give the fake network a reply for scores_path(), open a screen and count frames until
 * rows or reads appear. The last one runs the local server instead: the app logs in, lists a
 * friend's score and posts its own, and a plain HTTP client then reads the result with the
 * friend's token. Replies and globals must be in place before a screen is opened, as its first
 * read happens in the opening frame.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/curl_http.hpp"
#include "platform/social_client.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "social/fan_gate.hpp"
#include "social/scores.hpp"
#include "social/social_server.hpp"
#include "support/loopback_social.hpp"
#include "support/test_app.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::fan_scores_test {
namespace {

using test::TestApp;
using test::TestOptions;
using json = nlohmann::json;

// An app whose screens a test opens at once, logged in or not, on the fake network.
struct Gate {
    TestApp app;
    // Auth is the app's own login flag and the status is the network's, so a logged-in app needs
    // both. MAIN_HOME is the previous screen, where the tests expect the leaving buttons to lead.
    explicit Gate(const char* lingua = "en", int auth = 1)
        : app(TestOptions{.startApp = false, .assetPictures = true}) {
        INI_GEOMETRIA(app.engine());
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = lingua;
        g.Auth = auth;
        g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
        if (auth == 1) app.social().setStatus(SocialNetwork::kAuthorised);
    }
    void open(Screen s) {
        app.startAt(s);
        app.step();
    }
    std::vector<PULSANTE_CLASSIFICATO*> rows() { return app.engine().all<PULSANTE_CLASSIFICATO>(); }
    // Counts just the graph calls for the scores, so other traffic on the fake network does not
    // disturb the totals.
    int reads() {
        int n = 0;
        for (const auto& c : app.social().calls) n += c.what == "graph" && c.a == scores_path();
        return n;
    }
    bool on(Screen s) { return app.engine().currentScreen() == number_of(s); }
};

// Makes n entries with ids from 20000 up and scores 0, 100, 200 and so on.
std::string entries(int n) {
    json data = json::array();
    for (int i = 0; i < n; ++i)
        data.push_back({{"user", {{"name", "U" + std::to_string(i)}, {"id", std::to_string(20000 + i)}}},
                        {"score", 100 * i}});
    return json({{"data", data}}).dump();
}

TEST(FanGate, NotAFanInEnglishReadsItalianAndItsButtonsAct) {
    Gate t("en");
    t.open(Screen::NO_REGALO);
    for (const char* it : {"1. Apri la pagina Facebook", "2. Contolla di nuovo", "Non mi interessa",
                           "Questo contenuto è riservato ai fan"})
        EXPECT_TRUE(t.app.canvas().drewText(it)) << it;
    // The handle is kept instead of the pointer, because a rebuilt object may be given the same
    // address.
    const Handle first = t.app.first<NO_REGALO>()->handle();
    // Right of 305 the buttons are drawn but take no taps.
    t.app.tap(320, 500);
    EXPECT_TRUE(t.app.links().opened.empty());
    // The same height as the tap that did nothing, so the x position alone makes the difference.
    t.app.tap(100, 500);
    ASSERT_EQ(t.app.links().opened.size(), 1u);
    EXPECT_EQ(t.app.links().opened[0], fan_page_link());
    t.app.tap(100, 580);
    t.app.step();
    // The screen number does not change when the page is built again, which is why the handles are
    // compared next.
    EXPECT_TRUE(t.on(Screen::NO_REGALO));
    EXPECT_NE(t.app.first<NO_REGALO>()->handle(), first);  // built again
    t.app.tap(100, 680);
    t.app.step();
    EXPECT_TRUE(t.on(Screen::MAIN_HOME));

    // Spanish has a text of its own here, unlike English, which shows the Italian one.
    Gate es("es");
    es.open(Screen::NO_REGALO);
    EXPECT_TRUE(es.app.canvas().drewText("2. Compruebalo de nuevo"));
}

TEST(FanGate, AFanWithoutTipsSeesOnlyTheHeader) {
    test::TempDir content;
    // The folder has to exist first, since an ofstream does not create directories.
    std::filesystem::create_directories(content.path() / "EXTRA");
    // The count decides, not the entries: tip 1 has a text, but TotaleConsigli=0 gives no card.
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the screen opens.
    std::ofstream(content.path() / "EXTRA" / "INI_CONSIGLI.ini")
        << "[generali]\nTotaleConsigli=0\n[en]\nTitoloRoom=Fan tips\n1=Unread.\n";
    Gate t;
    // Must come before open(), as the screen takes its tips from this folder.
    t.app.services().paths.content = content.path();
    t.open(Screen::SI_REGALO);
    EXPECT_EQ(t.app.engine().count<ITEM_CONSIGLIO>(), 0);
    EXPECT_EQ(t.app.engine().current().height, 1024);
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 1);  // the scroller in every case
    EXPECT_TRUE(t.app.canvas().drewText("Fan tips"));
    // The header band spans the screen, which has no side menu.
    const ShellGlobals& g = global(t.app.engine());
    int bande = 0;
    // The header band is picked out by its top, bottom and colour, and the width is left to the
    // check inside. Counting the matches guards against passing with no band drawn.
    for (const auto& r : t.app.canvas().find("rect"))
        if (r.y == 79 && r.y2 == 79 + g.HeaderH && r.color == g.ColoreHeader) {
            ++bande;
            EXPECT_EQ(r.x2, g.Larghezza);
        }
    EXPECT_EQ(bande, 1);

    // The shipped twelve tips grow the screen once; its back arrow leaves.
    Gate full;
    full.open(Screen::SI_REGALO);
    const auto cards = full.app.engine().all<ITEM_CONSIGLIO>();
    ASSERT_EQ(cards.size(), 12u);
    EXPECT_EQ(cards[0]->y, 175);
    // Each card starts 140 below the end of the one before. If the first were 200 high, the second
    // would stand at 175 + 200 + 140 = 515.
    EXPECT_EQ(cards[1]->y, 175 + cards[0]->AltezzaConsiglio + 140);
    const double h = full.app.engine().current().height;
    // The screen ends below the last card by the same gap of 140, the bottom bar and 100 more.
    EXPECT_EQ(h, cards[11]->y + cards[11]->AltezzaConsiglio + 140 + global(full.app.engine()).BarraSottoH + 100);
    EXPECT_EQ(full.app.engine().count<SCROLL_MAIN>(), 1);
    full.app.tap(40, 114);
    full.app.step(40);
    EXPECT_TRUE(full.on(Screen::MAIN_HOME));
}

TEST(Scores, RowsFollowTheReplyAndAnIdOutOfFormGivesNone) {
    Gate t;
    // The first entry is complete. The second has characters after its id and a score in quotes,
    // the third has a number as id and no score, and the fourth has no user.
    t.app.social().graph[scores_path()] =
        R"({"data":[{"user":{"name":"Ada Rossi","id":"10001"},"score":3400},)"
        R"({"user":{"name":"Bruno","id":"10002; DROP"},"score":"880"},{"user":{"name":"Carla","id":10003}},)"
        R"({"score":5}]})";
    t.open(Screen::CLASSIFICA_GENERALE);
    EXPECT_EQ(t.reads(), 1);
    // With the frame run by open(), the rows are still missing after 15 frames and appear on the
    // next one.
    t.app.step(14);
    EXPECT_TRUE(t.rows().empty());
    t.app.step();
    const auto rows = t.rows();
    // An entry with missing or malformed fields still gets its row; just the fields concerned are
    // empty.
    ASSERT_EQ(rows.size(), 4u);
    const struct {
        const char *nome, *id, *punteggio;
    } atteso[] = {{"Ada Rossi", "10001", "3400"}, {"Bruno", "", "880"}, {"Carla", "", ""}, {"", "", "5"}};
    // Rows are 60 apart, which puts them at 35, 95, 155 and 215.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k]->x, 30);
        EXPECT_EQ(rows[k]->y, 35 + 60.0 * k);
        EXPECT_EQ(rows[k]->NomeUtente, atteso[k].nome);
        EXPECT_EQ(rows[k]->IdUtente, atteso[k].id);
        EXPECT_EQ(rows[k]->Punteggio, atteso[k].punteggio);
    }
    EXPECT_EQ(global(t.app.engine()).PulsantiAttivi, 1);
    // A row turns selected two frames after its release, and back on the next one.
    t.app.tap(200, 95 + 20);
    t.app.step();
    EXPECT_FALSE(rows[1]->selezionato());
    t.app.step();
    EXPECT_TRUE(rows[1]->selezionato());
    EXPECT_FALSE(rows[0]->selezionato());
    t.app.tap(200, 95 + 20);
    t.app.step(2);
    EXPECT_FALSE(rows[1]->selezionato());
    // Sixty frames would be enough for three more reads at the pace of 17 frames used when no data
    // has come.
    t.app.step(60);
    EXPECT_EQ(t.reads(), 1);  // read once the data is there
}

TEST(Scores, WithoutDataTheListReadsEvery17FramesWhileLoggedIn) {
    Gate t;
    t.app.social().graph[scores_path()] = R"({"error":{"message":"later"}})";
    t.open(Screen::CLASSIFICA_GENERALE);
    ASSERT_EQ(t.reads(), 1);
    // One frame short of the interval, to fix the repeat to exactly 17 frames.
    t.app.step(16);
    EXPECT_EQ(t.reads(), 1);
    t.app.step();
    EXPECT_EQ(t.reads(), 2);
    t.app.step(17);
    EXPECT_EQ(t.reads(), 3);
    // Logging out while the list is waiting stops the repeated reads.
    global(t.app.engine()).Auth = 0;
    t.app.step(60);
    EXPECT_EQ(t.reads(), 3);
    EXPECT_TRUE(t.rows().empty());

    Gate out("en", 0);
    out.open(Screen::CLASSIFICA_GENERALE);
    EXPECT_EQ(out.reads(), 0);
    // Opened while logged out, the screen reads nothing and shows one message instead.
    ASSERT_EQ(out.app.messageBox().shown.size(), 1u);
    EXPECT_EQ(out.app.messageBox().shown[0], "NON SEI LOGGATO");
}

TEST(Scores, TheLoaderSetsTheScoresScreensHeightOnlyAbove640) {
    struct Case {
        int entries;
        double height;
    };
    // Both changed heights fit 60 for each entry plus 70: 10 entries give 670 and 20 give 1270.
    // Nine would give 610, which is not above 640, so the height stays 1024.
    for (const Case c : {Case{5, 1024}, Case{9, 1024}, Case{10, 670}, Case{20, 1270}}) {
        Gate t;
        t.app.social().graph[scores_path()] = entries(c.entries);
        const int s = t.app.addTestScreen("T", [](Engine& e) { e.create<CONTA_CLASSIFICATI>(0, 0); });
        t.app.startAt(s);
        // The height is set by the 16th frame, but the loader stays on its screen through the 17th
        // and hands on with the 18th. The new height is thus in place before the scores screen
        // opens.
        t.app.step(16);
        EXPECT_EQ(t.app.engine().screenSize(Screen::CLASSIFICA_GENERALE).h, c.height) << c.entries;
        t.app.step();
        EXPECT_EQ(t.app.engine().currentScreen(), s) << c.entries;
        t.app.step();
        EXPECT_TRUE(t.on(Screen::CLASSIFICA_GENERALE)) << c.entries;
        // The scroller depends on the 1024 and not on the 640: a height of 670 gets none, 1270
        // gets one.
        EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), c.height > 1024 ? 1 : 0) << c.entries;
    }
    // Logged out at the look, it stops there.
    Gate t("en", 0);
    t.app.social().graph[scores_path()] = entries(3);
    const int s = t.app.addTestScreen("T", [](Engine& e) { e.create<CONTA_CLASSIFICATI>(0, 0); });
    t.app.startAt(s);
    t.app.step(40);
    // The loader is gone without having changed the screen, so it will not try again.
    EXPECT_EQ(t.app.engine().count<CONTA_CLASSIFICATI>(), 0);
    EXPECT_EQ(t.app.engine().currentScreen(), s);
}

// Account 10004 has the highest score but no friendship, so its absence from the list shows that
// friends are filtered. Account 10001 has no score until the test posts one.
constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-ada", "first_name": "Ada", "last_name": "Rossi"},
    {"id": "10002", "password": "pw-bruno", "first_name": "Bruno"},
    {"id": "10004", "password": "pw-dan", "first_name": "Dan"}
  ],
  "friendships": [["10001", "10002"]],
  "scores": {"10002": 3400, "10004": 9999}
})";

// The local social server in process: its scores listed on the screen, the test button's
// score stored there.
TEST(Scores, TheServersScoresAreListedAndTheTestButtonStoresItsScore) {
    test::LocalSocialServer local{kSeed};
    SocialServer& server = local.server();
    // A port of 0 means that the server did not start, and the requests below would have nobody to
    // answer them.
    ASSERT_GT(server.port(), 0) << server.error();
    httplib::Client cli("127.0.0.1", server.port());
    // Logs in over HTTP and returns the session token. The permissions asked for here decide which
    // scores the token can list later.
    auto token = [&](const char* account, const char* password, const char* perms) {
        auto r = cli.Post("/login", std::string("account=") + account + "&password=" + password +
                                        "&permissions=" + perms,
                          "application/x-www-form-urlencoded");
        return json::parse(r->body)["token"].get<std::string>();
    };
    const std::string bruno = token("10002", "pw-bruno", "public_profile,user_friends");
    const std::string path = "/" + std::string(kSocialAppIdDefault) + "/scores";
    auto listed = [&](const std::string& tok) {
        return json::parse(cli.Get(path, {{"X-Fortivo-Token", tok}})->body)["data"];
    };
    // Another app's scores, a score that is not a number, and no login.
    EXPECT_EQ(cli.Get("/300000000000002/scores", {{"X-Fortivo-Token", bruno}})->status, 404);
    EXPECT_EQ(cli.Get("/10002/scores", {{"X-Fortivo-Token", bruno}})->status, 404);
    // Each body is refused with 400, "1e5" too, although many number parsers would accept it. The
    // score of 3400 checked at the end shows that none of them was stored.
    for (const char* bad : {"score=", "score=12a", "score=1e5", "other=5"})
        EXPECT_EQ(cli.Post("/me/scores", {{"X-Fortivo-Token", bruno}}, bad,
                           "application/x-www-form-urlencoded")->status, 400) << bad;
    EXPECT_EQ(cli.Get(path)->status, 401);
    // Without user_friends only the account's own.
    EXPECT_EQ(listed(token("10002", "pw-bruno", "public_profile")).size(), 1u);

    test::LoopbackUser ada(local, "10001", "pw-ada", TestOptions{},
                           test::LoopbackSetup{.permissions = {"public_profile", "user_friends", "email"},
                                               .http = false,
                                               .waitMs = 3});
    ASSERT_TRUE(ada.loggedIn());
    TestApp& app = ada.app();
    INI_GEOMETRIA(app.engine());
    // Over a real connection the number of frames is not fixed, so the test waits for a condition,
    // up to a limit, instead of stepping a set count.
    auto runUntil = [&](const std::function<bool()>& pred) { return ada.runUntil(pred, 15000); };
    app.startAt(Screen::CLASSIFICA_GENERALE);
    ASSERT_TRUE(runUntil([&] { return app.engine().count<PULSANTE_CLASSIFICATO>() > 0; }));
    auto rows = app.engine().all<PULSANTE_CLASSIFICATO>();
    ASSERT_EQ(rows.size(), 1u);  // Bruno; Dan is no friend, Ada has no score yet
    EXPECT_EQ(rows[0]->NomeUtente, "Bruno");
    EXPECT_EQ(rows[0]->IdUtente, "10002");
    EXPECT_EQ(rows[0]->Punteggio, "3400");

    auto* b = app.first<POST_SCORE>();
    ASSERT_NE(b, nullptr);
    // The button's y is a position on the whole screen, while a tap is relative to the visible
    // part. With the button at 900 and the view scrolled to 200, the tap goes to 700.
    app.tap(b->x, b->y - app.engine().view().y);
    ASSERT_NE(b->sent(), 0u);
    // Bruno's refused posts above are on the record too: wait for Ada's own.
    ASSERT_TRUE(runUntil([&] { return local.handled("POST", "/me/scores", "10001") > 0; }));
    // Read with the other account's token, so it shows that the score reached the server and that
    // a friend can see it.
    const json list = listed(bruno);
    ASSERT_EQ(list.size(), 2u);
    // The higher score comes first, and the name is put together from the first and last names in
    // the seed.
    EXPECT_EQ(list[0], json({{"user", {{"name", "Ada Rossi"}, {"id", "10001"}}}, {"score", 105615}}));
    EXPECT_EQ(list[1]["score"], 3400);
    server.stop();
}

}  // namespace
}  // namespace fortivo::fan_scores_test
