/*
 * Sends requests from the app's real HTTP client to an account server in the same process and
 * compares the rows they leave in its database. The fixture starts the server, then the app; send
 * builds a request, steps the app until a probe holds the reply, and returns it. Tests keep a
 * local copy of the rows, change it the way the request should, and compare it with server_->rows.
 * Raw sockets then hold connections open to check the request deadline and the limit per address.
 * The tests at the end need no fixture and cover stopping, the password file and the field
 * whitelist.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "account/account_server.hpp"
#include "consent_test_support.hpp"
#include "platform/curl_http.hpp"
#include "shell/globals.hpp"

namespace fortivo {
namespace {

using Rows = std::vector<AccountServer::Row>;
using std::chrono::steady_clock;

// Given to the server as well as to the endpoint, so a request through endpoint_ passes the
// password check.
constexpr const char* kPassword = "Srv0Test1234";
constexpr const char* kUsers = "VEXA_USERS";
constexpr const char* kConsents = "VEXA_AUTORIZZAZIONI_USER";

// The app's real HTTP client against the local server on a free loopback port.
class AccountServerIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        AccountServerOptions o;
        o.database = (db_.path() / "account.db").string();
        o.password = kPassword;
        o.privacyVersion = "4";
        o.termsVersion = "6";
        server_ = std::make_unique<AccountServer>(o);
        // Port 0 lets the system choose a free port. start returns the chosen one, so the endpoint
        // can be built only after it; a result of 0 or less means the start failed.
        port_ = server_->start(0);
        ASSERT_GT(port_, 0);
        endpoint_ = {"http://127.0.0.1:" + std::to_string(port_) + "/", kPassword};
        app_ = test::consent_app();
        auto curl = std::make_unique<CurlHttp>();
        // The app takes ownership of the client below; this plain pointer stays for runUntil and
        // is valid only while app_ lives.
        curl_ = curl.get();
        app_->services().http = std::move(curl);
    }
    void TearDown() override {
        // The app goes first, taking its client with it, so that nothing sends while the server
        // stops. curl_ dangles from here on.
        app_.reset();
        server_->stop();
    }

    // Steps the app until pred holds or the time is up.
    bool runUntil(const std::function<bool()>& pred, int ms = 5000) {
        // Each round steps the app, tests pred, then waits on the client instead of spinning. A
        // time-out is only reported through the result, so callers have to check it. The steady
        // clock keeps the limit unaffected by changes of the system time.
        const auto end = steady_clock::now() + std::chrono::milliseconds(ms);
        while (steady_clock::now() < end) {
            app_->step();
            if (pred()) return true;
            curl_->wait(10);
        }
        return false;
    }

    AsyncReply send(AccountRequest kind, FieldValues body, const FieldValues& where,
                    int timeoutMs = 5000, const AccountEndpoint* endpoint = nullptr) {
        // emplace leaves existing keys alone, so a value given by the test wins over the device's.
        // Values that the request does not use do no harm: the builder takes just the fields of
        // its kind.
        for (auto& [k, v] : app_device_values(app_->engine())) body.emplace(k, v);
        auto call = build_account_request(kind, body, where, endpoint ? *endpoint : endpoint_);
        // Not fatal, because a fatal assertion cannot be used in a function that returns a value.
        // Callers must therefore pass values from which the request can be built, as the call is
        // dereferenced next.
        EXPECT_TRUE(call);
        auto* probe = app_->engine().create<test::AccountProbe>(0, 0);
        // The probe has to know the id before the app steps again, or it could not recognise its
        // reply.
        probe->richiesta.await(send_account_request(*probe, *call, timeoutMs));
        EXPECT_TRUE(runUntil([&] { return probe->risposta.has_value(); }));
        // After a time-out the failure is already recorded and an empty reply is returned. The
        // reply is copied out before the probe is destroyed.
        AsyncReply r = probe->risposta.value_or(AsyncReply{});
        probe->destroy();
        return r;
    }

    // An insert or update that must be delivered, and the rows it must leave.
    void expectDelivered(AccountRequest kind, const FieldValues& body, const FieldValues& where) {
        // Only delivery is checked here. An update that matches no row passes too, so the callers
        // compare the rows themselves.
        const AsyncReply r = send(kind, body, where);
        EXPECT_TRUE(account_reply_succeeded(r)) << r.status << " " << r.httpCode << " " << r.body;
    }

    // Declared before the server so that it is destroyed after it: the database lies in this
    // directory.
    test::TempDir db_;
    std::unique_ptr<AccountServer> server_;
    int port_ = -1;
    AccountEndpoint endpoint_;
    std::unique_ptr<test::TestApp> app_;
    CurlHttp* curl_ = nullptr;
};

// One body for all three consent inserts. REG_ID_NOTIFICHE_PUSH belongs to the push row alone; the
// builder leaves it out of the other two.
FieldValues consent_body(const std::string& uuid, const std::string& moment) {
    return {{"MOMENTO_AUTORIZZAZIONE", moment}, {"UUID", uuid},
            {"IP_USER", "127.0.0.1"},           {"VERSIONE_PRIVACY", "4"},
            {"VERSIONE_TERMINI", "6"},          {"URL_PRIVACY", "https://x.example/privacy.php?lan=IT"},
            {"URL_TERMINI", "https://x.example/terms.php?lan=IT"},
            {"REG_ID_NOTIFICHE_PUSH", "REG-1"}};
}

// Eight of the 18 fields of an account row. The other ten come from the device values that send
// adds or are fixed by the request.
FieldValues account_body(const std::string& uuid, const std::string& password) {
    return {{"IP_MOMENTO_CREAZIONE", "127.0.0.1"}, {"UUID", uuid},
            {"MOMENTO_CREAZIONE", "2/3/2026 - 9:30:0"}, {"PASSWORD", password},
            {"FACEBOOK_id", "NOONE"}, {"email", "NOONE"}, {"first_name", "NOONE"},
            {"last_name", "NOONE"}};
}

// Repeats an update on the expected rows. A row matches if it has every key of match with the same
// value; a row lacking a key does not match, and an empty match would select all rows.
void set_where(Rows& rows, const std::map<std::string, std::string>& match,
               const std::map<std::string, std::string>& values) {
    for (auto& row : rows) {
        bool all = true;
        for (const auto& [k, v] : match) all = all && row.count(k) && row.at(k) == v;
        if (all)
            for (const auto& [k, v] : values) row[k] = v;
    }
}

TEST_F(AccountServerIntegration, DocumentFetchStoresTheCallerIpAndTheServerVersions) {
    // Set before the object is created, so that its query goes to the local server.
    test::ScopedEnv base("FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS", endpoint_.base);
    app_->engine().create<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>(0, 0);
    ASSERT_TRUE(runUntil(
        [&] { return global(app_->engine()).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO == 1; }));
    // The address is the one the server saw the connection come from; the versions are those given
    // to it in SetUp.
    EXPECT_EQ(test::autorizzazioni(*app_, "ULTIMO_IP_USER"), "127.0.0.1");
    EXPECT_EQ(test::autorizzazioni(*app_, "ULTIMA_VERSIONE_PRIVACY"), "4");
    EXPECT_EQ(test::autorizzazioni(*app_, "ULTIMA_VERSIONE_TERMINI"), "6");
}

TEST_F(AccountServerIntegration, EachRequestStoresOrChangesExactlyItsRows) {
    using R = AccountRequest;
    // Inserts: the installation U1, a second installation U2, and their consent rows.
    expectDelivered(R::AccountRow, account_body("U1", "P1"), {});
    expectDelivered(R::AccountRow, account_body("U2", "P2"), {});
    // From here on this copy is the expected state: each later step changes it locally and
    // compares it with the server's rows.
    Rows users = server_->rows(kUsers);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].size(), 18u);
    EXPECT_EQ(users[0].at("VERSIONE_APPLICAZIONE"), "2.1.800019");
    EXPECT_EQ(users[0].at("SISTEMA_OPERATIVO"), "os_sconosciuto");
    EXPECT_EQ(users[1].at("PASSWORD"), "P2");

    // The row indexes matter below: 0 is terms, 1 data processing, 2 and 3 push consents of U1,
    // and 4 the push consent of U2. Two push rows show that a revocation reaches all of them, and
    // U2 shows that it stops at one installation.
    expectDelivered(R::TermsRow, consent_body("U1", "m1"), {});
    expectDelivered(R::DataProcessingRow, consent_body("U1", "m2"), {});
    expectDelivered(R::PushConsentRow, consent_body("U1", "m3"), {});
    expectDelivered(R::PushConsentRow, consent_body("U1", "m4"), {});
    expectDelivered(R::PushConsentRow, consent_body("U2", "m5"), {});
    Rows consents = server_->rows(kConsents);
    ASSERT_EQ(consents.size(), 5u);
    // The inserts do not send this field; the server adds it. The revocations look for this very
    // value.
    for (const auto& row : consents) EXPECT_EQ(row.at("MOMENTO_REVOCA"), "VUOTO");
    EXPECT_EQ(consents[0].size(), 14u);  // 13 fields and MOMENTO_REVOCA
    // One more than the terms row, for the push id.
    EXPECT_EQ(consents[2].size(), 15u);
    EXPECT_EQ(consents[0].at("TIPOLOGIA_AUTORIZZAZIONE"), "TERMINI_E_PRIVACY_ACCETTATI");
    EXPECT_EQ(consents[0].at("URL_PRIVACY"), "https://x.example/privacy.php?lan=IT");
    EXPECT_EQ(consents[2].at("REG_ID_NOTIFICHE_PUSH"), "REG-1");

    // Revocations: every not yet revoked row of that type of that installation.
    const std::string push = "AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE";
    expectDelivered(R::PushRevocation, {{"MOMENTO_REVOCA", "5/3/2016 - 9:7:3"}}, {{"UUID", "U1"}});
    // This changes rows 2 and 3 of the expected state, and the server must have done the same.
    set_where(consents, {{"UUID", "U1"}, {"TIPOLOGIA_AUTORIZZAZIONE", push}},
              {{"MOMENTO_REVOCA", "5/3/2016 - 9:7:3"}});
    EXPECT_EQ(server_->rows(kConsents), consents);
    expectDelivered(R::PushRevocation, {{"MOMENTO_REVOCA", "later"}}, {{"UUID", "U1"}});
    EXPECT_EQ(server_->rows(kConsents), consents);  // none left holding VUOTO
    expectDelivered(R::DataProcessingRevocation, {{"MOMENTO_REVOCA", "r2"}}, {{"UUID", "U1"}});
    set_where(consents, {{"UUID", "U1"}, {"TIPOLOGIA_AUTORIZZAZIONE", "TRATTAMENTO_DATI_PERSONALI_ACCETTATO"}},
              {{"MOMENTO_REVOCA", "r2"}});
    EXPECT_EQ(server_->rows(kConsents), consents);

    // Profile update, with values that must arrive whole, then the deletion.
    const std::string place = "Caff\xC3\xA8 & Bar + 1=2 / N:\xC3\xBC";
    // Quotes, +, &, = and accented letters have to survive the form encoding as well as the
    // database statement.
    FieldValues profile{{"email", "a+b@x.example"}, {"FACEBOOK_id", "10001"},
                        {"first_name", "Jos\xC3\xA9"}, {"last_name", "O'Brien \"Jr\""},
                        {"gender", "NOONE"},          {"hometown", "Roma"},
                        {"birthday", "01/02/1990"},   {"location", place}};
    expectDelivered(R::ProfileUpdate, profile, {{"UUID", "U1"}, {"PASSWORD", "P1"}});
    // U1 occurs once in this table, so the local copy needs no password to find the row that the
    // request selects by both.
    set_where(users, {{"UUID", "U1"}}, {profile.begin(), profile.end()});
    EXPECT_EQ(server_->rows(kUsers), users);
    EXPECT_EQ(server_->rows(kUsers)[0].at("location"), place);

    // A wrong password in a condition differs from a wrong server password: the request is
    // accepted, finds no row and changes nothing. A delivered reply thus does not prove that a row
    // changed.
    expectDelivered(R::PersonalDataDeletion, {}, {{"UUID", "U1"}, {"PASSWORD", "wrong"}});
    EXPECT_EQ(server_->rows(kUsers), users);  // no row matched: still delivered
    // The body is empty because the request brings its own NOONE values.
    expectDelivered(R::PersonalDataDeletion, {}, {{"UUID", "U1"}, {"PASSWORD", "P1"}});
    for (const auto f : profile_fields()) users[0][std::string(f)] = "NOONE";
    EXPECT_EQ(server_->rows(kUsers), users);

    // Identity corrections: the old pair becomes the new one on both tables.
    expectDelivered(R::AccountIdentityCorrection, {{"UUID", "U1-new"}, {"PASSWORD", "P1-new"}},
                    {{"UUID", "U1"}, {"PASSWORD", "P1"}, {"IP_MOMENTO_CREAZIONE", "127.0.0.1"}});
    users[0]["UUID"] = "U1-new";
    users[0]["PASSWORD"] = "P1-new";
    EXPECT_EQ(server_->rows(kUsers), users);
    // Consent rows have no password, so they are found by UUID, IP and app code. The IP comes from
    // consent_body and the code A001 from the device values, both stored by the inserts above.
    expectDelivered(R::ConsentsIdentityCorrection, {{"UUID", "U1-new"}},
                    {{"UUID", "U1"}, {"IP_USER", "127.0.0.1"}, {"CODICE_TAV_APP", "A001"}});
    set_where(consents, {{"UUID", "U1"}}, {{"UUID", "U1-new"}});
    EXPECT_EQ(server_->rows(kConsents), consents);
    // U2's row has the same IP and app code; its UUID alone keeps it out of the correction.
    EXPECT_EQ(server_->rows(kConsents)[4].at("UUID"), "U2");
}

TEST_F(AccountServerIntegration, FailuresAreJudgedFailuresAndStoreNothing) {
    // Same server, different password. The first case holds a pointer to it, so it must outlive
    // the table.
    const AccountEndpoint wrong{endpoint_.base, "Wrong0000000"};
    struct Case {
        const char* name;
        std::function<void(AccountServer&)> setup;
        int timeoutMs;
        const AccountEndpoint* endpoint;
    };
    // The four cases fail at different points: refused by the server, answered with an error, cut
    // off without a reply, and abandoned by the client, which gives up after 300 ms while the
    // server waits 3000 ms.
    const Case kCases[] = {
        {"wrong password", [](AccountServer&) {}, 5000, &wrong},
        {"server error", [](AccountServer& s) { s.setFixedStatus(500); }, 5000, nullptr},
        {"dropped connection", [](AccountServer& s) { s.setDropConnection(true); }, 5000, nullptr},
        {"time-out", [](AccountServer& s) { s.setDelayMs(3000); }, 300, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        c.setup(*server_);
        const AsyncReply r = send(AccountRequest::TermsRow, consent_body("U1", "m"), {}, c.timeoutMs,
                                  c.endpoint);
        EXPECT_FALSE(account_reply_succeeded(r));
        EXPECT_TRUE(server_->rows(kConsents).empty());
        // All cases share one server, so each switch is put back before the next case.
        server_->setFixedStatus(0);
        server_->setDropConnection(false);
        server_->setDelayMs(0);
    }
    // The loop checks only that the request failed; the code 403 shows that a wrong password gets
    // a real reply and not a time-out.
    EXPECT_EQ(send(AccountRequest::TermsRow, consent_body("U1", "m"), {}, 300, &wrong).httpCode, 403);
}

TEST_F(AccountServerIntegration, NamesOutsideTheWhitelistAreRefusedAndChangeNothing) {
    expectDelivered(AccountRequest::AccountRow, account_body("U1", "P1"), {});
    // One row is stored first, so that an unwanted change or removal would show as well as an
    // addition.
    const Rows before = server_->rows(kUsers);
    // A plain HTTP client is used because build_account_request can only produce requests from the
    // catalogue.
    httplib::Client cli("127.0.0.1", port_);
    const std::string insert = "/GLOBAL-VEXA-REGISTRA-DATI.php?";
    const std::string update = "/GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php?";
    // Encoding makes quotes, spaces and semicolons arrive as part of one value instead of breaking
    // up the query.
    auto q = [](FormFields f) { return form_encode(f); };
    struct Case {
        const char* name;
        std::string target;
        std::string body;
    };
    // Each target carries the right password, so the refusal is about names and counts.
    // MOMENTO_REVOCA is a field of its table but may be set only by an update; two pairs do not
    // fit an announced count of 1; and an update needs more than one condition, the shortest in
    // the catalogue having two.
    const Case kCases[] = {
        {"unknown table",
         insert + q({{"passa", kPassword}, {"TABELLA", "sqlite_master"}, {"NUMERO_DATI", "1"}}),
         "CAMPO_1=UUID&DATO_1=x"},
        {"injected table",
         insert + q({{"passa", kPassword}, {"TABELLA", "VEXA_USERS\"; DROP TABLE \"VEXA_USERS"},
                     {"NUMERO_DATI", "1"}}),
         "CAMPO_1=UUID&DATO_1=x"},
        {"unknown field",
         insert + q({{"passa", kPassword}, {"TABELLA", kUsers}, {"NUMERO_DATI", "1"}}),
         q({{"CAMPO_1", "UUID\") VALUES ('x'); --"}, {"DATO_1", "x"}})},
        {"field of the other table",
         insert + q({{"passa", kPassword}, {"TABELLA", kUsers}, {"NUMERO_DATI", "1"}}),
         "CAMPO_1=TIPOLOGIA_AUTORIZZAZIONE&DATO_1=x"},
        {"revocation moment in an insert",
         insert + q({{"passa", kPassword}, {"TABELLA", kConsents}, {"NUMERO_DATI", "1"}}),
         "CAMPO_1=MOMENTO_REVOCA&DATO_1=x"},
        {"more pairs than announced",
         insert + q({{"passa", kPassword}, {"TABELLA", kUsers}, {"NUMERO_DATI", "1"}}),
         "CAMPO_1=UUID&DATO_1=x&CAMPO_2=email&DATO_2=y"},
        {"unknown where field",
         update + q({{"passa", kPassword}, {"TABELLA", kUsers}, {"NUMERO_DATI", "1"}, {"UPDATE", "ON"},
                     {"CAMPO_WHERE_A", "1=1 OR UUID"}, {"DATO_WHERE_A", "x"},
                     {"CAMPO_WHERE_B", "PASSWORD"}, {"DATO_WHERE_B", "P1"}}),
         "CAMPO_1=email&DATO_1=hacked"},
        {"update with one where pair",
         update + q({{"passa", kPassword}, {"TABELLA", kUsers}, {"NUMERO_DATI", "1"}, {"UPDATE", "ON"},
                     {"CAMPO_WHERE_A", "UUID"}, {"DATO_WHERE_A", "U1"}}),
         "CAMPO_1=email&DATO_1=hacked"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto res = cli.Post(c.target.c_str(), c.body, "application/x-www-form-urlencoded");
        // Without any reply the result is empty and must not be dereferenced.
        ASSERT_TRUE(res);
        // 400 marks a malformed request, as against 403 for a wrong password.
        EXPECT_EQ(res->status, 400);
        EXPECT_EQ(server_->rows(kUsers), before);
        EXPECT_TRUE(server_->rows(kConsents).empty());
    }
}

TEST_F(AccountServerIntegration, StartWritesTheLatestDocumentsOnlyWhenOnline) {
    test::ScopedEnv base("FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS", endpoint_.base);
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        test::TestOptions o;
        // The start is put off so that the HTTP client can be replaced and the stored documents
        // written first; engine().start(0) below then runs with both in place.
        o.startApp = false;
        o.online = online;
        test::TestApp app(o);
        auto curl = std::make_unique<CurlHttp>();
        CurlHttp* http = curl.get();
        app.services().http = std::move(curl);
        {
            IniFile ini(app.dataDir() / "Data_1.ini");
            // The stored values differ from the server's in all three fields, so the final checks
            // can tell a fresh fetch from old data.
            store_latest_documents(ini, "1/1/2025 - 8:0:0", {true, "10.0.0.1", "3", "5"});
            ASSERT_TRUE(ini.close());
        }
        app.engine().start(0);
        const auto& flag = global(app.engine()).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO;
        const auto end = steady_clock::now() + std::chrono::seconds(5);
        // Online, the loop ends as soon as the flag is set, or after five seconds. Offline there
        // is no event to wait for, so 90 frames give a wrong request the chance to show itself.
        for (int frames = 0; steady_clock::now() < end && flag == 0 && (online || frames < 90);
             ++frames) {
            app.step();
            http->wait(5);
        }
        EXPECT_EQ(flag, online ? 1 : 0);
        EXPECT_EQ(test::autorizzazioni(app, "ULTIMO_IP_USER"), online ? "127.0.0.1" : "10.0.0.1");
        EXPECT_EQ(test::autorizzazioni(app, "ULTIMA_VERSIONE_PRIVACY"), online ? "4" : "3");
        EXPECT_EQ(test::autorizzazioni(app, "ULTIMA_VERSIONE_TERMINI"), online ? "6" : "5");
    }
}

// A client on a loopback address of its own that starts a request and never finishes it.
int slow_client(const std::string& from, int port) {
    // The descriptor returned belongs to the caller, who must close it; -1 means that a step
    // failed and the socket is already closed. Binding to `from` before connecting makes that the
    // client's address as seen by the server, and the port left at zero lets the system choose
    // one.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in self{}, server{};
    self.sin_family = server.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &self.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    // The blank line that ends a request head is missing, so the server has to keep waiting for
    // more.
    const std::string head = "POST /GLOBAL-VEXA-REGISTRA-DATI.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // The steps run in this order and stop at the first failure. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a signal that would end the test program.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&self), sizeof self) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 ||
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(head.size())) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

// What the server says before it closes the connection, waiting at most `ms`; nullopt
// while it is still open.
std::optional<std::string> said_before_closing(int fd, int ms) {
    std::string got;
    const auto end = steady_clock::now() + std::chrono::milliseconds(ms);
    while (steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of 10 ms; an empty slice or an interrupted poll just goes round again
        // until the time is up.
        if (poll(&p, 1, 10) <= 0) continue;
        char buf[512];
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        // 0 is an orderly close and a negative result an error such as a reset. Both count as
        // closed, so an empty text means that the server closed without a word.
        if (n <= 0) return got;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

TEST_F(AccountServerIntegration, ThreeHundredSlowClientsHoldUpNoHealthyOne) {
    // 20 addresses with 15 connections each, all within the cap of one address.
    std::vector<int> slow;
    for (int i = 0; i < 300; ++i) {
        slow.push_back(slow_client("127.0.1." + std::to_string(1 + i / 15), port_));
        ASSERT_GE(slow.back(), 0) << i;
    }
    // A header line every 100 ms keeps all the slow connections active without ever finishing
    // their heads. The thread reads `slow` without a lock, so the vector must stay unchanged until
    // the join.
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        while (trickling) {
            for (int fd : slow) ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // Gives the trickle a few rounds, so that the server is already busy with it when the app's
    // request comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The app's own insert with a time-out of one second.
    const AsyncReply r = send(AccountRequest::AccountRow, account_body("HEALTHY", "P9"), {}, 1000);
    // Stopped and joined before the fatal assertion below: leaving the test with a running
    // std::thread object would terminate the program.
    trickling = false;
    trickle.join();
    EXPECT_TRUE(account_reply_succeeded(r)) << r.status << " " << r.httpCode << " " << r.body;
    const Rows users = server_->rows(kUsers);
    // Exactly one row: the unfinished requests stored nothing.
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].at("UUID"), "HEALTHY");

    // Stopping must also end the 300 connections still open; each client then sees a close without
    // any text within two seconds.
    server_->stop();
    for (int fd : slow) {
        EXPECT_EQ(said_before_closing(fd, 2000), "");
        close(fd);
    }
}

TEST_F(AccountServerIntegration, ARequestArrivesWholeInTimeAndAFullAddressDropsItsSlowestConnection) {
    AccountServerOptions o;
    o.database = ":memory:";
    o.password = kPassword;
    o.requestDeadlineMs = 300;
    o.maxConnectionsPerAddress = 4;
    AccountServer strict(o);
    int port = strict.start(0);
    ASSERT_GT(port, 0);

    // A byte every 50 ms never ends the head; the deadline ends the connection.
    const int trickler = slow_client("127.0.2.1", port);
    ASSERT_GE(trickler, 0);
    std::optional<std::string> said;
    // At most 40 rounds of about 50 ms, two seconds in all, against a deadline of 300 ms. If the
    // connection is still open after that, `said` holds nothing and the check below fails.
    for (int i = 0; i < 40 && !said; ++i) {
        ::send(trickler, "X", 1, MSG_NOSIGNAL);
        said = said_before_closing(trickler, 50);
    }
    EXPECT_EQ(said, "");
    close(trickler);

    strict.stop();

    // A fifth connection of one address makes room by dropping the one of them that has waited
    // longest for its head, not by being refused; other addresses go on.
    o.requestDeadlineMs = 10000;
    // With the deadline now at 10 seconds, a connection closed within the first second was closed
    // because of the limit of four, not because of its age.
    AccountServer capped(o);
    port = capped.start(0);
    ASSERT_GT(port, 0);
    std::vector<int> held;
    // The pauses keep the arrival times apart, so held[0] is clearly the one that has waited
    // longest.
    for (int i = 0; i < 4; ++i) {
        held.push_back(slow_client("127.0.3.1", port));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int fifth = slow_client("127.0.3.1", port);
    ASSERT_GE(fifth, 0);
    // The oldest connection is closed without a reply, while the new one is still open after 50
    // ms.
    EXPECT_EQ(said_before_closing(held[0], 1000), "");
    EXPECT_EQ(said_before_closing(fifth, 50), std::nullopt);
    close(fifth);
    // This client comes from another address, so the full one does not count against it. Both
    // versions read 1 because this test sets neither option.
    httplib::Client cli("127.0.0.1", port);
    auto res = cli.Get("/DATI.php");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "127.0.0.1|1|1");
    for (std::size_t i = 1; i < held.size(); ++i) EXPECT_EQ(said_before_closing(held[i], 0), std::nullopt);
    for (int fd : held) close(fd);
    capped.stop();
}

TEST(AccountServerLifecycle, StopsRightAfterStart) {
    // Run apart so that a stop that never returns fails the test instead of hanging it.
    struct Shared {
        // The detached thread holds its own reference, so this state outlives a test that gives up
        // waiting.
        std::promise<void> done;
        std::atomic<int> failedStarts{0};
    };
    auto shared = std::make_shared<Shared>();
    auto finished = shared->done.get_future();
    std::thread([shared] {
        // Start and stop meet with different timing on each round; twenty rounds give an unlucky
        // order more chances to appear.
        for (int i = 0; i < 20; ++i) {
            AccountServerOptions o;
            o.database = ":memory:";
            o.password = kPassword;
            AccountServer server(o);
            // Failures are only counted in the thread and judged by the test once the thread has
            // finished.
            if (server.start(0) <= 0) ++shared->failedStarts;
            server.stop();
        }
        shared->done.set_value();
    }).detach();
    // Fatal, so the counter is read only after the promise has been fulfilled and the thread no
    // longer changes it.
    ASSERT_EQ(finished.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(shared->failedStarts, 0);
}

TEST(AccountServerPassword, FromAFileOnlyItsOwnerCanRead) {
    test::TempDir dir;
    struct Case {
        const char* name;
        const char* text;
        std::filesystem::perms mode;
        bool ok;
    };
    using P = std::filesystem::perms;
    // A trailing newline is not part of the password, so the first two cases give the same text
    // and a file with just a newline counts as empty. Read permission for group or others is
    // enough for a refusal.
    const Case kCases[] = {
        {"owner only", "S3cret pass\n", P::owner_read | P::owner_write, true},
        {"read only", "S3cret pass", P::owner_read, true},
        {"group can read", "S3cret pass\n", P::owner_read | P::group_read, false},
        {"others can read", "S3cret pass\n", P::owner_read | P::others_read, false},
        {"empty", "\n", P::owner_read, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.path() / c.name;
        // The temporary stream closes at the end of this statement, so the text is written before
        // the mode changes, which for most cases removes write permission.
        std::ofstream(path) << c.text;
        std::filesystem::permissions(path, c.mode);
        std::string password, why;
        EXPECT_EQ(read_password_file(path.string(), password, why), c.ok) << why;
        // A refusal leaves the password empty and gives a reason, a success the reverse. The
        // reason must not quote the file's contents.
        EXPECT_EQ(password, c.ok ? "S3cret pass" : "");
        EXPECT_EQ(why.empty(), c.ok);
        EXPECT_EQ(why.find("S3cret"), std::string::npos);
    }
    std::string password, why;
    // The mode alone would be accepted, so the refusal is about the kind of file. An ordinary open
    // of a fifo for reading blocks until a writer comes, and here none does.
    ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(read_password_file((dir.path() / "fifo").string(), password, why));
    EXPECT_FALSE(read_password_file((dir.path() / "missing").string(), password, why));
}

TEST(AccountServerWhitelist, EqualsTheFieldsOfTheCatalogue) {
    std::map<std::string, std::set<std::string>> catalogue;
    for (const auto& spec : account_catalogue()) {
        // Requests without a table have no fields to whitelist. For the others, body and condition
        // fields of all requests on one table are merged, which is how MOMENTO_REVOCA enters
        // although no insert sends it.
        if (spec.table.empty()) continue;
        auto& fields = catalogue[std::string(spec.table)];
        for (const auto& f : spec.fields) fields.insert(std::string(f.name));
        for (const auto& f : spec.where) fields.insert(std::string(f.name));
    }
    std::map<std::string, std::set<std::string>> server;
    for (const auto& [table, fields] : AccountServer::tables())
        server[table] = {fields.begin(), fields.end()};
    // Equality works both ways: a field known only to the catalogue or only to the server fails
    // the test, so the two have to change together. As sets, they ignore order and repeats.
    EXPECT_EQ(server, catalogue);
}

}  // namespace
}  // namespace fortivo
