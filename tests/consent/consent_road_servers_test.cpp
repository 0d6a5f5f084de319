#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "account/account_server.hpp"
#include "consent/dialogs/consent_dialogs.hpp"
#include "consent_test_support.hpp"
#include "platform/curl_http.hpp"
#include "platform/social_client.hpp"
#include "shell/globals.hpp"
#include "social/social_server.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::consent_road_servers_test {
namespace {

using std::chrono::steady_clock;
using test::autorizzazioni;

constexpr const char* kPassword = "Srv0Road5678";
constexpr const char* kConsents = "VEXA_AUTORIZZAZIONI_USER";
constexpr const char* kUsers = "VEXA_USERS";
constexpr const char* kSeed = R"({"accounts": [{"id": "10001", "password": "pw-ada",
  "email": "ada@example.org", "first_name": "Ada", "last_name": "Rossi", "gender": "female"}]})";

// A new user's runs of the app, each a whole start from the first screen on the same data
// folder, against the local account and social servers on free loopback ports.
class ConsentRoad : public ::testing::Test {
public:
    void SetUp() override {
        std::ofstream(db_.path() / "seed.json") << kSeed;
        startAccount("6");
        SocialServerOptions so;
        so.recordRequests = true;
        so.database = (db_.path() / "social.db").string();
        so.seed = (db_.path() / "seed.json").string();
        so.minimumHashCost = true;  // what the tests check is not the hash's strength
        social_ = std::make_unique<SocialServer>(so);
        ASSERT_GT(social_->start(0), 0) << social_->error();
        socialEnv_.push_back(std::make_unique<test::ScopedEnv>(
            "FORTIVO_SOCIAL_SERVER_BASE_ADDRESS",
            "http://127.0.0.1:" + std::to_string(social_->port()) + "/"));
        socialEnv_.push_back(std::make_unique<test::ScopedEnv>("FORTIVO_SOCIAL_ACCOUNT", "10001"));
        socialEnv_.push_back(std::make_unique<test::ScopedEnv>("FORTIVO_SOCIAL_PASSWORD", "pw-ada"));
    }
    void TearDown() override {
        app_.reset();
        account_->stop();
    }

    // The account server, on the same database, publishing this terms version.
    void startAccount(const std::string& terms) {
        app_.reset();
        if (account_) account_->stop();
        AccountServerOptions o;
        o.database = (db_.path() / "account.db").string();
        o.password = kPassword;
        o.privacyVersion = "4";
        o.termsVersion = terms;
        account_ = std::make_unique<AccountServer>(o);
        const int port = account_->start(accountPort_);
        ASSERT_GT(port, 0);
        accountPort_ = port;
        env_.clear();
        env_.push_back(std::make_unique<test::ScopedEnv>(
            "FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS", "http://127.0.0.1:" + std::to_string(port) + "/"));
        env_.push_back(std::make_unique<test::ScopedEnv>("FORTIVO_ACCOUNT_SERVER_PASSWORD", kPassword));
    }

