/*
 * Runs the app's Facebook login screen against a local social server in the same process and
 * follows it to the home screen or to the problems prompt. Each test sets the server's behaviour,
 * starts the app, then advances it one frame at a time until a condition holds, and the frame
 * counter turns the screen's waits into exact numbers. Faults meant for the profile read are
 * switched on after authorisation, so that the login itself still succeeds. The last test skips
 * the app and asks the server directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "platform/curl_http.hpp"
#include "platform/ini_file.hpp"
#include "platform/social_client.hpp"
#include "shell/globals.hpp"
#include "social/CONNETTI_FACEBOOK.hpp"
#include "social/social_server.hpp"
#include "support/loopback_social.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using std::chrono::steady_clock;

constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-ada", "email": "ada@example.org", "first_name": "Ada",
     "last_name": "Rossi", "gender": "female", "hometown": "Verona", "birthday": "04/12/1990",
     "location": "Milano"},
    {"id": "10002", "password": "pw-bruno", "first_name": "Bruno", "gender": "male"}
  ],
  "friendships": [["10001", "10002"]]
})";

// The local social server in process, and the app talking to it through the social layer.
class SocialLoopback : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server_->port(), 0) << server_->error(); }

    // May be called several times in one test: emplace destroys the previous user and its app
    // first, so app_ must be set again, and the frame count starts over. The server and its record
    // carry on.
    void runApp(const std::string& account = "10001", const std::string& password = "pw-ada") {
        user_.emplace(local_, account, password, test::TestOptions{},
                      test::LoopbackSetup{.loggedIn = false, .http = false, .waitMs = 3});
        app_ = &user_->app();
        // The screen the login returns to on success; set before the login screen starts.
        global(app_->engine()).RoomRitorno = number_of(Screen::MAIN_HOME);
        app_->engine().start(number_of(Screen::CONNETTI_FACEBOOK));
        frame_ = 0;
    }
    // One frame, then a short wait for the layer's replies.
    void frame() {
        user_->frame();
        ++frame_;
    }
    // Stops on the first frame after which the condition holds, so frame_ then names that exact
    // frame. At least one frame runs before the first check, and the limit is wall time, not
    // frames.
    bool runUntil(const std::function<bool()>& pred, int ms = 20000) {
        const auto end = steady_clock::now() + std::chrono::milliseconds(ms);
        while (steady_clock::now() < end) {
            frame();
            if (pred()) return true;
        }
        return false;
    }
    bool on(Screen s) { return app_->engine().currentScreen() == number_of(s); }
    // Counts since the server started, not since the last runApp, so a test that runs the app
    // repeatedly has to take differences.
    int logins() {
        int n = 0;
        for (const auto& r : server_->requests()) n += r.path == "/login";
        return n;
    }
    // Reads the file on disk, not the app's memory. "unwritten" means the key was not stored at
    // all, as opposed to the "NOONE" stored for a field the server did not give.
    std::string stored(const char* key) {
        return IniFile(app_->dataDir() / "Data_1.ini").readString("InfoBase", key, "unwritten");
    }
    CONNETTI_FACEBOOK* screen() { return app_->first<CONNETTI_FACEBOOK>(); }

    test::LocalSocialServer local_{kSeed};
    SocialServer* server_ = &local_.server();
    // Declared after local_ and so destroyed before it: the app is gone before its server.
    std::optional<test::LoopbackUser> user_;
    test::TestApp* app_ = nullptr;
    int frame_ = 0;
};

TEST_F(SocialLoopback, AuthorisedLoginStoresTheProfileAndReturns) {
    runApp();
    ASSERT_TRUE(runUntil([&] { return global(app_->engine()).Auth == 1; }));
    const int authorised = frame_;
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->profileRequest() != 0; }));
    // The screen waits ten frames between being authorised and asking for the profile.
    EXPECT_EQ(frame_ - authorised, 10);
    const int asked = frame_;
    ASSERT_TRUE(runUntil([&] { return global(app_->engine()).DatiUserLocal == 1; }));
    // The screen looks for the reply on frames asked + 1, + 31, + 61 and so on. The reply's
    // arrival varies, so only the rhythm is checked: stored at asked + 31 gives 30 % 30 = 0.
    EXPECT_EQ((frame_ - asked - 1) % 30, 0);  // stored on the look after the reply
    const int storedAt = frame_;
    ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }));
    EXPECT_EQ(frame_ - storedAt, 30);
    EXPECT_EQ(stored("FACEBOOK_id"), "10001");
    EXPECT_EQ(stored("email"), "ada@example.org");
    EXPECT_EQ(stored("gender"), "female");
    // No permission covers these without the server's option.
    for (const char* k : {"hometown", "birthday", "location"}) EXPECT_EQ(stored(k), "NOONE") << k;
    // The server keeps no secret in its record.
    for (const auto& r : server_->requests()) {
        EXPECT_EQ(r.query.find("pw-ada"), std::string::npos);
        EXPECT_EQ(r.account, "10001");
    }
}

TEST_F(SocialLoopback, GrantedFieldsAreStoredByTheirName) {
    server_->setGrantAllFields(true);
    runApp();
    ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }));
    EXPECT_EQ(stored("hometown"), "Verona");
    EXPECT_EQ(stored("location"), "Milano");
    EXPECT_EQ(stored("birthday"), "04/12/1990");
}

TEST_F(SocialLoopback, RefusedLoginsLeadToTheProblemsPrompt) {
    struct Case {
        const char* outcome;
        const char* password;
        int logins;
    };
    // Idle is the one outcome that makes the app log in again, twelve times in all; the others end
    // after a single login. A wrong password fails even when the set outcome is authorised.
    for (const Case c : {Case{"failed", "pw-ada", 1}, Case{"denied", "pw-ada", 1},
                         Case{"authorised", "wrong", 1}, Case{"idle", "pw-ada", 12}}) {
        ASSERT_TRUE(server_->setLoginOutcome("10001", c.outcome));
        const int before = logins();
        runApp("10001", c.password);
        ASSERT_TRUE(runUntil([&] { return on(Screen::PROBLEMI_FACEBOOK); })) << c.outcome;
        EXPECT_EQ(logins() - before, c.logins) << c.outcome;
        EXPECT_EQ(stored("FACEBOOK_id"), "unwritten") << c.outcome;
        EXPECT_EQ(global(app_->engine()).Auth, 0) << c.outcome;
    }
}

TEST_F(SocialLoopback, PendingLoginKeepsPollingWithoutGivingUp) {
    ASSERT_TRUE(server_->setLoginOutcome("10001", "pending"));
    runApp();
    // 600 frames, well past the 360 after which a lost profile read is given up, so a time limit
    // of that kind on pending logins would show.
    for (int i = 0; i < 30 * 20; ++i) frame();
    EXPECT_TRUE(on(Screen::CONNETTI_FACEBOOK));
    EXPECT_EQ(logins(), 1);
}

TEST_F(SocialLoopback, NoAccountFailsAtOnce) {
    runApp("", "");
    ASSERT_TRUE(runUntil([&] { return on(Screen::PROBLEMI_FACEBOOK); }, 2000));
    // Without an account the screen gives up on its second frame and sends no login to the server.
    EXPECT_EQ(frame_, 2);
    EXPECT_EQ(logins(), 0);
}

TEST_F(SocialLoopback, DroppedProfileReadGivesUpTwelveSecondsAfterTheRequest) {
    runApp();
    ASSERT_TRUE(runUntil([&] { return global(app_->engine()).Auth == 1; }));
    // Falls in the ten frames between authorisation and the profile request, so it is the read
    // that is lost and not the login.
    server_->setDropConnection(true);
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->profileRequest() != 0; }));
    const int asked = frame_;
    ASSERT_TRUE(runUntil([&] { return on(Screen::PROBLEMI_FACEBOOK); }, 30000));
    // 360 frames at 30 a second, counted from the request and not from the login.
    EXPECT_EQ(frame_ - asked, 12 * 30);
    EXPECT_EQ(stored("FACEBOOK_id"), "unwritten");
}

// The screen is left while its read waits on the server: the late reply is dropped.
TEST_F(SocialLoopback, LeavingWhileTheReadIsInFlight) {
    runApp();
    ASSERT_TRUE(runUntil([&] { return global(app_->engine()).Auth == 1; }));
    // Holds the reply back long enough for the screen to be left before it comes.
    server_->setDelayMs(300);
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->profileRequest() != 0; }));
    app_->engine().gotoScreen(Screen::MAIN_HOME);
    // 700 ms of frames outlast the 300 ms delay, so the reply comes in while the home screen is
    // showing and must store nothing.
    const auto end = steady_clock::now() + std::chrono::milliseconds(700);
    while (steady_clock::now() < end) frame();
    EXPECT_TRUE(on(Screen::MAIN_HOME));
    EXPECT_EQ(stored("FACEBOOK_id"), "unwritten");
}

TEST_F(SocialLoopback, EveryRequestButTheLoginNeedsAValidToken) {
    httplib::Client cli("127.0.0.1", server_->port());
    EXPECT_EQ(cli.Get("/me?fields=id")->status, 401);
    EXPECT_EQ(cli.Get("/me?fields=id", {{"X-Fortivo-Token", "abcd"}})->status, 401);
    auto login = cli.Post("/login", "account=10001&password=pw-ada&permissions=public_profile",
                          "application/x-www-form-urlencoded");
    ASSERT_EQ(login->status, 200);
    const auto j = nlohmann::json::parse(login->body);
    const std::string token = j["token"];
    // Fields may have spaces after the commas. The e-mail is asked for without its permission: it
    // is left out and the call still succeeds.
    auto me = cli.Get("/me?fields=id,%20email,%20first_name", {{"X-Fortivo-Token", token}});
    ASSERT_EQ(me->status, 200);
    // Only what public_profile covers: no e-mail.
    EXPECT_EQ(nlohmann::json::parse(me->body), nlohmann::json({{"id", "10001"}, {"first_name", "Ada"}}));
    auto friends = cli.Get("/me/friends", {{"X-Fortivo-Token", token}});
    // Ada and Bruno are friends in the seed, so the missing permission gives an empty list here,
    // not an error.
    EXPECT_EQ(nlohmann::json::parse(friends->body)["data"].size(), 0u);  // no user_friends
    EXPECT_EQ(cli.Get("/10009", {{"X-Fortivo-Token", token}})->status, 404);
    // Overrides the answer even for a valid token.
    server_->setFixedStatus(500);
    EXPECT_EQ(cli.Get("/me", {{"X-Fortivo-Token", token}})->status, 500);
}

}  // namespace
}  // namespace fortivo
