/*
 * Steps the consent recorders frame by frame through a test app and checks what they leave in
 * Data_1.ini, in the global state and among the live objects. members() is the shared table: a row
 * ties a start function to the keys it blanks, the keys it writes and the sender it hands over to,
 * and three tests run the same steps over it. The usual path is to blank at the start call, ask
 * the server, write one frame after the reply, then create the sender and end thirty frames later.
 * The other tests cover separate replies and records that affect each other.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "consent/server_senders.hpp"
#include "consent_test_support.hpp"
#include "shell/globals.hpp"

namespace fortivo {
namespace {

using test::autorizzazioni;
using test::Keys;
using K = ConsentKind;

// Day, month and seconds carry no leading zeros, so an expected moment is spelled 9:30:0 and not
// 09:30:00.
const std::string kTs = "2/3/2026 - 9:30:0";  // the test clock when a recorder is created
// IP, privacy version and terms version, split by bars. The two versions differ, so a recorder
// that swapped them would fail against the table.
const char* kReply = "203.0.113.7|4|6";

// The keys of a section in the order the file holds them.
std::vector<std::string> key_order(test::TestApp& app, const std::string& section) {
    std::istringstream in(app.readFile("Data_1.ini"));
    std::vector<std::string> keys;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            // Each header line sets the flag anew, so keys of a later section are left out. The
            // whole line must match: a blank after the closing bracket would hide the section.
            inside = line == "[" + section + "]";
            continue;
        }
        // The first equals sign splits the line, so a value may hold further ones.
        const auto eq = line.find('=');
        if (!inside || eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        // A key that stands twice in the section is kept twice, which makes the comparison with an
        // expected list fail.
        keys.push_back(key);
    }
    return keys;
}

// A blanked record's keys: state, privacy version, terms version, IP, timestamp, flag.
std::vector<std::string> blank_order(std::initializer_list<K> kinds) {
    std::vector<std::string> out;
    // The order of the kinds counts, as the list is compared by position: {NotifichePush,
    // RevocaNotifichePush} gives the whole consent record first, then the whole revocation record.
    for (K kind : kinds) {
        const RecordKeys k = record_keys(kind);
        out.push_back(k.state);
        for (const auto& v : k.valueKeys()) out.push_back(v);
        out.push_back(k.flag);
    }
    return out;
}

// Gives Engine::count<T> the plain function form that Member::senders can point to; make does the
// same for create.
template <class T>
int count(Engine& e) {
    return e.count<T>();
}
template <class T>
void make(Engine& e) {
    e.create<T>(0, 0);
}

// One recorder with its expected results. The two Keys lists may be partial, since expect_keys
// looks at nothing but the keys they name.
struct Member {
    const char* name;
    // Returns true when it created a recorder and false while one of the same kind is still
    // running.
    bool (*start)(Engine&);
    std::vector<std::string> blanked;  // in order, on an empty file
    // Whether the start call asks the server first. If not, the write falls on the first frame
    // even when online.
    bool fetch;
    Keys online;   // after the write with the reply kReply
    Keys offline;  // after the write without network
    int (*senders)(Engine&);
    void (*makeSender)(Engine&);
};

// In the expected values "1" is a given answer, "0" a blank state or an undelivered flag, "-1" a
// consent that was revoked, "NOONE" a value that is not known and "<absent>" a key the file does
// not hold. The account row blanks nothing, so its delivery flag stays absent after the write
// where the other online rows show "0". A revocation touches two records: it sets the consent to
// "-1", blanks its values and fills in its own record.
std::vector<Member> members() {
    return {
        {"terms", start_terms_recorder, blank_order({K::TerminiPrivacy}), true,
         {{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_PRIVACY", "4"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_TERMINI", "6"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_USER", "203.0.113.7"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_TIMESTAMP", kTs},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_INSERITA_IN_DATABASE", "0"}},
         {{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_PRIVACY", "NOONE"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_USER", "NOONE"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_IP_TIMESTAMP", kTs}},
         count<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>,
         make<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>},
        {"user account", start_account_recorder, {}, true,
         {{"AUTORIZZAZIONE_USER_ACCOUNT", "1"},
          {"AUTORIZZAZIONE_USER_ACCOUNT_VERSIONE_PRIVACY", "4"},
          {"AUTORIZZAZIONE_USER_ACCOUNT_VERSIONE_TERMINI", "6"},
          {"AUTORIZZAZIONE_USER_ACCOUNT_IP_USER", "203.0.113.7"},
          {"AUTORIZZAZIONE_USER_ACCOUNT_TIMESTAMP", kTs},
          {"AUTORIZZAZIONE_USER_ACCOUNT_INSERITA_IN_DATABASE", "<absent>"}},
         {{"AUTORIZZAZIONE_USER_ACCOUNT", "1"},
          {"AUTORIZZAZIONE_USER_ACCOUNT_VERSIONE_TERMINI", "NOONE"},
          {"AUTORIZZAZIONE_USER_ACCOUNT_TIMESTAMP", kTs}},
         count<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>, make<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>},
        {"push consent", start_push_recorder, blank_order({K::NotifichePush, K::RevocaNotifichePush}),
         true,
         {{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_VERSIONE_PRIVACY", "4"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_VERSIONE_TERMINI", "6"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER", "203.0.113.7"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_TIMESTAMP", kTs},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_INSERITA_IN_DATABASE", "0"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH", "0"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH_INSERITA_IN_DATABASE", "0"}},
         {{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER", "NOONE"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_TIMESTAMP", kTs}},
         count<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>,
         make<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>},
        {"push revocation", start_push_revocation_recorder,
         blank_order({K::NotifichePush, K::RevocaNotifichePush}), true,
         {{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "-1"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER", "NOONE"},
          {"AUTORIZZAZIONE_NOTIFICHE_PUSH_VERSIONE_PRIVACY", "NOONE"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER", "203.0.113.7"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_TIMESTAMP", kTs},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH_INSERITA_IN_DATABASE", "0"}},
         {{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "-1"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER", "NOONE"},
          {"REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_TIMESTAMP", kTs}},
         count<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>,
         make<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>},
        {"data consent", start_data_recorder,
         blank_order({K::TrattamentoDati, K::RevocaTrattamentoDati, K::CancellaDatiUser}), true,
         {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
          {"AUTORIZZAZIONE_TRATTAMENTO_DATI_VERSIONE_PRIVACY", "4"},
          {"AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_USER", "203.0.113.7"},
          {"AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_TIMESTAMP", kTs},
          {"CANCELLA_DATI_USER", "0"}},
         {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
          {"AUTORIZZAZIONE_TRATTAMENTO_DATI_VERSIONE_PRIVACY", "NOONE"}},
         count<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>,
         make<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>},
        {"data revocation", start_data_revocation_recorder,
         blank_order({K::TrattamentoDati, K::RevocaTrattamentoDati}), true,
         {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "-1"},
          {"REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
          {"REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_USER", "203.0.113.7"},
          {"REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_TIMESTAMP", kTs}},
         {{"REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
          {"REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_USER", "NOONE"}},
         count<GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE>,
         make<GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE>},
        {"deletion request", start_deletion_recorder, blank_order({K::CancellaDatiUser}), false,
         {{"CANCELLA_DATI_USER", "1"}, {"CANCELLA_DATI_USER_INSERITA_IN_DATABASE", "0"}},
         {{"CANCELLA_DATI_USER", "1"}, {"CANCELLA_DATI_USER_INSERITA_IN_DATABASE", "0"}},
         count<GDPR_CANCELLA_DATI_USER_POST_DATABASE>, make<GDPR_CANCELLA_DATI_USER_POST_DATABASE>},
    };
}

// The identity and the registration id keep a sender alive once it exists: without an identity, or
// for push without the id, it would end by itself and the sender counts below would be wrong.
std::unique_ptr<test::TestApp> identified_app(bool online) {
    auto app = test::consent_app(online);
    test::give_identity(*app, "UUID-LONG-FORM-0001", "PASS-LONG-FORM-0001");
    test::write_keys(*app, kSezioneAutorizzazioni, {{"REG_ID_NOTIFICHE_PUSH", "REG-1"}});
    return app;
}

// A mismatch names its key and does not stop the loop, so one run shows every wrong key of a
// record.
void expect_keys(test::TestApp& app, const Keys& keys) {
    for (const auto& [k, v] : keys) EXPECT_EQ(autorizzazioni(app, k), v) << k;
}

TEST(ConsentRecorders, BlankAskWriteAndHandOverFrameExactly) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        // Not identified_app(): its REG_ID_NOTIFICHE_PUSH would be one more key in the section,
        // and key_order() compares the section as a whole.
        auto app = test::consent_app();
        test::give_identity(*app, "UUID-LONG-FORM-0001", "PASS-LONG-FORM-0001");
        Engine& e = app->engine();
        // Starts at 1 so that the two recorders that clear it can be told from those that leave it
        // alone.
        global(e).Auth = 1;
        ASSERT_TRUE(m.start(e));
        EXPECT_FALSE(m.start(e));  // a second confirmation while it runs creates nothing
        // No frame has run yet, so the blanking has to happen inside the start call itself.
        EXPECT_EQ(key_order(*app, kSezioneAutorizzazioni), m.blanked);
        // The answer comes half a second later, in frame R; the write follows in R + 1.
        const int R = m.fetch ? 16 : 0;
        if (m.fetch) {
            ASSERT_EQ(app->http().pending().size(), 1u);
            EXPECT_EQ(app->http().pending()[0].url, account_endpoint().base + "DATI.php");
            // Fifteen frames pass, the reply is handed in, and frame 16 takes it. The key order
            // must still be the blanked one then, because taking the reply and writing it are
            // separate frames.
            app->step(R - 1);
            app->http().answer(app->http().pending()[0].id, 200, kReply);
            app->step(1);
            EXPECT_EQ(key_order(*app, kSezioneAutorizzazioni), m.blanked);
        } else {
            EXPECT_TRUE(app->http().requests().empty());
        }
        app->step(1);
        expect_keys(*app, m.online);
        // The name is turned into a std::string because comparing two const char* would compare
        // addresses, not text.
        const bool clears = std::string(m.name) == "data revocation" ||
                            std::string(m.name) == "deletion request";
        EXPECT_EQ(global(e).Auth, clears ? 0 : 1);
        // The hand-over comes exactly thirty frames after the write. With a fetch the write is in
        // frame 17, so frame 46 still has no sender and frame 47 has one; without a fetch the
        // frames are 1, 30 and 31.
        app->step(29);
        EXPECT_EQ(m.senders(e), 0);
        app->step(1);
        EXPECT_EQ(m.senders(e), 1);
        EXPECT_EQ(e.count<ConsentRecorder>(), 0);
        EXPECT_TRUE(m.start(e));  // a new answer may be recorded again
    }
}

TEST(ConsentRecorders, OfflineWritesOnTheNextFrameAndLeavesTheRecordToTheSweeper) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        auto app = identified_app(false);
        Engine& e = app->engine();
        m.start(e);
        EXPECT_TRUE(app->http().requests().empty());
        app->step(1);
        expect_keys(*app, m.offline);
        // The recorder stays for thirty frames after its write here too. It is still there at
        // frame 30 and gone at frame 31, but offline it creates no sender.
        app->step(29);
        EXPECT_EQ(e.count<ConsentRecorder>(), 1);
        app->step(1);
        EXPECT_EQ(e.count<ConsentRecorder>(), 0);
        EXPECT_EQ(m.senders(e), 0);
    }
}

TEST(ConsentRecorders, ASenderAlreadyAtWorkIsNotMadeTwice) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        auto app = identified_app(true);
        Engine& e = app->engine();
        // The sender exists before the recorder starts, so the recorder has to find it at
        // hand-over and add no second one.
        m.makeSender(e);
        m.start(e);
        for (const auto& q : app->http().pending())
            if (q.url.find("DATI.php") != std::string::npos) app->http().answer(q.id, 200, kReply);
        // The reply is in before the first frame, so it is taken in frame 1, written in frame 2
        // and handed over in frame 32. Fewer frames would end the test before the point it checks.
        app->step(32);
        EXPECT_EQ(e.count<ConsentRecorder>(), 0);
        EXPECT_EQ(m.senders(e), 1);
    }
}

TEST(ConsentRecorders, TakeOnlyTheirOwnReplyWhateverItHolds) {
    struct Case {
        const char* name;
        int httpCode;  // 0: the request failed
        const char* body;
        const char *ip, *privacy;
    };
    // In the last three rows the account recorder still writes its answer and its moment; just the
    // values the server would have supplied become "NOONE". A bar in the body is not enough: the
    // 500 row carries a good body that must be ignored.
    const Case kCases[] = {
        {"three pieces", 200, kReply, "203.0.113.7", "4"},
        {"no bar", 200, "<html>error</html>", "NOONE", "NOONE"},
        {"server error", 500, kReply, "NOONE", "NOONE"},
        {"failed request, as at the client's time-out", 0, "", "NOONE", "NOONE"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto app = identified_app(true);
        Engine& e = app->engine();
        // The terms dialog starts both recorders in one frame, each with its own query.
        start_terms_recorder(e);
        start_account_recorder(e);
        ASSERT_EQ(app->http().pending().size(), 2u);
        // The queries stand in the order of the start calls. Their ids are kept so that the second
        // can be answered first.
        const RequestId terms = app->http().pending()[0].id;
        const RequestId account = app->http().pending()[1].id;
        // The screen is left before the answers come.
        e.gotoScreen("CONSENT_TEST_ALTRA");
        // The recorders must outlive the change of screen, or the answers below would find nobody
        // to write them.
        app->step(3);
        if (c.httpCode) app->http().answer(account, c.httpCode, c.body);
        else app->http().fail(account);
        // One frame takes the reply and the next writes it.
        app->step(2);
        EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_USER_ACCOUNT_IP_USER"), c.ip);
        EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_USER_ACCOUNT_VERSIONE_PRIVACY"), c.privacy);
        EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_USER_ACCOUNT_TIMESTAMP"), kTs);
        // "0" is the blanked state: the account's reply must not have moved the terms recorder on,
        // which is still waiting for its own.
        EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_TERMINI_PRIVACY"), "0");
        EXPECT_TRUE(e.all<GDPR_ACCETTA_TERMINI_PRIVACY_WRITE_INI>().front()->awaitsReply());
        // These values differ from kReply, so a reply given to the wrong recorder would show up in
        // the file.
        app->http().answer(terms, 200, "10.0.0.9|5|7");
        // Take, write and thirty frames of waiting make 32. The account recorder wrote two frames
        // earlier, so its sender exists by then as well, even where its reply was useless.
        app->step(32);
        EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_TERMINI_PRIVACY_IP_USER"), "10.0.0.9");
        EXPECT_EQ(e.count<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(), 1);
        EXPECT_EQ(e.count<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>(), 1);
    }
}

TEST(ConsentRecorders, DeleteDataOfflineLeavesThreePendingRecordsAndNoSender) {
    auto app = identified_app(false);
    Engine& e = app->engine();
    // The consent starts out as already delivered, so the revocation has a stored answer to turn
    // into "-1".
    test::write_keys(*app, kSezioneAutorizzazioni,
                     {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
                      {"AUTORIZZAZIONE_TRATTAMENTO_DATI_INSERITA_IN_DATABASE", "1"}});
    global(e).Auth = 1;
    start_data_revocation_recorder(e);
    start_deletion_recorder(e);
    // Both write in frame 1 and end in frame 31.
    app->step(31);
    EXPECT_EQ(autorizzazioni(*app, "AUTORIZZAZIONE_TRATTAMENTO_DATI"), "-1");
    EXPECT_TRUE(is_pending(read_record(e, K::RevocaTrattamentoDati)));
    EXPECT_TRUE(is_pending(read_record(e, K::CancellaDatiUser)));
    EXPECT_EQ(global(e).Auth, 0);
    // Counting by the base type covers senders of any kind derived from it, so no list of kinds is
    // needed.
    EXPECT_EQ(e.count<ServerSender>(), 0);
    EXPECT_EQ(e.count<ConsentRecorder>(), 0);
}

TEST(ConsentRecorders, ANewDataConsentBlanksAPendingDeletionForGood) {
    auto app = identified_app(true);
    Engine& e = app->engine();
    test::write_keys(*app, kSezioneAutorizzazioni,
                     {{"CANCELLA_DATI_USER", "1"}, {"CANCELLA_DATI_USER_INSERITA_IN_DATABASE", "0"}});
    // Starting the data recorder blanks the consent, its revocation and the deletion request
    // together, so the "1" stored above is lost before the new answer is written.
    start_data_recorder(e);
    app->http().answer(app->http().pending()[0].id, 200, kReply);
    app->step(32);
    EXPECT_TRUE(is_blank(read_record(e, K::CancellaDatiUser)));
    // The sweeper looks for records still to be sent. It must find no deletion, and it must not
    // add a second sender beside the one the recorder has just made.
    start_sweeper(e);
    app->step(2);
    EXPECT_EQ(e.count<GDPR_CANCELLA_DATI_USER_POST_DATABASE>(), 0);
    EXPECT_EQ(e.count<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>(), 1);
}

}  // namespace
}  // namespace fortivo
