/*
 * Runs the consent code against a real local account server and checks both ends: the keys the app
 * keeps in its data folder and the rows the server stores. The fixture restarts the app as often
 * as a test needs on one data folder, while a server restart gets an empty database. A test writes
 * an identity, starts recorders or a sweep, then steps frames by hand until a local flag turns "1"
 * and reads the server's rows. The derived fixture adds an installation with the older identity,
 * where deletions and revocations must wait for the identity corrections. The app's log lines are
 * collected across runs and searched for secrets at the end of each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "account/account_server.hpp"
#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "consent/server_senders.hpp"
#include "consent_test_support.hpp"
#include "platform/curl_http.hpp"
#include "shell/globals.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::consent_sync_test {
namespace {

using Rows = std::vector<AccountServer::Row>;
using std::chrono::steady_clock;
using test::autorizzazioni;

// Goes both to the server's options and to the environment variable the app uses, so the two agree
// unless a test calls setPassword.
constexpr const char* kPassword = "Srv0Test1234";
constexpr const char* kUsers = "VEXA_USERS";
constexpr const char* kConsents = "VEXA_AUTORIZZAZIONI_USER";
// A 36-character GUID followed by a suffix, 55 characters in all. The older identity form used
// further down is the bare GUID, which here is also the beginning of this value.
const std::string kUuid = "3F2504E0-4F89-41D3-9A0C-0305E82C3301-14GB-17-4242-93021";
const std::string kPass = "9C1D2E3F-4A5B-4C6D-8E7F-0123456789AB-14GB-5-777-93021";

// The app on the real HTTP client against the local account server on a free loopback port,
// every run of it on the same data folder, as a user's runs of the app are.
class ConsentSync : public ::testing::Test {
public:
    void SetUp() override { startServer(); }
    void TearDown() override {
        // Closing the app first moves its last log lines into log_, so the search below covers the
        // final run too.
        closeApp();
        server_->stop();
        // Neither the identity, the password nor a request address reaches the log.
        for (const auto& line : log_) {
            for (const std::string& secret :
                 {kUuid, kPass, std::string(kPassword), std::string("http://"),
                  std::string("DATI.php"), std::string("GLOBAL-VEXA")})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }

    // delays: requests the server handles late, to fix the order of requests sent together.
    void startServer(std::vector<AccountServerOptions::DelayedRequests> delays = {}) {
        closeApp();  // its open connections would hold the old server's stop
        if (server_) server_->stop();
        // A new folder means a new, empty database, while data_ stays. After a restart the app
        // still holds its records, but the server knows none of them.
        db_ = std::make_unique<test::TempDir>();
        AccountServerOptions o;
        o.delays = std::move(delays);
        o.database = (db_->path() / "account.db").string();
        o.password = kPassword;
        o.privacyVersion = "4";
        o.termsVersion = "6";
        server_ = std::make_unique<AccountServer>(o);
        // Port 0 lets the system choose a free port. The address can therefore be published only
        // after the start.
        const int port = server_->start(0);
        ASSERT_GT(port, 0);
        base_.reset();  // puts the old value back before the new one is set
        base_ = std::make_unique<test::ScopedEnv>("FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS",
                                                  "http://127.0.0.1:" + std::to_string(port) + "/");
        setPassword(kPassword);
    }
    void setPassword(const std::string& p) {
        // Dropped before the new one is made, as with the address: in a plain assignment the new
        // object would set its value first, and the old one's destructor would then put the
        // earlier value back over it.
        password_.reset();
        password_ = std::make_unique<test::ScopedEnv>("FORTIVO_ACCOUNT_SERVER_PASSWORD", p);
    }

    // A new run of the app on the data folder, on an empty screen of its own.
    test::TestApp& run(bool online = true) {
        closeApp();
        test::TestOptions o;
        // The engine is held back so that the test screen and the real HTTP client are in place
        // before the first frame runs.
        o.startApp = false;
        o.online = online;
        o.dataDir = data_.path();
        app_ = std::make_unique<test::TestApp>(o);
        app_->addTestScreen("CONSENT_TEST", [](Engine&) {});
        auto curl = std::make_unique<CurlHttp>();
        // Ownership passes to the services on the next line. This borrowed pointer is for driving
        // transfers from the frame loops and is good only while this app lives; each run replaces
        // it.
        curl_ = curl.get();
        app_->services().http = std::move(curl);
        app_->engine().start(app_->engine().screenNumber("CONSENT_TEST"));
        return *app_;
    }
    void closeApp() {
        // There is no app yet when SetUp starts the first server.
        if (!app_) return;
        // The log goes away with the app, so its lines are copied before the reset.
        for (const auto& l : app_->log().lines()) log_.push_back(l);
        app_.reset();
    }
    Engine& e() { return app_->engine(); }

    // Steps a frame, tests the condition, then gives the client a short wait. The limit is
    // wall-clock time, not a frame count, because the answers come from a real server. At least
    // one frame normally runs before the condition is first tested, and false means that time ran
    // out.
    bool runUntil(const std::function<bool()>& pred, int ms = 8000) {
        const auto end = steady_clock::now() + std::chrono::milliseconds(ms);
        while (steady_clock::now() < end) {
            app_->step();
            if (pred()) return true;
            curl_->wait(5);
        }
        return false;
    }
    // Frames on the real client, giving its answers time to come.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            app_->step();
            curl_->wait(5);
        }
    }
    // Builds a condition for runUntil; a trailing () asks it once instead. It reads app_ when
    // called, not when built. "1" means the server has confirmed the record, "0" that it still has
    // to be sent.
    std::function<bool()> flagIs(const std::string& state, const char* value) {
        return [=, this] { return autorizzazioni(*app_, state + "_INSERITA_IN_DATABASE") == value; };
    }

    // Writes through the running app, so run() must come first. The push registration is added
    // because push rows carry it to the server.
    void identity(const std::string& uuid = kUuid, const std::string& pass = kPass) {
        test::give_identity(*app_, uuid, pass);
        test::write_keys(*app_, kSezioneAutorizzazioni, {{"REG_ID_NOTIFICHE_PUSH", "REG-7"}});
    }
    // A terms acceptance recorded with the current documents, waiting for its sender.
    void pendingTerms() {
        // Accepted ("1") but not yet in the database ("0"). Versions 4 and 6 equal those
        // startServer publishes, and the IP is already filled in, so a sweep has nothing left to
        // complete before sending.
        test::write_keys(*app_, kSezioneAutorizzazioni,
                         {{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
                          {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_PRIVACY", "4"},
                          {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_TERMINI", "6"},
                          {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_USER", "127.0.0.1"},
                          {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_TIMESTAMP", "1/3/2026 - 8:0:0"},
                          {"AUTORIZZAZIONE_TERMINI_PRIVACY_INSERITA_IN_DATABASE", "0"}});
    }

    // Kept for the whole test: it is what makes a second run() a later start of the same
    // installation.
    test::TempDir data_;
    std::unique_ptr<test::TempDir> db_;
    std::unique_ptr<AccountServer> server_;
    std::unique_ptr<test::ScopedEnv> base_, password_;
    std::unique_ptr<test::TestApp> app_;
    CurlHttp* curl_ = nullptr;
    // Lines of the closed runs. Tests that look at the current run read the app's own log instead.
    std::vector<std::string> log_;
};

// The IP and the versions are not written by the test: they must come from the server and end up
// in its row.
TEST_F(ConsentSync, APushConsentOnlineStoresARowWithTheServersIpAndVersions) {
    run();
    identity();
    start_push_recorder(e());
    ASSERT_TRUE(runUntil(flagIs("AUTORIZZAZIONE_NOTIFICHE_PUSH", "1")));
    const Rows rows = server_->rows(kConsents);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("UUID"), kUuid);
    EXPECT_EQ(rows[0].at("IP_USER"), "127.0.0.1");
    EXPECT_EQ(rows[0].at("VERSIONE_PRIVACY"), "4");
    EXPECT_EQ(rows[0].at("VERSIONE_TERMINI"), "6");
    EXPECT_EQ(rows[0].at("REG_ID_NOTIFICHE_PUSH"), "REG-7");
    EXPECT_EQ(rows[0].at("MOMENTO_AUTORIZZAZIONE"), "2/3/2026 - 9:30:0");
    EXPECT_EQ(rows[0].at("MOMENTO_REVOCA"), "VUOTO");
    // The address is also kept in the local record, not only sent.
    EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER"), "127.0.0.1");
}

// Two answers are recorded with no connection, then a second run on the same folder sends them.
// The offline part can only wait a number of frames, since success there means that nothing
// happens.
TEST_F(ConsentSync, AnAnswerGivenOfflineStaysPendingAndALaterSweepStoresExactlyOneRow) {
    run(false);
    identity();
    start_terms_recorder(e());
    start_account_recorder(e());
    frames(40);
    EXPECT_TRUE(is_pending(read_record(e(), ConsentKind::TerminiPrivacy)));
    EXPECT_TRUE(is_pending(read_record(e(), ConsentKind::UserAccount)));
    EXPECT_TRUE(server_->rows(kConsents).empty());

    // The same data folder, now online: the sweep has only the stored records to work from.
    run(true);
    start_sweeper(e());
    ASSERT_TRUE(runUntil([&] {
        return flagIs("AUTORIZZAZIONE_TERMINI_PRIVACY", "1")() &&
               flagIs("AUTORIZZAZIONE_USER_ACCOUNT", "1")();
    }));
    const Rows consents = server_->rows(kConsents);
    const Rows users = server_->rows(kUsers);
    ASSERT_EQ(consents.size(), 1u);
    ASSERT_EQ(users.size(), 1u);
    // The "NOONE" values of the offline record were completed before the insert.
    EXPECT_EQ(consents[0].at("VERSIONE_TERMINI"), "6");
    EXPECT_EQ(users[0].at("IP_MOMENTO_CREAZIONE"), "127.0.0.1");
    EXPECT_EQ(users[0].at("PASSWORD"), kPass);
    // With both flags at "1" a further sweep must find nothing to send; a second row in either
    // table would mean that confirmed records are sent again.
    frames(61);
    start_sweeper(e());
    frames(30);
    EXPECT_EQ(server_->rows(kConsents).size(), 1u);
    EXPECT_EQ(server_->rows(kUsers).size(), 1u);
}

TEST_F(ConsentSync, APushRevocationMarksEveryPushRowOfTheInstallationNotYetRevoked) {
    run();
    identity();
    // Two consents recorded one after the other give the revocation two push rows to mark.
    for (int i = 0; i < 2; ++i) {
        start_push_recorder(e());
        ASSERT_TRUE(runUntil(flagIs("AUTORIZZAZIONE_NOTIFICHE_PUSH", "1")));
    }
    // A terms row of the same installation is added as a control: the revocation must leave it
    // alone.
    pendingTerms();
    start_sweeper(e());
    ASSERT_TRUE(runUntil(flagIs("AUTORIZZAZIONE_TERMINI_PRIVACY", "1")));
    frames(61);
    start_push_revocation_recorder(e());
    ASSERT_TRUE(runUntil(flagIs("REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH", "1")));
    const Rows rows = server_->rows(kConsents);
    // Two push rows and one terms row.
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        const bool push = row.at("TIPOLOGIA_AUTORIZZAZIONE") == kTipoNotifichePush;
        // Checks both directions in one comparison. A push row still at "VUOTO" gives true against
        // false and fails; the terms row must be at "VUOTO", true against true.
        EXPECT_EQ(row.at("MOMENTO_REVOCA") == "VUOTO", !push) << row.at("TIPOLOGIA_AUTORIZZAZIONE");
    }
    // After a revocation the local consent reads "-1", which is distinct from the "1" of a given
    // one.
    EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_NOTIFICHE_PUSH"), "-1");
}

TEST_F(ConsentSync, TheVerifierSendsTheProfileAndADeletionBlanksItThereBeforeHere) {
    run();
    identity();
    // The plus sign, the ampersand and the two-byte letter would be altered or would split the
    // value if the request body were not encoded. The comparisons with the server's row below show
    // that they arrive intact.
    test::write_keys(*app_, kSezioneInfoBase,
                     {{"FACEBOOK_id", "10001"}, {"email", "ada+1@x.example"},
                      {"first_name", "Ada"}, {"location", "Caff\xC3\xA8 & Bar"},
                      {"DatiUserLocal", "1"}});
    start_terms_recorder(e());
    start_account_recorder(e());
    start_data_recorder(e());
    ASSERT_TRUE(runUntil([&] {
        return flagIs("AUTORIZZAZIONE_USER_ACCOUNT", "1")() &&
               flagIs("AUTORIZZAZIONE_TRATTAMENTO_DATI", "1")();
    }));
    // The profile is sent by a sweep once the account row exists and the data-processing consent
    // is stored, hence the wait above.
    start_sweeper(e());
    ASSERT_TRUE(runUntil([&] {
        return test::read_key(*app_, "ARCHIVIAZIONE", "location_INSERITO_IN_DATABASE") == "1";
    }));
    Rows users = server_->rows(kUsers);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].at("location"), "Caff\xC3\xA8 & Bar");
    EXPECT_EQ(users[0].at("email"), "ada+1@x.example");
    // A field the user never had stays "NOONE" on the server and gets no local flag at all, rather
    // than a "0".
    EXPECT_EQ(users[0].at("gender"), "NOONE");
    EXPECT_EQ(test::read_key(*app_, "ARCHIVIAZIONE", "gender_INSERITO_IN_DATABASE"), "<absent>");

    // The delete-data dialog's yes; the server answers slowly.
    global(e()).DatiUserLocal = 1;
    // Opens a window in which the deletion has been started but not answered, so the state in
    // between can be checked.
    server_->setDelayMs(400);
    start_data_revocation_recorder(e());
    start_deletion_recorder(e());
    ASSERT_TRUE(runUntil([&] { return e().exists<GDPR_CANCELLA_DATI_USER_POST_DATABASE>(); }));
    frames(3);
    // The local copy must outlive the request: were it blanked before the server's answer, a
    // failed deletion would leave the data there with the app already showing it as gone.
    EXPECT_EQ(test::read_key(*app_, "InfoBase", "FACEBOOK_id"), "10001");
    EXPECT_EQ(server_->rows(kUsers)[0].at("FACEBOOK_id"), "10001");
    ASSERT_TRUE(runUntil(flagIs("CANCELLA_DATI_USER", "1")));
    users = server_->rows(kUsers);
    for (auto f : profile_fields()) {
        // Once confirmed, each profile field is "NOONE" on both sides and its archive flag is back
        // to "0".
        EXPECT_EQ(users[0].at(std::string(f)), "NOONE") << f;
        EXPECT_EQ(test::read_key(*app_, "InfoBase", std::string(f)), "NOONE") << f;
        EXPECT_EQ(test::read_key(*app_, "ARCHIVIAZIONE", archive_flag_key(f)), "0") << f;
    }
    EXPECT_EQ(global(e()).DatiUserLocal, 0);
    // The deletion and the revocation are separate requests with flags of their own, so each is
    // waited for.
    ASSERT_TRUE(runUntil(flagIs("REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI", "1")));
    for (const auto& row : server_->rows(kConsents)) {
        if (row.at("TIPOLOGIA_AUTORIZZAZIONE") == kTipoTrattamentoDati) {
            EXPECT_NE(row.at("MOMENTO_REVOCA"), "VUOTO");
        }
    }
}

// The rows are first stored under the bare GUID. The next run replaces the pair locally and must
// rename the account row and the consent row on the server, without adding new ones.
TEST_F(ConsentSync, AnOlderIdentityIsReplacedAndBothCorrectionsRewriteTheServerRows) {
    const std::string oldUuid = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    const std::string oldPass = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
    run();
    identity(oldUuid, oldPass);
    start_terms_recorder(e());
    start_account_recorder(e());
    ASSERT_TRUE(runUntil([&] {
        return flagIs("AUTORIZZAZIONE_TERMINI_PRIVACY", "1")() &&
               flagIs("AUTORIZZAZIONE_USER_ACCOUNT", "1")();
    }));
    ASSERT_EQ(server_->rows(kUsers).at(0).at("UUID"), oldUuid);

    run();
    // Entering this screen starts the identity check that replaces the pair.
    e().gotoScreen("GDPR_CORREGGI_UUID_PASSWORD_VALUTA");
    ASSERT_TRUE(runUntil([&] {
        return test::read_key(*app_, "InfoBase", "UUID_PASSWORD_CORRETTI_IN_DATABASE") == "1" &&
               test::read_key(*app_, "InfoBase", "UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE") ==
                   "1";
    }));
    const std::string newUuid = test::read_key(*app_, "InfoBase", "UUID");
    const std::string newPass = credential_read(e(), "PASSWORD");
    // A bare GUID has 36 characters, so a longer value shows that the new form was made.
    EXPECT_GT(newUuid.size(), 36u);
    EXPECT_NE(newPass, oldPass);
    const Rows users = server_->rows(kUsers);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].at("UUID"), newUuid);
    EXPECT_EQ(users[0].at("PASSWORD"), newPass);
    const Rows consents = server_->rows(kConsents);
    ASSERT_EQ(consents.size(), 1u);
    EXPECT_EQ(consents[0].at("UUID"), newUuid);
    EXPECT_EQ(test::read_key(*app_, "InfoBase", "CORREGGERE_UUID_PASSWORD_IN_DATABASE"), "0");
    // TearDown searches for the fixture's own identity, which neither of these two equals, so they
    // are looked for here.
    for (const auto& line : app_->log().lines()) {
        EXPECT_EQ(line.find(oldUuid), std::string::npos) << line;
        EXPECT_EQ(line.find(newUuid), std::string::npos) << line;
    }
}

// An installation of the older identity form with its rows on the server: the account row,
// the terms and data-processing rows and the profile, all under the old pair. The account
// record may have been written offline, its client IP then known only to the server.
class ConsentHeld : public ConsentSync {
public:
    static inline const std::string kOldUuid = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    static inline const std::string kOldPass = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

    // The old installation's rows, sent with the older identity; the profile with them.
    void olderInstallation(bool accountOffline) {
        // The offline variant leaves the account record without a client IP, and the following
        // online run sends it from the stored record.
        if (accountOffline) {
            run(false);
            identity(kOldUuid, kOldPass);
            start_terms_recorder(e());
            start_account_recorder(e());
            frames(40);
            ASSERT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_USER_ACCOUNT_IP_USER"), "NOONE");
            run();
        } else {
            run();
            identity(kOldUuid, kOldPass);
            start_terms_recorder(e());
            start_account_recorder(e());
        }
        test::write_keys(*app_, kSezioneInfoBase,
                         {{"FACEBOOK_id", "10001"}, {"email", "ada@x.example"},
                          {"first_name", "Ada"}, {"DatiUserLocal", "1"}});
        start_data_recorder(e());
        start_sweeper(e());
        ASSERT_TRUE(runUntil([&] {
            return flagIs("AUTORIZZAZIONE_USER_ACCOUNT", "1")() &&
                   flagIs("AUTORIZZAZIONE_TRATTAMENTO_DATI", "1")() &&
                   flagIs("AUTORIZZAZIONE_TERMINI_PRIVACY", "1")();
        }));
        // The second sweep, which sends the profile, is started only when no
        // GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE object of the first is left.
        ASSERT_TRUE(runUntil([&] { return !e().exists<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(); }));
        start_sweeper(e());
        ASSERT_TRUE(runUntil([&] {
            return test::read_key(*app_, "ARCHIVIAZIONE", "first_name_INSERITO_IN_DATABASE") == "1";
        }));
        ASSERT_EQ(server_->rows(kUsers).at(0).at("UUID"), kOldUuid);
        ASSERT_EQ(server_->rows(kUsers).at(0).at("first_name"), "Ada");
    }
    // The upgrade's replacement, made offline: both corrections stay pending.
    void upgradeOffline() {
        // Without a connection the new pair is stored here while the server still has the old one,
        // the state in which the order of later requests matters.
        run(false);
        e().gotoScreen("GDPR_CORREGGI_UUID_PASSWORD_VALUTA");
        frames(40);
        ASSERT_EQ(test::read_key(*app_, "InfoBase", "CORREGGERE_UUID_PASSWORD_IN_DATABASE"), "1");
        ASSERT_EQ(test::read_key(*app_, "InfoBase", "CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE"), "1");
    }
    // Four independent marks: deletion, revocation, and the corrections of the account row and of
    // the consent rows. Waiting for fewer could read the server halfway through.
    bool allDone() {
        return flagIs("CANCELLA_DATI_USER", "1")() && flagIs("REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI", "1")() &&
               test::read_key(*app_, "InfoBase", "UUID_PASSWORD_CORRETTI_IN_DATABASE") == "1" &&
               test::read_key(*app_, "InfoBase", "UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE") == "1";
    }
    // The server at the end: the installation's row renamed and blanked, its data-processing
    // consent revoked, nothing left under the old identity.
    void expectRenamedBlankedAndRevoked() {
        const std::string newUuid = test::read_key(*app_, "InfoBase", "UUID");
        const Rows users = server_->rows(kUsers);
        ASSERT_EQ(users.size(), 1u);
        EXPECT_EQ(users[0].at("UUID"), newUuid);
        EXPECT_EQ(users[0].at("PASSWORD"), credential_read(e(), "PASSWORD"));
        for (auto f : profile_fields()) EXPECT_EQ(users[0].at(std::string(f)), "NOONE") << f;
        // Counted so that the loop cannot pass by finding no data-processing row; exactly one is
        // expected, and it must be revoked.
        int dati = 0;
        for (const auto& row : server_->rows(kConsents)) {
            EXPECT_EQ(row.at("UUID"), newUuid);
            if (row.at("TIPOLOGIA_AUTORIZZAZIONE") != kTipoTrattamentoDati) continue;
            ++dati;
            EXPECT_NE(row.at("MOMENTO_REVOCA"), "VUOTO");
        }
        EXPECT_EQ(dati, 1);
    }
    // Counts the lines naming this kind together with the waiting message, in the current run
    // only. A result of 1 means the wait was logged once, not in each frame it lasted.
    int heldLines(const std::string& kind) {
        int n = 0;
        for (const auto& l : app_->log().lines())
            n += l.find(kind) != std::string::npos && l.find("IN ATTESA DELLA CORREZIONE") != std::string::npos;
        return n;
    }
};

// The corrections are answered late, so without the hold the deletion and the revocation,
// sent in the same frame under the new identity, would reach the server first and match nothing.
TEST_F(ConsentHeld, TheSweepAfterAnUpgradeHoldsTheDeletionAndTheRevocationUntilTheCorrections) {
    // Delays by 1500 ms only the requests that select rows by the old identity, which the
    // corrections do. Requests under the new identity are handled at once and would overtake them
    // if nothing held them back.
    startServer({{"DATO_WHERE_A=" + kOldUuid, 1500}});
    olderInstallation(false);
    upgradeOffline();
    global(e()).DatiUserLocal = 1;
    // Still offline, so both answers are only recorded and join the two corrections already
    // pending.
    start_data_revocation_recorder(e());
    start_deletion_recorder(e());
    frames(40);
    ASSERT_EQ(autorizzazioni(*app_, "CANCELLA_DATI_USER"), "1");

    run();
    start_sweeper(e());
    frames(3);
    // The deletion's sender already exists beside the correction's: it is created by the sweep and
    // waits itself, rather than being left for a later sweep.
    EXPECT_EQ(e().count<GDPR_CANCELLA_DATI_USER_POST_DATABASE>(), 1);
    EXPECT_EQ(e().count<GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE>(), 1);
    ASSERT_TRUE(runUntil([&] { return allDone(); }));
    expectRenamedBlankedAndRevoked();
    EXPECT_EQ(heldLines("GDPR_CANCELLA_DATI_USER_POST_DATABASE"), 1);
    EXPECT_EQ(heldLines("GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE"), 1);
    for (auto f : profile_fields()) EXPECT_EQ(test::read_key(*app_, "InfoBase", std::string(f)), "NOONE") << f;
}

// "Delete data" confirmed online while the corrections, created by the identity check, still
// wait for their answers; the account record of this installation was written offline and sent
// before its client IP was kept here, so the corrections find the old rows without it.
TEST_F(ConsentHeld, DeleteDataDuringAPendingCorrectionWithoutAKnownIpGoesAfterIt) {
    // A longer delay than in the test above, because the deletion is confirmed by hand while the
    // corrections are already under way and must still find them unanswered.
    startServer({{"DATO_WHERE_A=" + kOldUuid, 2500}});
    olderInstallation(true);
    // The fetched IP is now kept with the record; an older version left it "NOONE".
    EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_USER_ACCOUNT_IP_USER"), "127.0.0.1");
    // Puts the record back into the form without an IP, which the corrections then have to cope
    // with.
    test::write_keys(*app_, kSezioneAutorizzazioni, {{"AUTORIZZAZIONE_USER_ACCOUNT_IP_USER", "NOONE"}});

    run();
    e().gotoScreen("GDPR_CORREGGI_UUID_PASSWORD_VALUTA");
    // The sender for the consent rows exists from here on, so the deletion below starts during a
    // correction and not before it.
    ASSERT_TRUE(runUntil([&] { return e().exists<GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE>(); }));
    frames(2);
    global(e()).DatiUserLocal = 1;
    start_data_revocation_recorder(e());
    start_deletion_recorder(e());
    ASSERT_TRUE(runUntil([&] { return e().exists<GDPR_CANCELLA_DATI_USER_POST_DATABASE>(); }));
    ASSERT_TRUE(runUntil([&] { return allDone(); }));
    expectRenamedBlankedAndRevoked();
    EXPECT_EQ(heldLines("GDPR_CANCELLA_DATI_USER_POST_DATABASE"), 1);
}

// A profile update still waiting for its answer when "Delete data" is confirmed: the deletion
// goes only after that answer, and that answer marks nothing as stored.
TEST_F(ConsentHeld, DeleteDataWaitsForAProfileUpdateInFlight) {
    // Only a request containing this name is slow. The first profile, with "Ada", is sent at
    // normal speed, and the delay hits just the update made later.
    startServer({{"Zetazeta", 1500}});
    run();
    identity();
    test::write_keys(*app_, kSezioneInfoBase,
                     {{"FACEBOOK_id", "10001"}, {"email", "ada@x.example"}, {"first_name", "Ada"},
                      {"DatiUserLocal", "1"}});
    start_terms_recorder(e());
    start_account_recorder(e());
    start_data_recorder(e());
    ASSERT_TRUE(runUntil([&] {
        return flagIs("AUTORIZZAZIONE_USER_ACCOUNT", "1")() && flagIs("AUTORIZZAZIONE_TRATTAMENTO_DATI", "1")();
    }));
    // A login with another account since: its name is not on the server yet.
    test::write_keys(*app_, kSezioneInfoBase, {{"first_name", "Zetazeta"}});
    start_sweeper(e());
    // The update must be on its way before the deletion is confirmed; the few frames after this
    // let the request leave.
    ASSERT_TRUE(runUntil([&] { return e().exists<GDPR_DATI_USER_POST_DATABASE>(); }));
    frames(3);
    global(e()).DatiUserLocal = 1;
    start_data_revocation_recorder(e());
    start_deletion_recorder(e());
    ASSERT_TRUE(runUntil(flagIs("CANCELLA_DATI_USER", "1")));
    // The deletion's flag alone is not enough: the update's sender must also be gone, so that its
    // answer has been dealt with before the flags are read.
    ASSERT_TRUE(runUntil([&] { return !e().exists<GDPR_DATI_USER_POST_DATABASE>(); }));
    const Rows users = server_->rows(kUsers);
    ASSERT_EQ(users.size(), 1u);
    for (auto f : profile_fields()) {
        EXPECT_EQ(users[0].at(std::string(f)), "NOONE") << f;
        EXPECT_EQ(test::read_key(*app_, "InfoBase", std::string(f)), "NOONE") << f;
        // Fields that were never sent have no flag, and the default makes them count as "0". A "1"
        // would mean the late answer marked a deleted value as stored.
        EXPECT_EQ(test::read_key(*app_, "ARCHIVIAZIONE", archive_flag_key(f), "0"), "0") << f;
    }
}

TEST_F(ConsentSync, AFaultyServerLeavesTheRecordForTheNextRunAndNothingIsLost) {
    struct Case {
        const char* name;
        // Receives the fixture, since a fault may lie in the server or in the password the app is
        // given.
        std::function<void(ConsentSync&)> fault;
    };
    const Case kCases[] = {
        {"server error", [](ConsentSync& t) { t.server_->setFixedStatus(500); }},
        {"wrong password", [](ConsentSync& t) { t.setPassword("Wrong0000000"); }},
        {"dropped connection", [](ConsentSync& t) { t.server_->setDropConnection(true); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty server, so the row counts start from zero, but the data folder
        // is shared. pendingTerms below therefore has to set the flag back to "0" after the
        // previous case left it at "1".
        startServer();
        run();
        identity();
        pendingTerms();
        c.fault(*this);
        start_sweeper(e());
        // A failed sender stays in existence and goes idle, which is the sign that the attempt has
        // ended.
        ASSERT_TRUE(runUntil([&] {
            auto s = e().all<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>();
            return !s.empty() && s[0]->idle();
        }));
        EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_TERMINI_PRIVACY_INSERITA_IN_DATABASE"), "0");
        EXPECT_TRUE(server_->rows(kConsents).empty());
        // The idle sender blocks its kind for the rest of the run.
        server_->setFixedStatus(0);
        server_->setDropConnection(false);
        setPassword(kPassword);
        // The server is healthy again, yet a new sweep in the same run must neither create a
        // second sender nor store a row.
        frames(61);
        start_sweeper(e());
        frames(30);
        EXPECT_EQ(e().count<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(), 1);
        EXPECT_TRUE(server_->rows(kConsents).empty());

        // A new run starts without the idle sender, so the record still marked "0" is sent. The
        // single row also shows that the failed attempt stored nothing.
        run();
        start_sweeper(e());
        ASSERT_TRUE(runUntil(flagIs("AUTORIZZAZIONE_TERMINI_PRIVACY", "1")));
        EXPECT_EQ(server_->rows(kConsents).size(), 1u);
    }
}

TEST_F(ConsentSync, ALostAnswerSendsTheSameRowAgainAtTheNextRun) {
    // The client gives up after 300 ms while the server answers after 900 ms, so the row is stored
    // although the app sees a failure. Set before run() so that it holds from the app's start.
    test::ScopedEnv timeout("FORTIVO_ACCOUNT_SERVER_TIMEOUT_MS", "300");
    run();
    identity();
    pendingTerms();
    server_->setDelayMs(900);
    start_sweeper(e());
    ASSERT_TRUE(runUntil([&] {
        auto s = e().all<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>();
        return !s.empty() && s[0]->idle();
    }));
    EXPECT_EQ(autorizzazioni(*app_, "AUTORIZZAZIONE_TERMINI_PRIVACY_INSERITA_IN_DATABASE"), "0");
    // The server stores the row after its delay; the app never heard of it.
    ASSERT_TRUE(runUntil([&] { return server_->rows(kConsents).size() == 1; }, 3000));
    server_->setDelayMs(0);

    run();
    start_sweeper(e());
    ASSERT_TRUE(runUntil(flagIs("AUTORIZZAZIONE_TERMINI_PRIVACY", "1")));
    const Rows rows = server_->rows(kConsents);
    // Delivery is at least once: with no answer the app cannot tell a lost request from a stored
    // one, so it sends again and the server keeps both. The rows are equal because both are built
    // from the same stored record, with its original moment, IP and versions.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], rows[1]);
}

}  // namespace
}  // namespace fortivo::consent_sync_test
