#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/curl_http.hpp"
#include "platform/ini_file.hpp"
#include "platform/social_client.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "social/INVITA_AMICI.hpp"
#include "social/SCEGLI_AMICI.hpp"
#include "social/social_server.hpp"
#include "support/loopback_social.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using json = nlohmann::json;
using std::chrono::steady_clock;

// Ada (10001) and her friends 10002, 10003, ...; every account uses the app. Her contacts
// 30001, ... do not use it: the invite dialog invites them.
std::string seed(int friends, int contacts = 0) {
    json accounts = json::array({{{"id", "10001"}, {"password", "pw-ada"}, {"first_name", "Ada"}}});
    json friendships = json::array();
    for (int i = 0; i < friends; ++i) {
        const std::string id = std::to_string(10002 + i);
        accounts.push_back({{"id", id}, {"password", "pw-" + id}, {"first_name", "Friend " + id}});
        friendships.push_back({"10001", id});
    }
    json invitable = json::array();
    for (int i = 0; i < contacts; ++i)
        invitable.push_back({{"id", std::to_string(30001 + i)}, {"name", "Contact " + std::to_string(i)}});
    return json({{"accounts", accounts}, {"friendships", friendships}, {"contacts", {{"10001", invitable}}}})
        .dump();
}

// The app on a phone or the desktop, talking to the local social server in process through
// the social layer; it logs in on the way into the screen, as a user would.
class ChooseCoaches : public ::testing::Test {
protected:
    void serve(int friends, int contacts = 0) {
        local_.emplace(seed(friends, contacts));
        server_ = &local_->server();
        ASSERT_GT(server_->port(), 0) << server_->error();
    }
    void open(Screen s, SystemProfile system = SystemProfile::Desktop) {
        test::TestOptions o;
        o.system = system;
        o.assetPictures = true;
        if (system != SystemProfile::Desktop) o.display = {1080, 2340};
        user_.emplace(*local_, "10001", "pw-ada", o,
                      test::LoopbackSetup{.loggedIn = false, .http = false, .waitMs = 3});
        app_ = &user_->app();
        INI_GEOMETRIA(app_->engine());
        g().BarraSottoH = system == SystemProfile::Desktop ? 90 : 0;  // as the start-up screen sets it
        g().GlobalLingua = "en";
        g().StanzaPrecedente = number_of(Screen::MAIN_HOME);
        app_->services().analytics->start("test");
        app_->startAt(s);
    }
    ShellGlobals& g() { return global(app_->engine()); }
    void frame() { user_->frame(); }
    void frames(int n) { user_->frames(n); }
    bool runUntil(const std::function<bool()>& pred, int ms = 20000) { return user_->runUntil(pred, ms); }
    bool on(Screen s) { return app_->engine().currentScreen() == number_of(s); }
    std::vector<PULSANTE_SCELGO*> rows() { return app_->engine().all<PULSANTE_SCELGO>(); }
    bool loaded() {
        for (const auto& l : app_->log().lines())
            if (l == "Amici Caricati") return true;
        return false;
    }
    // Logs in through the loader and waits for the rows.
    void chooseWith(int friends) {
        serve(friends);
        open(Screen::SCEGLI_AMICI_LOAD);
        ASSERT_TRUE(runUntil([&] { return on(Screen::SCEGLI_AMICI) && loaded(); }));
        frames(2);
    }
    int count(const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& r : server_->requests()) n += r.method == method && r.path == path;
        return n;
    }
    int dialogs() {
        int n = 0;
        for (const auto& l : app_->log().lines()) n += l.find("APP REQUESTS DIALOG") != std::string::npos;
        return n;
    }
    void pressInvite() {
        app_->press(g().Larghezza * 3 / 4, 1024 - g().BarraSottoH - 40);
        app_->release(g().Larghezza * 3 / 4, 1024 - g().BarraSottoH - 40);
    }
    // A friend's received requests, read with the friend's own login.
    json inbox(const std::string& id) {
        httplib::Client cli("127.0.0.1", server_->port());
        auto login = cli.Post("/login", "account=" + id + "&password=pw-" + id + "&permissions=public_profile",
                              "application/x-www-form-urlencoded");
        const std::string tok = json::parse(login->body)["token"];
        return json::parse(cli.Get("/me/apprequests", {{"X-Fortivo-Token", tok}})->body)["data"];
    }
    std::string savedSelection() {
        return IniFile(app_->dataDir() / g().File_Ini_Lista_Amici_Selezionati).readString("Lists", "0", "");
    }

    std::optional<test::LocalSocialServer> local_;
    SocialServer* server_ = nullptr;
    std::optional<test::LoopbackUser> user_;
    test::TestApp* app_ = nullptr;
};

