/*
 * Checks which sender objects a consent sweep creates from the flags stored on the device, and how
 * long a sweep lives. A test writes keys into a test app, creates a sweep or a profile verifier,
 * advances the engine with step() and counts the live objects by type. Creating an object does no
 * work yet: its effects show after the next step. A sweep creates the verifier when data consent
 * is granted, and the verifier in turn creates the profile sender.
 */
#include <gtest/gtest.h>

#include <map>

#include "consent/GDPR_DATI_USER_VERIFICA_STATO.hpp"
#include "consent/server_senders.hpp"
#include "consent_test_support.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"

namespace fortivo {
namespace {

using test::Keys;
using Sweeper = GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE;

// The kinds a pass may create, by a short name.
std::map<std::string, int> made(Engine& e) {
    std::map<std::string, int> out;
    auto add = [&](const char* name, int n) {
        // Kinds with no instance are left out, so an empty map means that the pass created none of
        // them. The profile sender isn't listed here; tests that need it count it directly.
        if (n) out[name] = n;
    };
    add("terms", e.count<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>());
    add("account", e.count<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>());
    add("push", e.count<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>());
    add("push revocation", e.count<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>());
    add("data", e.count<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>());
    add("data revocation", e.count<GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE>());
    add("verifier", e.count<GDPR_DATI_USER_VERIFICA_STATO>());
    add("deletion", e.count<GDPR_CANCELLA_DATI_USER_POST_DATABASE>());
    add("account correction", e.count<GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE>());
    add("consents correction", e.count<GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE>());
    return out;
}

// A state is pending when it is 1 and its database flag is 0: pending("CANCELLA_DATI_USER") gives
// CANCELLA_DATI_USER=1 and CANCELLA_DATI_USER_INSERITA_IN_DATABASE=0.
Keys pending(const std::string& state) { return {{state, "1"}, {state + "_INSERITA_IN_DATABASE", "0"}}; }

TEST(PendingSyncSweeper, OnePassCreatesASenderForEveryPendingRecord) {
    using M = std::map<std::string, int>;
    // Grants and their revocations are set together on purpose: seven states, two keys each, 14
    // keys. Neither of a pair suppresses the other.
    Keys all;
    for (const char* s : {"AUTORIZZAZIONE_TERMINI_PRIVACY", "AUTORIZZAZIONE_USER_ACCOUNT",
                          "AUTORIZZAZIONE_NOTIFICHE_PUSH", "REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH",
                          "AUTORIZZAZIONE_TRATTAMENTO_DATI",
                          "REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI", "CANCELLA_DATI_USER"})
        for (const auto& kv : pending(s)) all.push_back(kv);
    // A correction has a request flag of its own and no _INSERITA_IN_DATABASE partner. It is read
    // from the info base section, so these keys stay apart from the consent keys.
    const Keys bothCorrections = {{"CORREGGERE_UUID_PASSWORD_IN_DATABASE", "1"},
                                  {"CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE", "1"}};
    // Ten kinds from nine flags: the granted data consent yields both its own sender and the
    // verifier.
    const M everything = {{"terms", 1},           {"account", 1},  {"push", 1},
                          {"push revocation", 1}, {"data", 1},     {"data revocation", 1},
                          {"verifier", 1},        {"deletion", 1}, {"account correction", 1},
                          {"consents correction", 1}};
    struct Case {
        const char* name;
        bool online;
        Keys autorizzazioni;
        Keys infoBase;
        M expected;
    };
    // A state of -1 is a refusal and creates nothing, while a missing database flag counts as 0.
    // Offline, the verifier is still created, because it makes its own connection check before
    // adding a sender.
    const Case kCases[] = {
        {"fresh installation", true, {}, {}, {}},
        {"terms pending", true, pending("AUTORIZZAZIONE_TERMINI_PRIVACY"), {}, {{"terms", 1}}},
        {"terms already sent", true,
         {{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
          {"AUTORIZZAZIONE_TERMINI_PRIVACY_INSERITA_IN_DATABASE", "1"}},
         {},
         {}},
        {"push refused", true, {{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "-1"}}, {}, {}},
        {"account flag absent reads 0", true, {{"AUTORIZZAZIONE_USER_ACCOUNT", "1"}}, {},
         {{"account", 1}}},
        {"data refused: no verifier", true, {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "-1"}}, {}, {}},
        {"data granted and sent: the verifier alone", true,
         {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
          {"AUTORIZZAZIONE_TRATTAMENTO_DATI_INSERITA_IN_DATABASE", "1"}},
         {},
         {{"verifier", 1}}},
        {"only the account correction", true, {}, {{"CORREGGERE_UUID_PASSWORD_IN_DATABASE", "1"}},
         {{"account correction", 1}}},
        {"a correction already done", true, {},
         {{"CORREGGERE_UUID_PASSWORD_IN_DATABASE", "1"}, {"UUID_PASSWORD_CORRETTI_IN_DATABASE", "1"}},
         {}},
        {"everything pending", true, all, bothCorrections, everything},
        {"everything pending offline", false, all, bothCorrections, {{"verifier", 1}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, so that senders and keys of one case can't count in the next.
        auto app = test::consent_app(c.online);
        test::give_identity(*app, "UUID-LONG-FORM-0001", "PASS-LONG-FORM-0001");
        test::write_keys(*app, kSezioneAutorizzazioni, c.autorizzazioni);
        test::write_keys(*app, kSezioneInfoBase, c.infoBase);
        // The old identity is present in every case, even those that expect no correction: the
        // request flag has to start a correction, not the mere presence of old credentials.
        test::write_keys(*app, kSezioneInfoBase, {{"UUID_VECCHIO", "OLD-UUID"}});
        credential_write(app->engine(), "PASSWORD_VECCHIA", "OLD-PASS");
        // Taken after the setup writes, so a difference at the end can come only from starting the
        // sweep or from its pass.
        const std::string before = app->readFile("Data_1.ini");
        Engine& e = app->engine();
        ASSERT_TRUE(start_sweeper(e));
        EXPECT_TRUE(made(e).empty());
        app->step(1);
        // The whole map is compared, so an unexpected extra kind fails the case as well as a
        // missing one.
        EXPECT_EQ(made(e), c.expected);
        EXPECT_EQ(app->readFile("Data_1.ini"), before);  // a pass writes nothing itself
    }
}

TEST(PendingSyncSweeper, LivesTwoSecondsAndNeverSendsAKindTwice) {
    auto app = test::consent_app();
    test::give_identity(*app, "UUID-LONG-FORM-0001", "PASS-LONG-FORM-0001");
    test::write_keys(*app, kSezioneAutorizzazioni, pending("AUTORIZZAZIONE_TERMINI_PRIVACY"));
    // Data consent is granted and already stored, so the pass makes the verifier without a data
    // sender. The email below has no stored flag, which gives the verifier a reason to create a
    // profile sender.
    test::write_keys(*app, kSezioneAutorizzazioni, {{"AUTORIZZAZIONE_TRATTAMENTO_DATI", "1"},
                                                    {"AUTORIZZAZIONE_TRATTAMENTO_DATI_INSERITA_IN_DATABASE", "1"}});
    test::write_keys(*app, kSezioneInfoBase, {{"email", "a@x.example"}});
    Engine& e = app->engine();
    ASSERT_TRUE(start_sweeper(e));
    app->step(1);
    // Home visited again within two seconds: no second sweep.
    e.gotoScreen(number_of(Screen::MAIN_HOME));
    // With the step above this makes 60 steps, and the sweep is still alive; the 61st step, below,
    // removes it.
    app->step(59);
    EXPECT_EQ(e.count<Sweeper>(), 1);
    // Starting is refused while a sweep is alive, and the false return is how a caller learns of
    // it.
    EXPECT_FALSE(start_sweeper(e));
    app->step(1);
    EXPECT_EQ(e.count<Sweeper>(), 0);
    EXPECT_EQ(e.count<GDPR_DATI_USER_POST_DATABASE>(), 1);
    // The next pass finds the terms sender still waiting: no second one; a second profile
    // sender posts the same fields again.
    ASSERT_TRUE(start_sweeper(e));
    app->step(3);
    EXPECT_EQ(e.count<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>(), 1);
    EXPECT_EQ(e.count<GDPR_DATI_USER_POST_DATABASE>(), 2);
}

TEST(PendingSyncSweeper, HomeStartsOneAtEveryVisit) {
    auto app = test::consent_app();
    Engine& e = app->engine();
    e.gotoScreen(number_of(Screen::MAIN_HOME));
    app->step(1);
    EXPECT_EQ(e.count<Sweeper>(), 1);
    // Long enough for the sweep to expire; otherwise the second visit would find it alive and add
    // none.
    app->step(61);
    EXPECT_EQ(e.count<Sweeper>(), 0);
    // Leaves home first, so that the return is a new visit.
    e.gotoScreen("CONSENT_TEST");
    app->step(1);
    e.gotoScreen(number_of(Screen::MAIN_HOME));
    app->step(1);
    EXPECT_EQ(e.count<Sweeper>(), 1);
}

TEST(ProfileVerifier, CreatesASenderOnlyForAFieldWithAValueNotYetStored) {
    struct Case {
        const char* name;
        bool online;
        Keys profile;
        Keys flags;
        bool sends;
    };
    const Case kCases[] = {
        {"every field NOONE", true, {}, {}, false},
        {"a new field", true, {{"email", "a@x.example"}}, {}, true},
        {"a stored field changed since", true, {{"email", "b@x.example"}},
         {{"email_INSERITO_IN_DATABASE", "1"}}, false},
        {"offline", false, {{"email", "a@x.example"}}, {}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto app = test::consent_app(c.online);
        test::write_keys(*app, kSezioneInfoBase, c.profile);
        test::write_keys(*app, kSezioneArchiviazione, c.flags);
        Engine& e = app->engine();
        // Created directly, with no data consent set: that condition is checked by the sweep, not
        // by the verifier.
        e.create<GDPR_DATI_USER_VERIFICA_STATO>(0, 0);
        EXPECT_EQ(e.count<GDPR_DATI_USER_POST_DATABASE>(), 0);
        app->step(1);
        // The verifier is gone after one step whatever it decided, offline included.
        EXPECT_EQ(e.count<GDPR_DATI_USER_VERIFICA_STATO>(), 0);
        EXPECT_EQ(e.count<GDPR_DATI_USER_POST_DATABASE>(), c.sends ? 1 : 0);
    }
}

// While an identity correction is pending the profile update waits unsent, logged once, and
// further passes add no second waiting sender; once the correction is done it sends.
TEST(ProfileVerifier, AProfileSenderHeldByACorrectionIsTheOnlyOneAndSendsAfterIt) {
    auto app = test::consent_app();
    test::give_identity(*app, "U-new-0000000000000000000000000000000000", "P-new-0000000000000000000000000000000000");
    test::write_keys(*app, kSezioneInfoBase,
                     {{"email", "a@x.example"}, {"CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE", "1"}});
    Engine& e = app->engine();
    // Three verifiers over 120 steps. Without the check for a sender already held there would be
    // three profile senders at the end.
    for (int pass = 0; pass < 3; ++pass) {
        e.create<GDPR_DATI_USER_VERIFICA_STATO>(0, 0);
        app->step(40);
    }
    EXPECT_EQ(e.count<GDPR_DATI_USER_POST_DATABASE>(), 1);
    EXPECT_TRUE(app->http().pending().empty());
    // Counts matching log lines over all three passes, so a message repeated on each step or by
    // each verifier would show.
    int held = 0;
    for (const auto& l : app->log().lines()) held += l.find("IN ATTESA DELLA CORREZIONE") != std::string::npos;
    EXPECT_EQ(held, 1);
    // Only the stored flag changes; the waiting sender has to notice it by itself, as no new
    // verifier is created.
    test::write_keys(*app, kSezioneInfoBase, {{"CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE", "0"}});
    app->step(30);
    // Exactly one request goes out, from the sender that waited.
    ASSERT_EQ(app->http().pending().size(), 1u);
    EXPECT_FALSE(app->first<GDPR_DATI_USER_POST_DATABASE>()->held());
}

}  // namespace
}  // namespace fortivo
