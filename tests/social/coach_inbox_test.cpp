#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "social/RICHIESTE.hpp"
#include "social/RICHIESTE_LOAD.hpp"
#include "social/request_actions.hpp"
#include "support/loopback_social.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::coach_inbox_test {
namespace {

using json = nlohmann::json;

// Ada uses the app; Bruno and Carla are her friends.
constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-a", "first_name": "Ada", "last_name": "Rossi"},
    {"id": "10002", "password": "pw-b", "first_name": "Bruno", "last_name": "Conti"},
    {"id": "10003", "password": "pw-c", "first_name": "Carla"}
  ],
  "friendships": [["10001", "10002"], ["10001", "10003"]]
})";

struct Inbox : ::testing::Test {
    test::LocalSocialServer server{kSeed};
    test::LoopbackUser ada{server, "10001", "pw-a"};
    std::string adaToken = server.token("10001", "pw-a");
    std::string bruno = server.token("10002", "pw-b");

    ShellGlobals& g() { return global(ada.engine()); }
    bool on(Screen s) { return ada.engine().onScreen(s); }
    json received(const std::string& token) { return json::parse(server.inbox(token)); }
    // A screen entered from home, as the start step leaves it.
    void open(Screen s) {
        g().StanzaPrecedente = number_of(Screen::MAIN_HOME);
        ada.engine().gotoScreen(s);
        ada.frame();
    }
    template <class T>
    T* waitFor() {
        ada.runUntil([&] { return ada.app().first<T>() != nullptr; });
        return ada.app().first<T>();
    }
    // A tap at x on an action band's middle line, in screen units.
    void tapBand(const ActionBand& b, double x) {
        ada.app().tap(x, b.y + 30 - ada.engine().view().y);
        ada.frame();
    }
    void tapButton(ActionBand& b, int k) { tapBand(b, (b.tasti()[k].x1 + b.tasti()[k].x2) / 2); }
};

// The loader sizes the inbox for its cards and gives back a height grown earlier; with no
// request it says so, stays, and leaves on any release.
TEST_F(Inbox, TheLoaderSizesTheInboxOrSaysThereIsNothing) {
    for (int i = 0; i < 4; ++i) ASSERT_EQ(server.send(bruno, "10001", "vuoi"), 200);
    struct Case {
        std::size_t cards;
        double height;
    };
    for (const Case c : {Case{4, 1216}, Case{3, 1024}}) {
        while (received(adaToken).size() > c.cards)
            ASSERT_EQ(server.remove(adaToken, received(adaToken)[0]["id"]), 200);
        open(Screen::RICHIESTE_LOAD);
        ASSERT_TRUE(ada.runUntil([&] { return on(Screen::RICHIESTE); })) << c.cards;
        EXPECT_EQ(ada.engine().screenSize(Screen::RICHIESTE).h, c.height);
        EXPECT_EQ(ada.engine().exists<SCROLL_MAIN>(), c.height > 1024);
        ASSERT_TRUE(ada.runUntil(
            [&] { return ada.engine().count<POP_RICHIESTA>() == static_cast<int>(c.cards); }));
        const auto cards = ada.engine().all<POP_RICHIESTA>();
        for (std::size_t k = 0; k < c.cards; ++k) EXPECT_EQ(cards[k]->y, 79 + 229.0 * k);
    }
    for (const auto& r : received(adaToken)) ASSERT_EQ(server.remove(adaToken, r["id"]), 200);
    open(Screen::RICHIESTE_LOAD);
    MAIL* mail = waitFor<MAIL>();
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(ada.runUntil([&] { return mail->controllando == 0; }));
    ada.frame();
    EXPECT_TRUE(ada.app().canvas().drewText("No Messages!"));
    ada.frames(40);
    EXPECT_TRUE(on(Screen::RICHIESTE_LOAD));
    ada.app().tap(100, 700);
    ada.frame();
    EXPECT_TRUE(on(Screen::MAIN_HOME));
}