TEST_F(ChooseCoaches, TwentyFriendsGrowTheScreenOnceAndTheLastRowToggles) {
    chooseWith(20);
    // Logged in on the way: the login came back to the loader, which opened the list.
    EXPECT_EQ(g().Auth, 1);
    EXPECT_EQ(g().RoomRitorno, number_of(Screen::SCEGLI_AMICI_LOAD));
    ASSERT_EQ(rows().size(), 20u);
    const double h = LISTA_AMICI::altezza(app_->engine(), 20);
    EXPECT_GT(h, 1024);
    EXPECT_EQ(app_->engine().current().height, h);
    // Two builds, each reading the friends: the first grew the screen and restarted it.
    EXPECT_EQ(count("GET", "/me/friends"), 2);
    EXPECT_EQ(app_->engine().count<SCROLL_MAIN>(), 1);
    int caricati = 0;
    for (const auto& l : app_->log().lines()) caricati += l == "Amici Caricati";
    EXPECT_EQ(caricati, 1);
    const PULSANTE_SCELGO* first = rows().front();
    EXPECT_EQ(first->y, 79 + g().HeaderH + 360);
    EXPECT_EQ(rows()[1]->y - first->y, 59);

    // Under the bottom bar, out of the rows' tap zone: a tap there does nothing.
    PULSANTE_SCELGO* sotto = nullptr;
    for (auto* r : rows())
        if (!sotto && r->y > 1024 - 100 - g().BarraSottoH) sotto = r;
    ASSERT_NE(sotto, nullptr);
    app_->tap(sotto->x, sotto->y);
    frame();
    EXPECT_EQ(sotto->Selezionato, 0);
    EXPECT_TRUE(g().ListaAmiciSelezionati.empty());

    PULSANTE_SCELGO* last = rows().back();
    EXPECT_EQ(last->AmicoCliccato, "10021");
    for (int i = 0; i < 4; ++i) {
        app_->drag(200, 800, 200, 300, 10);
        frames(40);
    }
    const double top = app_->engine().view().y;
    EXPECT_EQ(top, h - 1024);
    const double sy = last->y - top;
    EXPECT_LT(sy, 1024 - 100 - g().BarraSottoH);
    app_->tap(last->x, sy);
    EXPECT_EQ(last->Selezionato, 1);
    EXPECT_EQ(g().ListaAmiciSelezionati, TextList{"10021"});
    EXPECT_EQ(g().ListaAmiciDaInvitare, "10021,");
    EXPECT_EQ(savedSelection(), list_write({"10021"}));
    app_->tap(last->x, sy);
    frame();
    EXPECT_EQ(last->Selezionato, 0);
    EXPECT_TRUE(g().ListaAmiciSelezionati.empty());
    EXPECT_EQ(g().ListaAmiciDaInvitare, "");
}

TEST_F(ChooseCoaches, InvitePressedTwiceSendsOneRequestToEverySelectedFriend) {
    chooseWith(3);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(app_->engine().count<SCROLL_MAIN>(), 0);
    EXPECT_EQ(app_->engine().current().height, 1024);
    // Selected in an earlier visit and no longer a friend: it stays selected, with no row.
    g().ListaAmiciSelezionati = {"10099"};
    app_->tap(rows()[2]->x, rows()[2]->y);
    app_->tap(rows()[0]->x, rows()[0]->y);
    frame();
    EXPECT_EQ(g().ListaAmiciDaInvitare, "10099,10004,10002,");
    // The second press within five frames starts the wait again: one dialog, five frames later.
    pressInvite();
    frame();
    pressInvite();
    frames(3);
    EXPECT_EQ(dialogs(), 0);
    frame();
    EXPECT_EQ(dialogs(), 1);
    ASSERT_TRUE(runUntil([&] { return count("POST", "/apprequests") > 0; }));
    frames(30);
    EXPECT_EQ(count("POST", "/apprequests"), 1);
    EXPECT_TRUE(app_->messageBox().shown.empty());
    for (const char* friendId : {"10004", "10002"}) {
        const json got = inbox(friendId);
        ASSERT_EQ(got.size(), 1u) << friendId;
        EXPECT_EQ(got[0]["data"], "vuoi");
        EXPECT_EQ(got[0]["from"]["id"], "10001");
        EXPECT_EQ(got[0]["message"], "Help me get in shape, becomes my SocialCoach!");
    }
    EXPECT_TRUE(inbox("10003").empty());
    for (const auto& r : server_->requests())
        if (r.path == "/apprequests") {
            EXPECT_EQ(r.refused, "10099,");  // the server turns the ex-friend away
        }
    // Sending keeps the selection.
    EXPECT_EQ(g().ListaAmiciSelezionati, (TextList{"10099", "10004", "10002"}));
}

TEST_F(ChooseCoaches, AnEmptySelectionShowsTheMessageAndSendsNothing) {
    chooseWith(2);
    pressInvite();
    frames(10);
    EXPECT_EQ(app_->messageBox().shown,
              std::vector<std::string>{"You have not selected any friends!"});
    EXPECT_EQ(dialogs(), 0);
    frames(20);
    EXPECT_EQ(count("POST", "/apprequests"), 0);
    // CLOSE acts on the press too, with the pink ripple to the previous screen.
    app_->press(g().Larghezza / 4, 1024 - g().BarraSottoH - 40);
    ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }, 5000));
}

