/*
 * Drives the senders that report consents, revocations, deletions, profile data and identity
 * corrections to the account server, and inspects the requests they post. The common path is to
 * plant a record and an identity, create the sender directly, step to the frame in which it posts,
 * decode the request with read_sent(), answer or fail it, and then look at the local flags and at
 * whether the sender still exists. Success marks the record and ends the sender. A failure leaves
 * the record pending and, in the senders checked for it, an idle object that keeps the sweeper
 * from trying again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <thread>

#include "consent/server_senders.hpp"
#include "consent_test_support.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"

namespace fortivo {
namespace {

using test::autorizzazioni;
using test::Keys;
using K = ConsentKind;

const char* kUuid = "UUID-LONG-FORM-0001";
const char* kPass = "PASS-LONG-FORM-0001";

// A POST as the account server reads it: page, query keys and the body's field pairs.
struct Sent {
    std::string page;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> fields;
    // The highest number in the unbroken run CAMPO_1, CAMPO_2 and so on. It can exceed
    // fields.size() if a field name is sent twice.
    int pairs = 0;
};

Sent read_sent(const HttpRequest& r) {
    Sent s;
    const auto q = r.url.find('?');
    const std::string path = r.url.substr(0, q);
    // The query is cut off first, so a slash inside a query value cannot be taken for the end of
    // the path.
    s.page = path.substr(path.rfind('/') + 1);
    if (q != std::string::npos)
        for (const auto& [k, v] : form_decode(r.url.substr(q + 1))) s.query[k] = v;
    std::map<std::string, std::string> raw;
    for (const auto& [k, v] : form_decode(r.body)) raw[k] = v;
    // The body numbers its pairs from 1: CAMPO_1=UUID with DATO_1=x becomes fields["UUID"] = "x".
    // A gap in the numbers ends the loop, so a skipped number shows up as too few pairs.
    for (int n = 1; raw.count("CAMPO_" + std::to_string(n)); ++n) {
        s.fields[raw["CAMPO_" + std::to_string(n)]] = raw["DATO_" + std::to_string(n)];
        s.pairs = n;
    }
    return s;
}

// Online unless told otherwise. The identity is written first, because without one the senders end
// before they post.
std::unique_ptr<test::TestApp> app_with(const Keys& autorizzazioni, bool online = true) {
    auto app = test::consent_app(online);
    test::give_identity(*app, kUuid, kPass);
    test::write_keys(*app, kSezioneAutorizzazioni, autorizzazioni);
    return app;
}

// A record with nothing left to ask the server for, and with no delivery flag, so it counts as
// still to be sent. Its moment is a day before the test clock, which shows whether a sender
// reports the stored moment or its own. The account record names its timestamp key differently
// from the others.
Keys complete(const std::string& state) {
    return {{state, "1"},
            {state + "_VERSIONE_PRIVACY", "4"},
            {state + "_VERSIONE_TERMINI", "6"},
            {state + "_IP_USER", "203.0.113.7"},
            {state + (state == "AUTORIZZAZIONE_USER_ACCOUNT" ? "_TIMESTAMP" : "_IP_TIMESTAMP"),
             "1/3/2026 - 8:0:0"},
            {"REG_ID_NOTIFICHE_PUSH", "REG-1"}};
}

struct InsertMember {
    const char* name;
    K kind;
    // Returns the base pointer so that one loop can handle senders of different types.
    std::function<Object*(Engine&)> make;
    const char* table;
    // Compared both with NUMERO_DATI in the query and with the pairs found in the body, so the
    // announced and the real count cannot drift apart.
    int pairs;
    const char* tipo;  // TIPOLOGIA_AUTORIZZAZIONE, or none
};

// Hides the sender type behind one signature, so tables of cases can hold creators for different
// types.
template <class T>
std::function<Object*(Engine&)> maker() {
    return [](Engine& e) -> Object* { return e.create<T>(0, 0); };
}

// The push row has 14 pairs where terms and data have 13, because it alone of the three also sends
// REG_ID_NOTIFICHE_PUSH.
std::vector<InsertMember> insert_members() {
    return {
        {"account", K::UserAccount, maker<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>(), "VEXA_USERS", 18,
         nullptr},
        {"push", K::NotifichePush, maker<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>(),
         "VEXA_AUTORIZZAZIONI_USER", 14, "AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE"},
        {"terms", K::TerminiPrivacy, maker<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(),
         "VEXA_AUTORIZZAZIONI_USER", 13, "TERMINI_E_PRIVACY_ACCETTATI"},
        {"data", K::TrattamentoDati, maker<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>(),
         "VEXA_AUTORIZZAZIONI_USER", 13, "TRATTAMENTO_DATI_PERSONALI_ACCETTATO"},
    };
}

TEST(InsertSenders, ACompleteRecordLeavesOnFrameTwoAndOnlyA2xxMarksIt) {
    struct Outcome {
        const char* name;
        int httpCode;  // 0: the request could not complete
        bool delivered;
    };
    const Outcome kOutcomes[] = {
        {"stored", 200, true}, {"server error", 500, false}, {"refused", 403, false},
        {"dropped", 0, false}};
    // Four senders times four outcomes. Each pair gets a fresh app, since an idle sender or a set
    // flag would carry over into the next case.
    for (const InsertMember& m : insert_members()) {
        for (const Outcome& o : kOutcomes) {
            SCOPED_TRACE(std::string(m.name) + ", " + o.name);
            const std::string state = record_keys(m.kind).state;
            auto app = app_with(complete(state));
            // The plus sign tests the encoding: sent unescaped in a form body, it would be read
            // back as a space.
            test::write_keys(*app, kSezioneInfoBase, {{"email", "a+b@x.example"}});
            Engine& e = app->engine();
            Object* sender = m.make(e);
            // A handle can be looked up after the object is gone, while the raw pointer cannot be
            // used then. The pointer is therefore used below just in the undelivered cases, where
            // the sender still exists.
            const Handle senderHandle = sender->handle();
            // A complete record needs no query, yet the first frame posts nothing; the insert
            // leaves in the second.
            app->step(1);
            EXPECT_TRUE(app->http().requests().empty());
            app->step(1);
            ASSERT_EQ(app->http().pending().size(), 1u);
            Sent s = read_sent(app->http().pending()[0]);
            EXPECT_EQ(s.page, "GLOBAL-VEXA-REGISTRA-DATI.php");
            EXPECT_EQ(s.query["TABELLA"], m.table);
            EXPECT_EQ(s.query["NUMERO_DATI"], std::to_string(m.pairs));
            EXPECT_EQ(s.pairs, m.pairs);
            EXPECT_EQ(s.fields.at("UUID"), kUuid);
            if (m.kind == K::UserAccount) {
                EXPECT_EQ(s.fields.at("IP_MOMENTO_CREAZIONE"), "203.0.113.7");
                EXPECT_EQ(s.fields.at("MOMENTO_CREAZIONE"), "1/3/2026 - 8:0:0");
                EXPECT_EQ(s.fields.at("PASSWORD"), kPass);
                EXPECT_EQ(s.fields.at("email"), "a+b@x.example");
                // A profile field that was not stored is sent as "NOONE" and not left out, which
                // keeps the pair count fixed.
                EXPECT_EQ(s.fields.at("first_name"), "NOONE");
            } else {
                EXPECT_EQ(s.fields.at("IP_USER"), "203.0.113.7");
                EXPECT_EQ(s.fields.at("VERSIONE_PRIVACY"), "4");
                EXPECT_EQ(s.fields.at("VERSIONE_TERMINI"), "6");
                EXPECT_EQ(s.fields.at("MOMENTO_AUTORIZZAZIONE"), "1/3/2026 - 8:0:0");
                EXPECT_EQ(s.fields.at("TIPOLOGIA_AUTORIZZAZIONE"), m.tipo);
                // The bool becomes 1 or 0 here: the field must be present for push and absent for
                // the others.
                EXPECT_EQ(s.fields.count("REG_ID_NOTIFICHE_PUSH"), m.kind == K::NotifichePush);
                EXPECT_EQ(s.fields.at("URL_PRIVACY"), account_server_address() + "privacy.php?lan=EN");
                EXPECT_EQ(s.fields.at("URL_TERMINI"), account_server_address() + "terms.php?lan=EN");
                EXPECT_EQ(s.fields.count("PASSWORD"), 0u);
            }
            const RequestId id = app->http().pending()[0].id;
            if (o.httpCode) app->http().answer(id, o.httpCode, "OK");
            else app->http().fail(id);
            app->step(1);
            EXPECT_EQ(read_record(e, m.kind).flag, o.delivered ? "1" : "0");
            // An insert sender is gone in the same frame that takes its success. The update
            // senders below last one frame longer.
            EXPECT_EQ(e.find(senderHandle) != nullptr, !o.delivered);
            if (!o.delivered) {
                EXPECT_TRUE(static_cast<ServerSender*>(sender)->idle());
                // An idle sender blocks its kind for the rest of the run.
                start_sweeper(e);
                app->step(2);
                EXPECT_EQ(app->http().requests().size(), 1u);
            }
        }
    }
}

// What an insert tells the server is on disk before it leaves: the values saved just before it,
// while the writer is held up longer than the sender takes, are there once the request is out.
TEST(InsertSenders, TheValuesSentAreOnDiskBeforeTheRequestLeaves) {
    const RecordKeys k = record_keys(K::TerminiPrivacy);
    auto app = app_with(complete(k.state));
    // Empties the writer's queue first, so that the blocking job is the next thing it runs.
    save_wait_all();
    std::promise<void> go;
    // This job holds the writer until the promise is set, and saves made after it queue up behind
    // it. The future is shared because a plain one cannot be copied, as a job stored in a
    // std::function must be.
    save_writer_post([f = go.get_future().share()] { f.wait(); });
    // This address is still in the queue and not yet on disk. The test shows whether the sender
    // waits for it.
    test::write_keys(*app, kSezioneAutorizzazioni, {{k.ipUser, "198.51.100.9"}});
    // The release has to come from another thread, because the step below blocks until the save is
    // done and this thread could not reach a release of its own. Declared after go, the future is
    // destroyed first and waits for its thread, so go stays alive even if an ASSERT leaves early.
    auto release = std::async(std::launch::async, [&go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        go.set_value();
    });
    app->engine().create<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(0, 0);
    app->step(2);
    ASSERT_EQ(app->http().pending().size(), 1u);
    EXPECT_EQ(read_sent(app->http().pending()[0]).fields.at("IP_USER"), "198.51.100.9");
    // Reads the file directly, since a read through the app could be answered from memory and
    // would prove nothing about the disk.
    std::ifstream in(app->dataDir() / "Data_1.ini");
    const std::string onDisk{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(onDisk.find(k.ipUser + "=198.51.100.9"), std::string::npos);
    // Waits for the helper thread and passes on anything it threw.
    release.get();
}

TEST(InsertSenders, APushRecordWithoutRegistrationIdEndsWithoutARequest) {
    auto app = app_with(complete("AUTORIZZAZIONE_NOTIFICHE_PUSH"));
    // Replaces the "REG-1" that complete() supplied; "NOONE" counts as having no id.
    test::write_keys(*app, kSezioneAutorizzazioni, {{"REG_ID_NOTIFICHE_PUSH", "NOONE"}});
    Engine& e = app->engine();
    e.create<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>(0, 0);
    app->step(1);
    EXPECT_EQ(e.count<ServerSender>(), 0);
    app->step(3);
    EXPECT_TRUE(app->http().requests().empty());
    // The flag is left unwritten, so the consent stays pending and can be sent once an id is
    // known.
    EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_NOTIFICHE_PUSH_INSERITA_IN_DATABASE"), "<absent>");
}

TEST(InsertSenders, ARecordWrittenOfflineAsksForTheDocumentsOnceThenInserts) {
    struct Case {
        const char* name;
        int httpCode;
        const char* body;
        bool inserts;
    };
    const Case kCases[] = {
        {"documents known", 200, "198.51.100.4|8|9", true},
        {"no bar", 200, "<html>error</html>", false},
        {"query failed", 0, "", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The answer and its moment are known but not the IP and the versions, which is how a
        // recorder leaves a record when it has no network.
        auto app = app_with({{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
                             {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_TIMESTAMP", "1/3/2026 - 8:0:0"}});
        Engine& e = app->engine();
        auto* sender = e.create<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(0, 0);
        app->step(1);
        ASSERT_EQ(app->http().pending().size(), 1u);
        // Copied, because the entry leaves the pending list when it is answered.
        const HttpRequest query = app->http().pending()[0];
        EXPECT_NE(query.url.find("DATI.php"), std::string::npos);
        app->step(5);
        if (c.httpCode) app->http().answer(query.id, c.httpCode, c.body);
        else app->http().fail(query.id);
        app->step(1);
        // The frame that takes the reply posts nothing; the insert, if there is one, follows in
        // the next frame.
        EXPECT_TRUE(app->http().pending().empty());
        app->step(1);
        ASSERT_EQ(app->http().requests().size(), c.inserts ? 2u : 1u);
        if (c.inserts) {
            Sent s = read_sent(app->http().requests()[1]);
            EXPECT_EQ(s.fields.at("IP_USER"), "198.51.100.4");
            EXPECT_EQ(s.fields.at("VERSIONE_PRIVACY"), "8");
            EXPECT_EQ(s.fields.at("VERSIONE_TERMINI"), "9");
        } else {
            // Without usable documents the sender posts nothing and goes idle. It does not ask a
            // second time, and the sweeper does not replace it, so the count stays at one.
            EXPECT_TRUE(sender->idle());
            start_sweeper(e);
            app->step(3);
            EXPECT_EQ(app->http().requests().size(), 1u);
        }
        // The record itself keeps what the recorder wrote.
        EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_TERMINI_PRIVACY_IP_USER"), "<absent>");
    }
}

TEST(InsertSenders, OfflineAtTheStartStepTheyWaitExceptThePushSender) {
    auto app = app_with({{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
                         {"AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"},
                         {"REG_ID_NOTIFICHE_PUSH", "REG-1"}});
    Engine& e = app->engine();
    e.create<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(0, 0);
    e.create<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>(0, 0);
    // The network goes away after the senders are created but before their first frame, so each
    // has to deal with it in its start step.
    app->device().online_ = false;
    app->step(2);
    // The push sender posts what it has, "NOONE" included, and that insert fails offline.
    ASSERT_EQ(app->http().requests().size(), 1u);
    Sent push = read_sent(app->http().requests()[0]);
    EXPECT_EQ(push.fields.at("IP_USER"), "NOONE");
    // The record holds no moment, so the sender fills in the clock of its start step.
    EXPECT_EQ(push.fields.at("MOMENTO_AUTORIZZAZIONE"), "2/3/2026 - 9:30:0");  // the start step
    // The terms sender must not use up its one query while offline. Twenty quiet frames show that
    // it waits without posting or giving up.
    app->step(20);
    EXPECT_EQ(app->http().requests().size(), 1u);
    app->device().online_ = true;
    // One frame online is enough for the waiting sender to ask for the documents.
    app->step(1);
    ASSERT_EQ(app->http().requests().size(), 2u);
    EXPECT_NE(app->http().requests()[1].url.find("DATI.php"), std::string::npos);
}

TEST(ServerSenders, SendNothingForAHalfKnownIdentity) {
    struct Identity {
        const char *uuid, *password;
    };
    // Each half is tried as "none" and as an empty text, with the other half valid, so a check of
    // just one half would let a row through.
    const Identity kIdentities[] = {{"none", kPass}, {kUuid, "none"}, {kUuid, ""}, {"", kPass}};
    const std::vector<std::pair<const char*, std::function<Object*(Engine&)>>> kSenders = {
        {"terms", maker<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>()},
        {"account", maker<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>()},
        {"push revocation", maker<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>()},
        {"deletion", maker<GDPR_CANCELLA_DATI_USER_POST_DATABASE>()},
        {"profile", maker<GDPR_DATI_USER_POST_DATABASE>()},
    };
    for (const auto& id : kIdentities) {
        for (const auto& [name, make] : kSenders) {
            SCOPED_TRACE(std::string(name) + " '" + id.uuid + "' '" + id.password + "'");
            auto app = app_with(complete("AUTORIZZAZIONE_TERMINI_PRIVACY"));
            // Overwrites the identity that app_with() planted. The terms record is complete, so
            // nothing but the identity can hold the terms sender back.
            test::give_identity(*app, id.uuid, id.password);
            Engine& e = app->engine();
            make(e);
            app->step(3);
            EXPECT_TRUE(app->http().requests().empty());
            // The senders end rather than go idle, so they do not block their kind once the
            // identity is known.
            EXPECT_EQ(e.count<ServerSender>(), 0);
        }
    }
}

TEST(UpdateSenders, RevocationsCarryTheirOwnCreationMomentAndEndAFrameAfterSuccess) {
    struct Case {
        const char* name;
        std::function<Object*(Engine&)> make;
        const char* tipo;
        K record;
    };
    const Case kCases[] = {
        {"push", maker<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>(),
         "AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE", K::RevocaNotifichePush},
        {"data", maker<GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE>(),
         "TRATTAMENTO_DATI_PERSONALI_ACCETTATO", K::RevocaTrattamentoDati},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const RecordKeys k = record_keys(c.record);
        auto app = app_with({{k.state, "1"}, {k.timestamp, "1/1/2026 - 7:0:0"}});
        Engine& e = app->engine();
        // Sixty frames move the test clock on by two seconds, from 9:30:0 to 9:30:2. The record
        // says 1/1/2026 - 7:0:0, so the three possible moments can be told apart.
        app->step(60);  // the sweep that sends it comes two seconds after the revocation
        Object* sender = c.make(e);
        const Handle senderHandle = sender->handle();
        EXPECT_TRUE(app->http().requests().empty());
        // Revocations post in their first frame, one frame earlier than a complete insert.
        app->step(1);
        ASSERT_EQ(app->http().pending().size(), 1u);
        Sent s = read_sent(app->http().pending()[0]);
        EXPECT_EQ(s.page, "GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php");
        const std::map<std::string, std::string> query{
            {"passa", account_endpoint().password}, {"TABELLA", "VEXA_AUTORIZZAZIONI_USER"},
            {"NUMERO_DATI", "1"}, {"UPDATE", "ON"},
            {"CAMPO_WHERE_A", "UUID"}, {"DATO_WHERE_A", kUuid},
            {"CAMPO_WHERE_B", "TIPOLOGIA_AUTORIZZAZIONE"}, {"DATO_WHERE_B", c.tipo},
            {"CAMPO_WHERE_C", "MOMENTO_REVOCA"}, {"DATO_WHERE_C", "VUOTO"}};
        // The whole query is compared, so an extra or a missing key fails too. The third condition
        // asks for rows whose MOMENTO_REVOCA is still VUOTO, next to the user and the kind of
        // consent.
        EXPECT_EQ(s.query, query);
        EXPECT_EQ(s.fields, (std::map<std::string, std::string>{{"MOMENTO_REVOCA", "2/3/2026 - 9:30:2"}}));
        app->http().answer(app->http().pending()[0].id, 200, "");
        app->step(1);
        EXPECT_EQ(read_record(e, c.record).flag, "1");
        // The frame that takes the success sets the flag; the sender itself goes one frame later.
        EXPECT_NE(e.find(senderHandle), nullptr);
        app->step(1);
        EXPECT_EQ(e.find(senderHandle), nullptr);
    }
}

TEST(UpdateSenders, TheDeletionBlanksTheLocalIdentityOnlyAfterItsSuccess) {
    for (bool delivered : {false, true}) {
        SCOPED_TRACE(delivered ? "delivered" : "server error");
        auto app = app_with({{"CANCELLA_DATI_USER", "1"}});
        test::write_keys(*app, kSezioneInfoBase,
                         {{"FACEBOOK_id", "10001"}, {"email", "a@x.example"},
                          {"location", "Roma"}, {"DatiUserLocal", "1"}});
        test::write_keys(*app, kSezioneArchiviazione,
                         {{"FACEBOOK_id_INSERITO_IN_DATABASE", "1"},
                          {"email_INSERITO_IN_DATABASE", "1"}});
        Engine& e = app->engine();
        // The global is a second copy of the stored DatiUserLocal, and both have to be reset
        // together.
        global(e).DatiUserLocal = 1;
        auto* sender = e.create<GDPR_CANCELLA_DATI_USER_POST_DATABASE>(0, 0);
        app->step(1);
        ASSERT_EQ(app->http().pending().size(), 1u);
        Sent s = read_sent(app->http().pending()[0]);
        EXPECT_EQ(s.query["TABELLA"], "VEXA_USERS");
        EXPECT_EQ(s.query["DATO_WHERE_B"], kPass);
        EXPECT_EQ(s.pairs, 8);
        // The server row is overwritten and not removed: all eight profile fields are set to
        // "NOONE".
        for (const auto& [field, value] : s.fields) EXPECT_EQ(value, "NOONE") << field;
        // While the request is still out the local data must be whole, because a failure would
        // otherwise lose it.
        EXPECT_EQ(test::read_key(*app, "InfoBase", "FACEBOOK_id"), "10001");
        app->http().answer(app->http().pending()[0].id, delivered ? 200 : 500, "");
        app->step(1);
        const char* gone = delivered ? "NOONE" : nullptr;
        EXPECT_EQ(test::read_key(*app, "InfoBase", "FACEBOOK_id"), gone ? gone : "10001");
        EXPECT_EQ(test::read_key(*app, "InfoBase", "location"), gone ? gone : "Roma");
        // first_name was never stored, yet success writes "NOONE" for it: the blanking goes
        // through the full list of fields, not just those present.
        EXPECT_EQ(test::read_key(*app, "InfoBase", "first_name"), gone ? gone : "<absent>");
        EXPECT_EQ(test::read_key(*app, "InfoBase", "DatiUserLocal"), delivered ? "0" : "1");
        EXPECT_EQ(global(e).DatiUserLocal, delivered ? 0 : 1);
        EXPECT_EQ(test::read_key(*app, "ARCHIVIAZIONE", "email_INSERITO_IN_DATABASE"),
                  delivered ? "0" : "1");
        EXPECT_EQ(test::read_key(*app, "ARCHIVIAZIONE", "birthday_INSERITO_IN_DATABASE"),
                  delivered ? "0" : "<absent>");
        EXPECT_EQ(autorizzazioni(*app, "CANCELLA_DATI_USER_INSERITA_IN_DATABASE"),
                  delivered ? "1" : "<absent>");
        // The request itself stays "1" in both cases; the delivery flag is what tells a finished
        // deletion from a pending one.
        EXPECT_EQ(autorizzazioni(*app, "CANCELLA_DATI_USER"), "1");
        // The pointer is still good after a success, because this sender ends one frame after
        // taking its reply. One more step before this line would break that.
        EXPECT_EQ(sender->idle(), !delivered);
    }
}

TEST(UpdateSenders, TheProfileUpdateSendsAllEightAndMarksThoseWithAValue) {
    auto app = app_with({});
    test::write_keys(*app, kSezioneInfoBase,
                     {{"email", "a@x.example"}, {"FACEBOOK_id", "10001"}, {"first_name", "Ada"},
                      {"last_name", "Rossi"}, {"hometown", "Roma"}, {"birthday", "01/02/1990"},
                      {"location", "Milano & Co"}});
    // gender has no value but is already marked. The update must leave that mark alone, which is
    // why all eight flags are "1" at the end although seven fields have a value.
    test::write_keys(*app, kSezioneArchiviazione, {{"gender_INSERITO_IN_DATABASE", "1"}});
    Engine& e = app->engine();
    e.create<GDPR_DATI_USER_POST_DATABASE>(0, 0);
    e.create<GDPR_DATI_USER_POST_DATABASE>(0, 0);  // its creator does not look for one
    app->step(1);
    EXPECT_TRUE(app->http().requests().empty());
    app->step(1);
    ASSERT_EQ(app->http().pending().size(), 2u);
    Sent s = read_sent(app->http().pending()[0]);
    EXPECT_EQ(s.pairs, 8);
    EXPECT_EQ(s.fields.at("gender"), "NOONE");
    // The ampersand would split the pair if it were not escaped.
    EXPECT_EQ(s.fields.at("location"), "Milano & Co");
    EXPECT_EQ(s.query["DATO_WHERE_A"], kUuid);
    // The replies come in the opposite order to the requests, so a sender that took the first
    // reply it saw would be found out. Both end in the same frame.
    app->http().answer(app->http().pending()[1].id, 200, "");
    app->http().answer(app->http().pending()[0].id, 200, "");
    app->step(1);
    EXPECT_EQ(e.count<GDPR_DATI_USER_POST_DATABASE>(), 0);
    for (auto f : profile_fields())
        EXPECT_EQ(test::read_key(*app, "ARCHIVIAZIONE", archive_flag_key(f)), "1") << f;
    // A later change of a stored field is not sent again by the verifier.
    test::write_keys(*app, kSezioneInfoBase, {{"email", "b@x.example"}});
    // The data consent is given and delivered, so it leaves the sweeper no insert of its own to
    // make.
    test::write_keys(*app, kSezioneAutorizzazioni, {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
                                                    {"AUTORIZZAZIONE_TRATTAMENTO_DATI_INSERITA_IN_DATABASE", "1"}});
    start_sweeper(e);
    app->step(4);
    // The flags record that a field was stored, not which value, so the changed email does not
    // count as unsent.
    EXPECT_EQ(app->http().requests().size(), 2u);
}

TEST(IdentityCorrections, PostOnTheNextFrameAndMarkTheirOwnPairOnSuccess) {
    struct Case {
        const char* name;
        std::function<Object*(Engine&)> make;
        const char* table;
        std::map<std::string, std::string> where;
        std::map<std::string, std::string> fields;
        // The two marks a correction swaps: "1" and "0" before it, "0" and "1" after a success.
        const char *pending, *done;
    };
    const Case kCases[] = {
        {"account", maker<GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE>(), "VEXA_USERS",
         {{"CAMPO_WHERE_A", "UUID"}, {"DATO_WHERE_A", "OLD-UUID"},
          {"CAMPO_WHERE_B", "PASSWORD"}, {"DATO_WHERE_B", "OLD-PASS"},
          {"CAMPO_WHERE_C", "IP_MOMENTO_CREAZIONE"}, {"DATO_WHERE_C", "203.0.113.7"}},
         {{"UUID", kUuid}, {"PASSWORD", kPass}},
         CORREGGERE_UUID_PASSWORD_IN_DATABASE, UUID_PASSWORD_CORRETTI_IN_DATABASE},
        {"consents", maker<GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE>(),
         "VEXA_AUTORIZZAZIONI_USER",
         {{"CAMPO_WHERE_A", "UUID"}, {"DATO_WHERE_A", "OLD-UUID"},
          {"CAMPO_WHERE_B", "IP_USER"}, {"DATO_WHERE_B", "203.0.113.7"},
          {"CAMPO_WHERE_C", "CODICE_TAV_APP"}, {"DATO_WHERE_C", "A001"}},
         {{"UUID", kUuid}},
         CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE,
         UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE},
    };
    for (const Case& c : kCases) {
        for (int variant = 0; variant < 4; ++variant) {
            const char* names[] = {"delivered", "failed", "offline", "no old pair"};
            SCOPED_TRACE(std::string(c.name) + ", " + names[variant]);
            // The address from the account consent ends up in a condition of both corrections, as
            // the third one for the account and the second for the consents.
            auto app = app_with({{"AUTORIZZAZIONE_USER_ACCOUNT_IP_USER", "203.0.113.7"}},
                                variant != 2);
            test::write_keys(*app, kSezioneInfoBase, {{c.pending, "1"}, {c.done, "0"}});
            if (variant != 3) {
                test::write_keys(*app, kSezioneInfoBase, {{"UUID_VECCHIO", "OLD-UUID"}});
                credential_write(app->engine(), "PASSWORD_VECCHIA", "OLD-PASS");
            }
            Engine& e = app->engine();
            Object* sender = c.make(e);
            const Handle senderHandle = sender->handle();
            // Offline, or with no old pair to look for, the sender gives up while it is being
            // created: it cannot be found even before the first frame.
            if (variant >= 2) {
                EXPECT_EQ(e.find(senderHandle), nullptr);
                app->step(2);
                EXPECT_TRUE(app->http().requests().empty());
                // Still pending, so a later attempt can make the correction.
                EXPECT_EQ(test::read_key(*app, "InfoBase", c.pending), "1");
                continue;
            }
            EXPECT_TRUE(app->http().requests().empty());
            app->step(1);
            ASSERT_EQ(app->http().pending().size(), 1u);
            Sent s = read_sent(app->http().pending()[0]);
            EXPECT_EQ(s.query["TABELLA"], c.table);
            for (const auto& [k, v] : c.where) EXPECT_EQ(s.query[k], v) << k;
            // The body is compared as a whole, so the consents correction may send the new UUID
            // but not the password.
            EXPECT_EQ(s.fields, c.fields);
            app->http().answer(app->http().pending()[0].id, variant == 0 ? 200 : 500, "");
            app->step(1);
            EXPECT_EQ(test::read_key(*app, "InfoBase", c.pending), variant == 0 ? "0" : "1");
            EXPECT_EQ(test::read_key(*app, "InfoBase", c.done), variant == 0 ? "1" : "0");
            app->step(1);
            // After a success the sender is gone by the second frame. After a failure it stays,
            // and its marks are unchanged.
            EXPECT_EQ(e.find(senderHandle) != nullptr, variant == 1);
        }
    }
}

}  // namespace
}  // namespace fortivo