// While the check waits for the server, SKIP, the close button and the back key leave.
TEST_F(Inbox, TheLoaderCanBeLeftWhileItChecks) {
    server.server().setDelayMs(3000);
    enum class Way { Skip, Close, Back };
    for (Way w : {Way::Skip, Way::Close, Way::Back}) {
        open(Screen::RICHIESTE_LOAD);
        ada.frames(20);
        ASSERT_TRUE(on(Screen::RICHIESTE_LOAD));
        ASSERT_EQ(ada.app().first<MAIL>()->controllando, 1);
        const ShellGlobals& gl = g();
        if (w == Way::Skip) ada.app().tap(gl.Larghezza / 2, gl.Altezza - gl.BarraSottoH - 50);
        if (w == Way::Close) ada.app().tap(gl.Larghezza / 2 + gl.GlobalMezzoOverlay - 5, 45);
        if (w == Way::Back) ada.app().back();
        ada.frame();
        EXPECT_TRUE(on(Screen::MAIN_HOME)) << static_cast<int>(w);
    }
}

// A rating card: taps beside the buttons do nothing; 1 then 3 within 10 frames sends one
// "tre"; the DELETE carries the request's id and the request is gone.
TEST_F(Inbox, ARatingAnswersOnceWithTheLastTap) {
    ASSERT_EQ(server.send(bruno, "10001", "valuta", "From 1 to 3?"), 200);
    const std::string id = received(adaToken)[0]["id"];
    open(Screen::RICHIESTE);
    VALUTA* v = waitFor<VALUTA>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->RichiestaId, id);
    EXPECT_EQ(v->y, 79 + 170);
    const auto& b = v->tasti();
    ASSERT_EQ(b.size(), 3u);
    for (double x : {7.0, (b[0].x2 + b[1].x1) / 2, (b[1].x2 + b[2].x1) / 2, 570.0}) {
        tapBand(*v, x);
        ada.frames(12);
        ASSERT_NE(ada.app().first<VALUTA>(), nullptr) << x;
        EXPECT_EQ(server.handled("DELETE", "/" + id, "10001"), 0) << x;
    }
    tapButton(*v, 0);
    ada.frames(3);
    tapButton(*v, 2);
    ASSERT_TRUE(ada.runUntil([&] { return ada.app().first<LETTO>() != nullptr; }));
    EXPECT_EQ(ada.app().first<VALUTA>(), nullptr);
    EXPECT_EQ(ada.app().first<LETTO>()->y, 79 + 17);
    ASSERT_TRUE(ada.runUntil([&] { return received(bruno).size() == 1; }));
    ada.frames(20);
    const json answer = received(bruno);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0]["data"], "tre");
    EXPECT_EQ(answer[0]["from"]["id"], "10001");
    EXPECT_EQ(answer[0]["message"], "Congratulations you have gained 3 UP points, great job!");
    EXPECT_EQ(server.handled("DELETE", "/" + id, "10001"), 1);
    EXPECT_EQ(server.handled("POST", "/apprequests", "10001"), 1);
    EXPECT_TRUE(received(adaToken).empty());
}

