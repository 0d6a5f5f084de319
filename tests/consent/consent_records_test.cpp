/*
 * Checks how consent records are written, blanked, marked as sent and read back in the settings
 * file, with no app or server running. A recording normally goes in three steps: blank_for clears
 * the records it replaces, a record function writes the answer, and mark_sent sets the flag once
 * it has been delivered. A record with state "1" and flag "0" is pending. The tests run these
 * steps on a temporary file and compare whole records, then cover the keys, the terms version
 * check, the profile flags and the personalised messages reply.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "consent/consent_records.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using K = ConsentKind;

const std::string kTs = "2/3/2026 - 9:30:0";
// The two sets differ in address and both versions, so a value left over from an earlier
// acceptance shows up in a comparison. The default-constructed kFailed stands for a failed reply
// and is stored as "NOONE" in all three places.
const DocumentVersions kDocs{true, "203.0.113.7", "4", "6"};
const DocumentVersions kDocsNew{true, "203.0.113.8", "5", "7"};
const DocumentVersions kFailed{};

// The record holds the versions before the address, while the DocumentVersions lists above start
// with the address. Naming the members here keeps that difference from mixing them up.
ConsentRecord accepted(const DocumentVersions& d, const char* flag) {
    return {"1", d.privacy, d.terms, d.ip, kTs, flag};
}
const ConsentRecord kBlank{};

std::set<K> pending_kinds(const IniFile& ini) {
    std::set<K> out;
    for (K k : kAllConsentKinds)
        if (is_pending(read_record(ini, k))) out.insert(k);
    return out;
}

// Leaves state "1" and flag "1". Since a blank record has flag "0", a test can then see whether a
// later step cleared the record or left it alone.
void accept_and_send(IniFile& ini, K kind) {
    record_acceptance(ini, kind, kDocs, kTs);
    mark_sent(ini, kind);
}

TEST(ConsentRecords, EdgeCasesOfTheRecords) {
    // The records map names just the kinds worth comparing in a case, but pending is compared as a
    // whole set, so an unlisted kind that turns pending also fails.
    struct Case {
        const char* name;
        std::function<void(IniFile&)> steps;
        std::map<K, ConsentRecord> records;
        std::set<K> pending;
    };
    // Blanking has to come before recording: DataRevocation clears both the consent and its
    // revocation, so the other order would wipe the revocation just written. The deletion request
    // then blanks its own record alone, which leaves two records pending.
    const auto deleteConfirmed = [](IniFile& ini) {
        accept_and_send(ini, K::TrattamentoDati);
        blank_for(ini, Recording::DataRevocation);
        record_revocation(ini, K::TrattamentoDati, kDocs.ip, kTs);
        blank_for(ini, Recording::DeletionRequest);
        record_deletion_request(ini);
    };
    // Revoking writes two records: the consent drops to "-1" and the revocation gets "1" with the
    // address and time. The blanking before it is what removes the versions of the earlier
    // acceptance.
    const auto pushRevoked = [](IniFile& ini) {
        accept_and_send(ini, K::NotifichePush);
        blank_for(ini, Recording::PushRevocation);
        record_revocation(ini, K::NotifichePush, kDocs.ip, kTs);
    };
    const Case kCases[] = {
        {"fresh installation", [](IniFile&) {},
         {{K::TerminiPrivacy, kBlank}, {K::UserAccount, kBlank}, {K::NotifichePush, kBlank},
          {K::TrattamentoDati, kBlank}, {K::RevocaNotifichePush, kBlank},
          {K::RevocaTrattamentoDati, kBlank}, {K::CancellaDatiUser, kBlank}},
         {}},
        {"terms accepted while the documents reply fails",
         [](IniFile& ini) {
             blank_for(ini, Recording::TermsAcceptance);
             // A failed documents reply does not stop the acceptance: the state still becomes "1",
             // and with flag "0" the record waits to be sent.
             record_acceptance(ini, K::TerminiPrivacy, kFailed, kTs);
             record_acceptance(ini, K::UserAccount, kFailed, kTs);
         },
         {{K::TerminiPrivacy, {"1", "NOONE", "NOONE", "NOONE", kTs, "0"}},
          {K::UserAccount, {"1", "NOONE", "NOONE", "NOONE", kTs, "0"}}},
         {K::TerminiPrivacy, K::UserAccount}},
        {"terms accepted again after a version change, account row already sent",
         [](IniFile& ini) {
             accept_and_send(ini, K::TerminiPrivacy);
             accept_and_send(ini, K::UserAccount);
             // The two blankings act differently. The terms record is cleared, so its flag falls
             // to "0" and it is pending again. UserAccount blanks nothing, so the account takes
             // the new versions but keeps flag "1" and is not sent a second time.
             blank_for(ini, Recording::TermsAcceptance);
             blank_for(ini, Recording::UserAccount);
             record_acceptance(ini, K::TerminiPrivacy, kDocsNew, kTs);
             record_acceptance(ini, K::UserAccount, kDocsNew, kTs);
         },
         {{K::TerminiPrivacy, accepted(kDocsNew, "0")}, {K::UserAccount, accepted(kDocsNew, "1")}},
         {K::TerminiPrivacy}},
        {"push consent refused at the gate",
         [](IniFile& ini) { record_refusal(ini, K::NotifichePush); },
         {{K::NotifichePush, {"-1", "NOONE", "NOONE", "NOONE", "NOONE", "0"}}},
         {}},
        {"push consent revoked", pushRevoked,
         {{K::NotifichePush, {"-1", "NOONE", "NOONE", "NOONE", "NOONE", "0"}},
          {K::RevocaNotifichePush, {"1", "NOONE", "NOONE", kDocs.ip, kTs, "0"}}},
         {K::RevocaNotifichePush}},
        {"push accepted again before the revocation was sent",
         [&](IniFile& ini) {
             pushRevoked(ini);
             // Accepting push also blanks the revocation, so one that was still unsent is dropped
             // and only the new acceptance is left to send.
             blank_for(ini, Recording::PushAcceptance);
             record_acceptance(ini, K::NotifichePush, kDocsNew, kTs);
         },
         {{K::NotifichePush, accepted(kDocsNew, "0")}, {K::RevocaNotifichePush, kBlank}},
         {K::NotifichePush}},
        {"delete-data confirmed", deleteConfirmed,
         {{K::TrattamentoDati, {"-1", "NOONE", "NOONE", "NOONE", "NOONE", "0"}},
          {K::RevocaTrattamentoDati, {"1", "NOONE", "NOONE", kDocs.ip, kTs, "0"}},
          {K::CancellaDatiUser, {"1", "NOONE", "NOONE", "NOONE", "NOONE", "0"}}},
         {K::RevocaTrattamentoDati, K::CancellaDatiUser}},
        {"data processing accepted again before the deletion was sent",
         [&](IniFile& ini) {
             deleteConfirmed(ini);
             // Accepting data processing clears three records, which also withdraws the unsent
             // revocation and the deletion request. Without this, a deletion could still go out
             // after the user had agreed again.
             blank_for(ini, Recording::DataAcceptance);
             record_acceptance(ini, K::TrattamentoDati, kDocsNew, kTs);
         },
         {{K::TrattamentoDati, accepted(kDocsNew, "0")},
          {K::RevocaTrattamentoDati, kBlank},
          {K::CancellaDatiUser, kBlank}},
         {K::TrattamentoDati}},
        {"a successful deletion",
         [&](IniFile& ini) {
             deleteConfirmed(ini);
             // Marking the deletion as sent changes its flag but keeps its state at "1". The
             // revocation is a separate record and stays pending until it is marked itself.
             mark_sent(ini, K::CancellaDatiUser);
             clear_profile_flags(ini);
         },
         {{K::CancellaDatiUser, {"1", "NOONE", "NOONE", "NOONE", "NOONE", "1"}}},
         {K::RevocaTrattamentoDati}},
        {"data-processing dialog refused while the record is granted",
         [](IniFile& ini) {
             accept_and_send(ini, K::TrattamentoDati);
             // No blanking comes first here, so the refusal changes the state to "-1" and leaves
             // the old versions, address, time and flag "1" in place.
             record_refusal(ini, K::TrattamentoDati);
         },
         {{K::TrattamentoDati, {"-1", kDocs.privacy, kDocs.terms, kDocs.ip, kTs, "1"}}},
         {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // Declared after the folder, so it is destroyed first and the file is no longer in use
        // when the folder goes.
        IniFile ini(dir.path() / "Data_1.ini");
        c.steps(ini);
        ASSERT_TRUE(ini.close());
        // Reading through a second IniFile checks what reached the disk and not what the first one
        // held in memory.
        IniFile again(dir.path() / "Data_1.ini");
        for (const auto& [kind, record] : c.records)
            EXPECT_EQ(read_record(again, kind), record) << record_keys(kind).state;
        EXPECT_EQ(pending_kinds(again), c.pending);
    }
}

TEST(ConsentRecords, AppResetReadsAsAFreshInstallation) {
    test::TempDir dir;
    const auto path = dir.path() / "Data_1.ini";
    {
        IniFile ini(path);
        for (K k : kAllConsentKinds) record_acceptance(ini, k, kDocs, kTs);
        store_registration_id(ini, "REG-1");
        store_latest_documents(ini, kTs, kDocs);
        ASSERT_TRUE(ini.close());
    }
    // The first IniFile is closed and out of scope by now, so the one opened below starts without
    // a file. Missing keys must then read as blank records and "NOONE".
    ASSERT_TRUE(file_delete(path));
    IniFile ini(path);
    for (K k : kAllConsentKinds) EXPECT_TRUE(is_blank(read_record(ini, k)));
    EXPECT_EQ(read_registration_id(ini), "NOONE");
    EXPECT_EQ(read_latest_documents(ini).privacy, "NOONE");
    EXPECT_EQ(read_latest_documents(ini).terms, "NOONE");
}

TEST(ConsentRecords, EachRecordingBlanksExactlyItsRecords) {
    struct Case {
        Recording recording;
        std::set<K> blanked;
    };
    // An acceptance clears its opposite as well, and accepting data processing clears the deletion
    // request too. UserAccount has an empty set on purpose: its sent flag has to survive a new
    // acceptance.
    const Case kCases[] = {
        {Recording::TermsAcceptance, {K::TerminiPrivacy}},
        {Recording::UserAccount, {}},
        {Recording::PushAcceptance, {K::NotifichePush, K::RevocaNotifichePush}},
        {Recording::PushRevocation, {K::NotifichePush, K::RevocaNotifichePush}},
        {Recording::DataAcceptance, {K::TrattamentoDati, K::RevocaTrattamentoDati, K::CancellaDatiUser}},
        {Recording::DataRevocation, {K::TrattamentoDati, K::RevocaTrattamentoDati}},
        {Recording::DeletionRequest, {K::CancellaDatiUser}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.recording));
        test::TempDir dir;
        IniFile ini(dir.path() / "Data_1.ini");
        for (K k : kAllConsentKinds) accept_and_send(ini, k);
        blank_for(ini, c.recording);
        for (K k : kAllConsentKinds) {
            const ConsentRecord r = read_record(ini, k);
            // The comparison works both ways: a record that should be blank but is not fails, and
            // so does one that was blanked without being listed.
            EXPECT_EQ(is_blank(r), c.blanked.count(k) == 1) << record_keys(k).state;
            if (!c.blanked.count(k)) {
                EXPECT_EQ(r.flag, "1");
            }
        }
    }
}

// The key names are a storage format: after a renaming, values saved under the old name would no
// longer be found. They are not uniform, either. The account timestamp ends in
// _USER_ACCOUNT_TIMESTAMP but the push one in _IP_TIMESTAMP, a revocation has no version keys, and
// the deletion has no value keys at all.
TEST(ConsentRecords, KeysOfEveryRecord) {
    const RecordKeys account = record_keys(K::UserAccount);
    EXPECT_EQ(account.timestamp, "AUTORIZZAZIONE_USER_ACCOUNT_TIMESTAMP");
    EXPECT_EQ(account.flag, "AUTORIZZAZIONE_USER_ACCOUNT_INSERITA_IN_DATABASE");
    const RecordKeys push = record_keys(K::NotifichePush);
    EXPECT_EQ(push.valueKeys(),
              (std::vector<std::string>{"AUTORIZZAZIONE_NOTIFICHE_PUSH_VERSIONE_PRIVACY",
                                        "AUTORIZZAZIONE_NOTIFICHE_PUSH_VERSIONE_TERMINI",
                                        "AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_USER",
                                        "AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_TIMESTAMP"}));
    EXPECT_EQ(record_keys(K::RevocaTrattamentoDati).valueKeys(),
              (std::vector<std::string>{"REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_USER",
                                        "REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI_IP_TIMESTAMP"}));
    EXPECT_TRUE(record_keys(K::CancellaDatiUser).valueKeys().empty());
    EXPECT_EQ(record_keys(K::CancellaDatiUser).flag, "CANCELLA_DATI_USER_INSERITA_IN_DATABASE");
}

TEST(ConsentRecords, ReadersTests) {
    struct Case {
        const char *state, *flag;
        bool pending, neverAnswered, granted;
    };
    // Pending needs exactly state "1" with flag "0"; a flag of "2" leaves the record granted but
    // not pending. Being granted depends on the state alone, and an unknown state such as "2"
    // counts as neither unanswered nor granted.
    const Case kCases[] = {
        {"0", "0", false, true, false},  {"1", "0", true, false, true},
        {"1", "1", false, false, true},  {"-1", "0", false, false, false},
        {"2", "0", false, false, false}, {"1", "2", false, false, true},
    };
    for (const auto& c : kCases) {
        ConsentRecord r;
        r.state = c.state;
        r.flag = c.flag;
        EXPECT_EQ(is_pending(r), c.pending) << c.state << c.flag;
        EXPECT_EQ(never_answered(r), c.neverAnswered) << c.state;
        EXPECT_EQ(is_granted(r), c.granted) << c.state;
    }
}

TEST(ConsentRecords, CurrentTerms) {
    struct Case {
        const char *acceptedPrivacy, *acceptedTerms, *latestPrivacy, *latestTerms;
        bool current;
    };
    // Both versions must match the latest ones. If either latest version is "NOONE", the check
    // passes as a whole: accepted 3/5 against "NOONE"/6 is current although 5 differs from 6. An
    // accepted "NOONE" against known versions is not current.
    const Case kCases[] = {
        {"4", "6", "4", "6", true},         {"4", "5", "4", "6", false},
        {"3", "6", "4", "6", false},        {"NOONE", "NOONE", "4", "6", false},
        {"3", "5", "NOONE", "6", true},     {"3", "5", "4", "NOONE", true},
    };
    for (const auto& c : kCases) {
        ConsentRecord terms;
        terms.state = "1";
        terms.versionePrivacy = c.acceptedPrivacy;
        terms.versioneTermini = c.acceptedTerms;
        EXPECT_EQ(terms_current(terms, {c.latestPrivacy, c.latestTerms}), c.current)
            << c.acceptedPrivacy << "/" << c.acceptedTerms << " vs " << c.latestPrivacy << "/"
            << c.latestTerms;
    }
}

TEST(ConsentRecords, ProfileFlagsFollowSuccessfulUpdatesAndDeletions) {
    test::TempDir dir;
    IniFile ini(dir.path() / "Data_1.ini");
    ini.writeString("InfoBase", "email", "a@b.example");
    ini.writeString("InfoBase", "location", "Rome & Milan");
    auto profile = read_profile(ini);
    EXPECT_EQ(profile[1], "NOONE");  // FACEBOOK_id absent
    EXPECT_TRUE(profile_needs_update(profile, read_archive_flags(ini)));

    // Just the fields that have a value get flag "1". The absent FACEBOOK_id at index 1 keeps "0",
    // yet no update is needed, because a field without a value does not ask for one.
    mark_profile_stored(ini, profile);
    auto flags = read_archive_flags(ini);
    EXPECT_EQ(flags[0], "1");
    EXPECT_EQ(flags[1], "0");
    EXPECT_EQ(flags[7], "1");
    EXPECT_FALSE(profile_needs_update(profile, flags));
    EXPECT_EQ(ini.readString("ARCHIVIAZIONE", "location_INSERITO_IN_DATABASE", ""), "1");

    ini.writeString("InfoBase", "email", "other@b.example");  // a changed field stays stored
    EXPECT_FALSE(profile_needs_update(read_profile(ini), read_archive_flags(ini)));

    clear_profile_flags(ini);
    for (const auto& f : read_archive_flags(ini)) EXPECT_EQ(f, "0");
    // The profile itself is untouched by the clearing, so its filled fields count as not stored
    // and need an update again.
    EXPECT_TRUE(profile_needs_update(read_profile(ini), read_archive_flags(ini)));
}

TEST(ConsentRecords, PersonalisedMessagesKeepTheReplyAsTheScreenReadsIt) {
    test::TempDir dir;
    IniFile ini(dir.path() / "Data_1.ini");
    record_personalised_messages(ini, "1.2.3.4|4|6", kTs);
    EXPECT_EQ(ini.readString("AUTORIZZAZIONI", "IP_USER_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI", ""),
              "1.2.3.4");
    EXPECT_EQ(ini.readString("AUTORIZZAZIONI",
                             "VERSIONE_INFORMATIVA_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI", ""),
              "4|6");
}

}  // namespace
}  // namespace fortivo