TEST_F(ChooseCoaches, LoggedOutNothingIsReadAndInviteDoesNothing) {
    chooseWith(2);
    g().Auth = 0;
    app_->engine().rebuildScreen();
    frames(60);
    EXPECT_EQ(count("GET", "/me/friends"), 2);  // the read of the new build is not looked at again
    EXPECT_TRUE(rows().empty());
    g().ListaAmiciSelezionati = {"10002"};
    pressInvite();
    frames(10);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_TRUE(app_->messageBox().shown.empty());
}

// Logged out, the invite screen logs in and comes back; the server's dialog invites Ada's three
// contacts.
TEST_F(ChooseCoaches, ThreeInvitedSendOneEventAndOneMessageThenTheSocialScreen) {
    serve(1, 3);
    open(Screen::INVITA_AMICI, SystemProfile::Android);
    ASSERT_TRUE(runUntil([&] { return app_->engine().dialogShown(); }));
    EXPECT_TRUE(on(Screen::INVITA_AMICI));
    ASSERT_TRUE(app_->answerDialog(true));
    ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_SOCIAL); }));
    frames(5);
    EXPECT_EQ(g().Auth, 1);
    EXPECT_EQ(app_->messageBox().shown, std::vector<std::string>{"Invitations sent!"});
    const std::string log = app_->readFile("analytics.log");
    auto times = [&](const std::string& line) {
        int n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(times("EVENT STRATEGICI >>> Amici_Invitati >>> none >>> 3\n"), 1);
    EXPECT_EQ(times("Amici_Invitati"), 1);
    // Once before the login and once on the way back: every build counts.
    EXPECT_EQ(times("EVENT STRATEGICI >>> INVITA >>> none >>> 1\n"), 2);
    EXPECT_EQ(count("POST", "/me/invites"), 1);
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

// The invite dialog on the test network, which answers it as a test sets.
struct Invite {
    test::TestApp app{test::TestOptions{.system = SystemProfile::Android, .startApp = false,
                                        .display = {1080, 2340}, .assetPictures = true}};
    explicit Invite(std::vector<std::string> invited) {
        INI_GEOMETRIA(app.engine());
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = "en";
        g.Auth = 1;
        app.social().setStatus("AUTHORISED");
        app.social().inviteRecipients = std::move(invited);
        app.social().graph["me/friends"] = R"({"data": [{"name": "Bruno", "id": "10002"}]})";
        app.services().analytics->start("test");
    }
    int events(const std::string& line) {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }
    int dialogs() {
        int n = 0;
        for (const auto& c : app.social().calls) n += c.what == "invite";
        return n;
    }
    bool on(Screen s) { return app.engine().currentScreen() == number_of(s); }
};

TEST(InviteFriends, AClosedDialogLeavesThePlatesWhichOpenItAgainOrClose) {
    Invite w({});
    w.app.startAt(Screen::INVITA_AMICI);
    w.app.step(30);
    EXPECT_TRUE(w.on(Screen::INVITA_AMICI));
    EXPECT_EQ(w.dialogs(), 1);
    EXPECT_TRUE(w.app.messageBox().shown.empty());
    INVITA_AMICI* s = w.app.first<INVITA_AMICI>();
    ASSERT_NE(s, nullptr);
    // A press lights its plate, which fades by 0.2 a frame; the release restarts the screen.
    w.app.press(20, 300);
    EXPECT_NEAR(s->plateAlpha(0), 0.4, 1e-9);  // lit at 0.6 in the press, faded in its step
    EXPECT_EQ(s->plateAlpha(1), 0);
    w.app.release(20, 300);
    w.app.step(3);
    EXPECT_TRUE(w.on(Screen::INVITA_AMICI));
    EXPECT_EQ(w.dialogs(), 2);
    EXPECT_EQ(w.events("EVENT STRATEGICI >>> INVITA >>> none >>> 1\n"), 2);
    EXPECT_EQ(w.events("SCREEN ROOM_INVITA_AMICI\n"), 2);
    // Only y counts: the second plate closes wherever the finger is across.
    w.app.tap(460, 900);
    w.app.step(2);
    EXPECT_TRUE(w.on(Screen::MAIN_SOCIAL));
    EXPECT_EQ(w.events("Amici_Invitati"), 0);
}

TEST(InviteFriends, ThePlusOfTheChoiceScreenInvitesWithoutMessageOrEvent) {
    Invite w({"10002", "10003", "10004"});
    w.app.startAt(Screen::SCEGLI_AMICI);
    w.app.step(40);
    ASSERT_EQ(w.app.engine().all<PULSANTE_SCELGO>().size(), 1u);
    const ShellGlobals& g = global(w.app.engine());
    w.app.tap(g.Larghezza - 44, 79 + g.HeaderH + 250 - 60);
    w.app.step(10);
    EXPECT_EQ(w.dialogs(), 1);
    EXPECT_TRUE(w.on(Screen::SCEGLI_AMICI));
    EXPECT_TRUE(w.app.messageBox().shown.empty());
    EXPECT_EQ(w.events("Amici_Invitati"), 0);
}

}  // namespace
}  // namespace fortivo