// Each tag's card: what a tap on its band does to the lists, the points and the answers.
TEST_F(Inbox, EachCardDoesItsTagsWork) {
    g().ListaCoach = {"10003"};
    ASSERT_EQ(server.send(bruno, "10001", "accettato"), 200);  // a new coach
    ASSERT_EQ(server.send(server.token("10003", "pw-c"), "10001", "accettato"), 200);  // known
    ASSERT_EQ(server.send(bruno, "10001", "due"), 200);
    ASSERT_EQ(server.send(bruno, "10001", "ZZZ"), 200);  // unknown tag: Accept / Reject
    open(Screen::RICHIESTE_LOAD);
    ASSERT_TRUE(ada.runUntil([&] { return on(Screen::RICHIESTE); }));
    ASSERT_TRUE(ada.runUntil([&] {
        return ada.engine().count<ACCETTATO>() == 2 && ada.app().first<PUNTI>() &&
               ada.app().first<VUOI>();
    }));
    auto confirm = ada.engine().all<ACCETTATO>();
    tapBand(*confirm[0], 400);
    tapBand(*confirm[1], 400);
    EXPECT_EQ(g().ListaCoach, (TextList{"10003", "10002"}));
    const auto& shown = ada.app().messageBox().shown;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "COACH ADDED");
    EXPECT_EQ(shown.back(), "COACH ALREADY IN THE DATABASE");
    PUNTI* p = ada.app().first<PUNTI>();
    EXPECT_EQ(p->Punti, 2);
    tapBand(*p, 400);
    EXPECT_EQ(g().PuntiUP, 2);
    IniFile ini(ada.app().dataDir() / g().IniPrincipale);
    EXPECT_EQ(ini.readReal("InfoBase", "PuntiUP", 0), 2);
    // The last card lies under the CLOSE band until the inbox is scrolled.
    VUOI* vuoi = ada.app().first<VUOI>();
    ada.app().drag(200, 800, 200, 500, 8);
    ada.frames(40);
    ASSERT_GT(ada.engine().view().y, 100);
    tapButton(*vuoi, 0);  // Accept
    ASSERT_TRUE(ada.runUntil([&] { return received(bruno).size() == 1; }));
    EXPECT_EQ(received(bruno)[0]["data"], "accettato");
    EXPECT_EQ(received(bruno)[0]["message"], "I gladly accept to be your SocialCoach!");
    ASSERT_TRUE(ada.runUntil([&] { return received(adaToken).empty(); }));
    EXPECT_EQ(ada.engine().count<LETTO>(), 4);
}

// Logged out: the loader hands over to the login; the inbox says so, on creation or at the
// check after its read, and shows no card.
// The CLOSE band and its button are opaque, in the colours they have over the screen's white:
// a card scrolled under them never shows through.
TEST(InboxBar, TheCloseBandAndButtonHideTheCardsUnderThem) {
    for (SystemProfile sys : {SystemProfile::Desktop, SystemProfile::Android}) {
        test::TestApp app(test::TestOptions{.system = sys, .startApp = false, .display = {1080, 2340}});
        app.startAt(Screen::RICHIESTE);
        app.step(2);
        const ShellGlobals& g = global(app.engine());
        const double fondo = g.Altezza - g.BarraSottoH;
        const Color banda{51, 51, 51};
        bool bandaOpaca = false, tastoOpaco = false;
        for (const auto& c : app.canvas().find("rect")) {
            if (c.y == fondo - 100 && c.y2 == fondo) bandaOpaca = c.alpha == 1 && c.color == banda;
            if (c.y == fondo - 80 && c.y2 == fondo - 20)
                tastoOpaco = c.alpha == 1 && c.color == tinta_su(ColoreRosaChiudi, 0.8, banda);
        }
        EXPECT_TRUE(bandaOpaca) << static_cast<int>(sys);
        EXPECT_TRUE(tastoOpaco) << static_cast<int>(sys);
    }
}

TEST_F(Inbox, WithoutALoginNothingIsRead) {
    ASSERT_EQ(server.send(bruno, "10001", "vuoi"), 200);
    g().Auth = 0;
    open(Screen::RICHIESTE_LOAD);
    EXPECT_TRUE(on(Screen::CONNETTI_FACEBOOK));
    EXPECT_EQ(g().RoomRitorno, number_of(Screen::RICHIESTE_LOAD));
    open(Screen::RICHIESTE);
    ada.frames(40);
    EXPECT_EQ(ada.app().messageBox().shown, std::vector<std::string>{"No Connection"});
    EXPECT_EQ(server.handled("GET", "/me/apprequests", "10001"), 0);
    g().Auth = 1;
    open(Screen::RICHIESTE);
    ada.frames(6);
    g().Auth = 0;  // after the read, before its check
    ada.frames(60);
    EXPECT_EQ(ada.app().messageBox().shown.back(), "NOT LOGGED IN");
    EXPECT_EQ(ada.engine().count<POP_RICHIESTA>(), 0);
    EXPECT_EQ(server.handled("GET", "/me/apprequests", "10001"), 1);
}

}  // namespace
}  // namespace fortivo::coach_inbox_test