    test::TestApp& run(bool online = true) {
        app_.reset();
        test::TestOptions o;
        o.startApp = false;
        o.online = online;
        o.dataDir = data_->path();
        app_ = std::make_unique<test::TestApp>(o);
        auto curl = std::make_unique<CurlHttp>();
        curl_ = curl.get();
        app_->services().http = std::move(curl);
        auto socialHttp = std::make_unique<CurlHttp>();
        socialCurl_ = socialHttp.get();
        app_->services().social = std::make_unique<ServerSocialNetwork>(
            ServerSocialNetwork::fromSettings(), std::move(socialHttp), app_->log());
        // The device's push registration, as a phone's listener stores it.
        test::write_keys(*app_, kSezioneAutorizzazioni, {{"REG_ID_NOTIFICHE_PUSH", "REG-7"}});
        app_->engine().start(0);
        return *app_;
    }
    void frame() {
        app_->step();
        curl_->wait(2);
        socialCurl_->wait(1);
    }
    bool runUntil(const std::function<bool()>& pred, int ms = 15000) {
        const auto end = steady_clock::now() + std::chrono::milliseconds(ms);
        while (steady_clock::now() < end) {
            frame();
            if (pred()) return true;
        }
        return false;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    bool on(Screen s) { return app_->engine().currentScreen() == number_of(s); }
    // The dialog shown in the host, once it is set up.
    template <class D>
    D* dialog() {
        if (!on(Screen::MAGICA)) return nullptr;
        D* d = app_->first<D>();
        return d && d->laidOut() ? d : nullptr;
    }
    template <class D>
    bool answer(int button) {
        if (!runUntil([&] { return dialog<D>() != nullptr; })) return false;
        const auto& g = dialog<D>()->geometry();
        const auto& r = button == 1 ? g.primo : g.secondo;
        app_->tap(r.x1 + 30, (r.y1 + r.y2) / 2);
        return true;
    }
    std::vector<std::string> rooms() {
        std::vector<std::string> out;
        for (const auto& l : app_->log().lines())
            if (l.rfind("ROOM >>> ", 0) == 0) out.push_back(l.substr(9));
        return out;
    }
    bool passed(const std::string& room) {
        auto r = rooms();
        return std::find(r.begin(), r.end(), room) != r.end();
    }
    std::string flag(const std::string& record) {
        return autorizzazioni(*app_, record + "_INSERITA_IN_DATABASE");
    }

    std::unique_ptr<test::TempDir> data_ = std::make_unique<test::TempDir>();
    test::TempDir db_;
    std::unique_ptr<AccountServer> account_;
    std::unique_ptr<SocialServer> social_;
    int accountPort_ = 0;
    std::vector<std::unique_ptr<test::ScopedEnv>> env_, socialEnv_;
    std::unique_ptr<test::TestApp> app_;
    CurlHttp* curl_ = nullptr;
    CurlHttp* socialCurl_ = nullptr;
};

TEST_F(ConsentRoad, ANewUsersRunsThroughBothServers) {
    // Run 1: terms, the gate's screen, the push question, home.
    run();
    ASSERT_TRUE(answer<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>(1));
    ASSERT_TRUE(runUntil([&] { return on(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE); }));
    ASSERT_TRUE(answer<GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI>(1));
    ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }));
    EXPECT_FALSE(passed("INI_FACEBOOK"));
    ASSERT_TRUE(runUntil([&] {
        return flag("AUTORIZZAZIONE_TERMINI_PRIVACY") == "1" &&
               flag("AUTORIZZAZIONE_USER_ACCOUNT") == "1" &&
               flag("AUTORIZZAZIONE_NOTIFICHE_PUSH") == "1";
    })) << ::testing::PrintToString(rooms());
    EXPECT_EQ(account_->rows(kConsents).size(), 2u);  // terms and push
    EXPECT_EQ(account_->rows(kUsers).size(), 1u);
    for (const auto& row : account_->rows(kConsents)) EXPECT_EQ(row.at("VERSIONE_TERMINI"), "6");
    // The social connection stores the identity.
    app_->engine().gotoScreen(Screen::CONNETTI_FACEBOOK);
    ASSERT_TRUE(runUntil([&] {
        return on(Screen::MAIN_HOME) &&
               test::read_key(*app_, "InfoBase", "FACEBOOK_id") == "10001";
    }));

    // Run 2: versions compared, the silent reconnect, home without a tap.
    run();
    ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }));
    EXPECT_TRUE(passed("INI_FACEBOOK"));
    EXPECT_TRUE(passed("CONNETTI_FACEBOOK"));
    EXPECT_EQ(global(app_->engine()).Auth, 1);

    // Another terms version on the server asks again.
    startAccount("7");
    run();
    EXPECT_TRUE(runUntil([&] { return dialog<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>() != nullptr; }));

    // Offline with the terms accepted: home.
    run(false);
    EXPECT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }));

    // The reset restarts into a first start, which asks for the terms; offline it is kept out.
    run();
    ASSERT_TRUE(runUntil([&] { return dialog<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>() != nullptr; }));
    ShellGlobals& g = global(app_->engine());
    g.StanzaPrecedente = number_of(Screen::SETTING);
    g.OGGETTO_MAGICO = number_of(Dialog::GDPR_RESETTA_APP_CHIEDI);
    app_->engine().gotoScreen(Screen::MAGICA);
    ASSERT_TRUE(answer<GDPR_RESETTA_APP_CHIEDI>(1));
    EXPECT_TRUE(runUntil([&] { return dialog<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>() != nullptr; }));
    EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_TERMINI_PRIVACY"), "<absent>");
    run(false);
    EXPECT_TRUE(runUntil([&] { return on(Screen::NESSUNA_CONNESSIONE); }));
}

// A fault while an answer is recorded loses nothing: the next healthy start sends it.
TEST_F(ConsentRoad, FaultsWhileAnswersAreRecordedLeaveThemPending) {
    struct Case {
        const char* name;
        std::function<void(AccountServer&)> fault;
        bool realVersions;  // the document query carries no password
    };
    const Case cases[] = {
        {"500", [](AccountServer& s) { s.setFixedStatus(500); }, false},
        {"drop", [](AccountServer& s) { s.setDropConnection(true); }, false},
        {"password", [](AccountServer&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        data_ = std::make_unique<test::TempDir>();
        startAccount("6");
        c.fault(*account_);
        std::unique_ptr<test::ScopedEnv> wrong;
        if (c.realVersions) wrong = std::make_unique<test::ScopedEnv>("FORTIVO_ACCOUNT_SERVER_PASSWORD", "nope");
        run();
        ASSERT_TRUE(answer<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>(1));
        ASSERT_TRUE(runUntil([&] { return on(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE); }));
        ASSERT_TRUE(answer<GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI>(1));
        ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }));
        frames(90);
        EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_NOTIFICHE_PUSH"), "1");
        EXPECT_EQ(flag("AUTORIZZAZIONE_NOTIFICHE_PUSH"), "0");
        EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_TERMINI"),
                  c.realVersions ? "6" : "NOONE");
        EXPECT_TRUE(account_->rows(kConsents).empty());
        wrong.reset();

        // The next start with the server healthy.
        startAccount("6");
        run();
        if (!c.realVersions) {
            // Versions "NOONE" against known ones: asked again, and its rows then arrive.
            ASSERT_TRUE(answer<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>(1));
        }
        ASSERT_TRUE(runUntil([&] { return on(Screen::MAIN_HOME); }, 20000));
        ASSERT_TRUE(runUntil([&] {
            return flag("AUTORIZZAZIONE_NOTIFICHE_PUSH") == "1" &&
                   flag("AUTORIZZAZIONE_TERMINI_PRIVACY") == "1" &&
                   flag("AUTORIZZAZIONE_USER_ACCOUNT") == "1";
        })) << ::testing::PrintToString(rooms());
        frames(30);
        EXPECT_EQ(account_->rows(kConsents).size(), 2u);
        EXPECT_EQ(account_->rows(kUsers).size(), 1u);
        // Remove this case's rows for the next.
        account_->stop();
        std::filesystem::remove(db_.path() / "account.db");
    }
}

}  // namespace
}  // namespace fortivo::consent_road_servers_test
