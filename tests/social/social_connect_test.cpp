/*
 * Follows the connect screen from login through the profile read to the room it returns to. The
 * Connect fixture fixes the login outcome and the network state, start() sets the return room, and
 * leave() counts the frames until the screen changes. Tests then compare that count, the recorded
 * login and graph calls, the globals and the values in the data file. The expected counts are
 * written as sums of the waits along the way, so a change to one wait shows up in several tests.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "social/CONNETTI_FACEBOOK.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The hometown and location are objects with an id and a name; the name is the part that gets
// stored, for example Verona.
constexpr const char* kProfilo =
    R"({"id":"10001","email":"ada@example.org","first_name":"Ada","last_name":"Rossi",)"
    R"("gender":"female","hometown":{"id":"77","name":"Verona"},"birthday":"01/02/1990",)"
    R"("location":{"id":"78","name":"Milano"}})";

struct Connect {
    explicit Connect(std::string outcome, bool online = true) : app(options(online)) {
        app.social().loginOutcome = std::move(outcome);
    }
    static test::TestOptions options(bool online) {
        test::TestOptions o;
        // The app must not start by itself, because start() has to set the return room before the
        // connect screen begins.
        o.startApp = false;
        o.online = online;
        return o;
    }
    void start(int room = number_of(Screen::MAIN_HOME)) {
        global(app.engine()).RoomRitorno = room;
        app.engine().start(number_of(Screen::CONNETTI_FACEBOOK));
    }
    // Steps until the screen changes; the frames it took, or -1.
    int leave(int limit) {
        for (int k = 1; k <= limit; ++k) {
            app.step();
            // Tested after each step, so a change during the first frame counts as 1.
            if (app.engine().currentScreen() != number_of(Screen::CONNETTI_FACEBOOK)) return k;
        }
        return -1;
    }
    int calls(const std::string& what) {
        int n = 0;
        for (const auto& c : app.social().calls) n += c.what == what;
        return n;
    }
    std::string stored(const char* key) {
        // The default differs from NOONE, which the screen writes for a bad field, so a key left
        // alone can be told from one written without a value.
        return IniFile(app.dataDir() / "Data_1.ini").readString("InfoBase", key, "unwritten");
    }
    test::TestApp app;
};

TEST(SocialConnect, ByLoginOutcome) {
    struct Case {
        const char* outcome;
        int logins;            // login requests made
        Screen target;
        int frames;            // from entry to the change
    };
    // Twelve logins have eleven gaps of 30 frames, so IDLE gives up at frame 332. AUTHORISED adds
    // up to 73 frames, while FAILED and DENIED leave on the second frame without a retry.
    const Case cases[] = {
        {"AUTHORISED", 1, Screen::MAIN_HOME, 1 + 1 + 10 + 30 + 1 + 30},
        {"IDLE", 12, Screen::PROBLEMI_FACEBOOK, 1 + 1 + 11 * 30},
        {"FAILED", 1, Screen::PROBLEMI_FACEBOOK, 2},
        {"DENIED", 1, Screen::PROBLEMI_FACEBOOK, 2},
    };
    for (const Case& c : cases) {
        Connect x(c.outcome);
        x.app.social().graph["me"] = kProfilo;
        x.start();
        EXPECT_EQ(x.leave(2000), c.frames) << c.outcome;
        EXPECT_EQ(x.app.engine().currentScreen(), number_of(c.target)) << c.outcome;
        EXPECT_EQ(x.calls("login"), c.logins) << c.outcome;
        const bool ok = c.target == Screen::MAIN_HOME;
        EXPECT_EQ(global(x.app.engine()).Auth, ok ? 1 : 0) << c.outcome;
        EXPECT_EQ(x.stored("FACEBOOK_id"), ok ? "10001" : "unwritten") << c.outcome;
        if (!ok) {
            // The connect screen is recorded as the previous room, and the problems prompt's back
            // key returns there for another try.
            EXPECT_EQ(global(x.app.engine()).StanzaPrecedente, number_of(Screen::CONNETTI_FACEBOOK));
        }
    }
}

TEST(SocialConnect, StoresTheProfileAndReturns) {
    Connect x("AUTHORISED");
    x.app.social().graph["me"] = kProfilo;
    x.start(number_of(Screen::SETTING));
    // 103 frames in all, 30 more than the return to home, because the last wait is 60 instead of
    // 30.
    EXPECT_EQ(x.leave(2000), 1 + 1 + 10 + 30 + 1 + 60);  // two seconds back to the settings
    EXPECT_EQ(x.app.engine().currentScreen(), number_of(Screen::SETTING));
    // The read is the last call made and the login the first, which is why back() and front() pick
    // them out.
    const auto& g = x.app.social().calls.back();
    EXPECT_EQ(g.what, "graph");
    EXPECT_EQ(g.b, "GET");
    EXPECT_EQ(g.c, "fields=email, id, first_name, last_name, gender, hometown, birthday, location");
    EXPECT_EQ(x.app.social().calls.front().a, "public_profile,user_friends,email");
    // Naming std::pair once is enough: the remaining braces take their type from the first
    // element.
    for (auto [k, v] : {std::pair{"email", "ada@example.org"}, {"FACEBOOK_id", "10001"},
                        {"first_name", "Ada"}, {"last_name", "Rossi"}, {"gender", "female"},
                        {"hometown", "Verona"}, {"birthday", "01/02/1990"}, {"location", "Milano"},
                        {"DatiUserLocal", "1"}})
        EXPECT_EQ(x.stored(k), v) << k;
    EXPECT_EQ(global(x.app.engine()).DatiUserLocal, 1);
}

TEST(SocialConnect, MissingFieldsAndIdsOutOfFormReadNoone) {
    Connect x("AUTHORISED");
    // The id 12a is not made of digits alone, so it is treated like a missing field. The valid
    // first name beside it must still be kept.
    x.app.social().graph["me"] = R"({"id":"12a","first_name":"Ada","gender":"female"})";
    x.start();
    x.leave(2000);
    for (const char* k : {"FACEBOOK_id", "email", "last_name", "hometown", "birthday", "location"})
        EXPECT_EQ(x.stored(k), "NOONE") << k;
    EXPECT_EQ(x.stored("first_name"), "Ada");
}

TEST(SocialConnect, PendingLoginKeepsPolling) {
    Connect x("OPENING");
    x.start();
    // 1800 frames without leaving: a login that stays open has no time limit here, and it is not
    // requested again, unlike IDLE.
    EXPECT_EQ(x.leave(30 * 60), -1);
    EXPECT_EQ(x.calls("login"), 1);
}

TEST(SocialConnect, ProfileThatNeverComesGivesUpAfterTwelveSeconds) {
    Connect x("AUTHORISED");  // no answer for "me"
    x.start();
    // Twelve frames are the 1 + 1 + 10 that lead up to the profile request, so the count below
    // starts from that request.
    x.app.step(12);
    ASSERT_EQ(x.calls("graph"), 1);
    EXPECT_EQ(x.leave(2000), 12 * 30);
    EXPECT_EQ(x.app.engine().currentScreen(), number_of(Screen::PROBLEMI_FACEBOOK));
    EXPECT_EQ(x.stored("FACEBOOK_id"), "unwritten");
    // The login itself succeeded, so it stands even though no profile was stored.
    EXPECT_EQ(global(x.app.engine()).Auth, 1);
}

TEST(SocialConnect, OfflineAndAlreadyLoggedIn) {
    Connect off("AUTHORISED", false);
    off.start();
    // Leaves on the first frame, before a login is requested.
    EXPECT_EQ(off.leave(5), 1);
    EXPECT_EQ(off.app.engine().currentScreen(), number_of(Screen::NESSUNA_CONNESSIONE));
    EXPECT_EQ(off.calls("login"), 0);

    Connect again("AUTHORISED");
    // Both the service's status and the Auth global must say logged in before the start. The login
    // and its 10 frames then drop out, giving 63 frames instead of 73, but the profile is read all
    // the same.
    again.app.social().setStatus("AUTHORISED");
    again.app.social().graph["me"] = kProfilo;
    global(again.app.engine()).Auth = 1;
    again.start();
    EXPECT_EQ(again.leave(2000), 1 + 1 + 30 + 1 + 30);
    EXPECT_EQ(again.calls("login"), 0);
    EXPECT_EQ(again.stored("FACEBOOK_id"), "10001");
}

TEST(SocialConnect, ProblemsPromptTriesAgain) {
    Connect x("FAILED");
    x.start();
    x.leave(10);
    ASSERT_EQ(x.app.engine().currentScreen(), number_of(Screen::PROBLEMI_FACEBOOK));
    x.app.step();
    EXPECT_TRUE(x.app.canvas().drewText("TRY AGAIN"));
    x.app.back();
    x.app.step();
    EXPECT_EQ(x.app.engine().currentScreen(), number_of(Screen::CONNETTI_FACEBOOK));
    // The outcome is still FAILED, so the second try ends on the problems screen again.
    x.leave(10);
    // Looked up afresh, since this is a new visit to the screen and an earlier card would belong
    // to the last one.
    auto* card = x.app.first<PROBLEMI_FACEBOOK>();
    ASSERT_NE(card, nullptr);
    const auto& r = card->geometry().secondo;
    x.app.tap(r.x1 + 20, r.y1 + 20);
    x.app.step();
    EXPECT_EQ(x.app.engine().currentScreen(), number_of(Screen::MAIN_SOCIAL));
}

// A reply whose screen has gone is dropped; a path out of form is refused.
TEST(SocialConnect, LeavingWhileTheReadIsInFlight) {
    Connect x("AUTHORISED");
    x.app.social().graph["me"] = kProfilo;
    x.start();
    // Stops right after the request is sent, while the profile is not yet stored.
    x.app.step(12);
    ASSERT_EQ(x.calls("graph"), 1);
    x.app.engine().gotoScreen(Screen::MAIN_HOME);
    x.app.step(40);
    EXPECT_EQ(x.stored("FACEBOOK_id"), "unwritten");
    // A path needs a known form: an id of digits may carry a suffix or an underscore, but letters
    // within the id or a step upwards are refused.
    EXPECT_FALSE(social_path_allowed("me/../admin"));
    EXPECT_FALSE(social_path_allowed("12a/scores"));
    EXPECT_TRUE(social_path_allowed("1234/scores"));
    EXPECT_TRUE(social_path_allowed("12_34"));
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

TEST(SocialConnect, DataConsentFromStatisticsReturnsThereAfterTheLogin) {
    Connect x("AUTHORISED");
    x.app.social().graph["me"] = kProfilo;
    ShellGlobals& g = global(x.app.engine());
    // The previous room and the dialog number are set before the start: the second picks the card
    // that MAGICA shows, the first is where the user must end up.
    g.StanzaPrecedente = number_of(Screen::MAIN_STATISTICHE);
    g.OGGETTO_MAGICO = number_of(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI);
    x.app.engine().start(number_of(Screen::MAGICA));
    x.app.step(2);
    auto* card = x.app.first<PromptCard>();
    ASSERT_NE(card, nullptr);
    const auto& r = card->geometry().primo;
    x.app.tap(r.x1 + 20, r.y1 + 20);
    // Accepting leads through the connect screen, so the limit leaves ample room for the 73 frames
    // of a normal login.
    x.app.stepToScreen(Screen::MAIN_STATISTICHE, 300);
    EXPECT_EQ(x.app.engine().currentScreen(), number_of(Screen::MAIN_STATISTICHE));
    // Proves that the way back went through a completed profile read and was not a plain return.
    EXPECT_EQ(x.stored("FACEBOOK_id"), "10001");
}

}  // namespace
}  // namespace fortivo
