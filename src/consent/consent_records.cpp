/*
 * Maps every consent kind to its keys in the settings file and holds the rules for moving a record
 * through its states. A record starts blank, gets state "1" or "-1" from an answer, and has its
 * flag set to "1" by mark_sent. Readers and writers obtain their key names from record_keys, so
 * kinds with fewer keys pass through the same code. The later functions treat the social profile
 * in a similar way, with one stored flag per field, matched by position to profile_fields().
 */
#include "consent_records.hpp"

#include "shell/files.hpp"
#include "shell/globals.hpp"

namespace fortivo {
namespace {

// The returned name is both the state key and the prefix of the record's other keys. Changing one
// orphans whatever is already stored under it.
const char* state_key(ConsentKind kind) {
    switch (kind) {
        case ConsentKind::TerminiPrivacy: return "AUTORIZZAZIONE_TERMINI_PRIVACY";
        case ConsentKind::UserAccount: return "AUTORIZZAZIONE_USER_ACCOUNT";
        case ConsentKind::NotifichePush: return "AUTORIZZAZIONE_NOTIFICHE_PUSH";
        case ConsentKind::TrattamentoDati: return "AUTORIZZAZIONE_TRATTAMENTO_DATI";
        case ConsentKind::RevocaNotifichePush: return "REVOCA_AUTORIZZAZIONE_NOTIFICHE_PUSH";
        case ConsentKind::RevocaTrattamentoDati: return "REVOCA_AUTORIZZAZIONE_TRATTAMENTO_DATI";
        case ConsentKind::CancellaDatiUser: return "CANCELLA_DATI_USER";
    }
    return "";
}

// An empty key yields the default without a lookup, so a deletion request reads "NOONE" for its
// IP, for which it has no key.
std::string read(const IniFile& ini, const std::string& key, const char* def) {
    return key.empty() ? std::string(def) : ini.readString(kSezioneAutorizzazioni, key, def);
}

// Dropping writes to empty keys lets the shared writers serve kinds that lack some of the keys.
void write(IniFile& ini, const std::string& key, const std::string& value) {
    if (!key.empty()) ini.writeString(kSezioneAutorizzazioni, key, value);
}

}  // namespace

std::vector<std::string> RecordKeys::valueKeys() const {
    std::vector<std::string> out;
    for (const std::string* k : {&versionePrivacy, &versioneTermini, &ipUser, &timestamp})
        if (!k->empty()) out.push_back(*k);
    return out;
}

// Builds the names by suffix: NotifichePush gets "AUTORIZZAZIONE_NOTIFICHE_PUSH_IP_TIMESTAMP" for
// its time and "AUTORIZZAZIONE_NOTIFICHE_PUSH_INSERITA_IN_DATABASE" for its flag. Fields a kind
// does not use stay empty, which read(), write() and valueKeys() take as absent.
RecordKeys record_keys(ConsentKind kind) {
    const std::string s = state_key(kind);
    RecordKeys k;
    k.state = s;
    k.flag = s + "_INSERITA_IN_DATABASE";
    switch (kind) {
        case ConsentKind::TerminiPrivacy:
        case ConsentKind::NotifichePush:
        case ConsentKind::TrattamentoDati:
            k.versionePrivacy = s + "_VERSIONE_PRIVACY";
            k.versioneTermini = s + "_VERSIONE_TERMINI";
            k.ipUser = s + "_IP_USER";
            k.timestamp = s + "_IP_TIMESTAMP";
            break;
        case ConsentKind::UserAccount:
            k.versionePrivacy = s + "_VERSIONE_PRIVACY";
            k.versioneTermini = s + "_VERSIONE_TERMINI";
            k.ipUser = s + "_IP_USER";
            k.timestamp = s + "_TIMESTAMP";
            break;
        // Revocations hold no document versions, only who withdrew and when.
        case ConsentKind::RevocaNotifichePush:
        case ConsentKind::RevocaTrattamentoDati:
            k.ipUser = s + "_IP_USER";
            k.timestamp = s + "_IP_TIMESTAMP";
            break;
        case ConsentKind::CancellaDatiUser: break;
    }
    return k;
}

IniFile open_main_settings(Engine& e) { return IniFile(data_file(e, global(e).IniPrincipale)); }

ConsentRecord read_record(const IniFile& ini, ConsentKind kind) {
    const RecordKeys k = record_keys(kind);
    ConsentRecord r;
    r.state = read(ini, k.state, "0");
    r.versionePrivacy = read(ini, k.versionePrivacy, kNoone);
    r.versioneTermini = read(ini, k.versioneTermini, kNoone);
    r.ipUser = read(ini, k.ipUser, kNoone);
    r.timestamp = read(ini, k.timestamp, kNoone);
    r.flag = read(ini, k.flag, "0");
    return r;
}

ConsentRecord read_record(Engine& e, ConsentKind kind) {
    IniFile ini = open_main_settings(e);
    ConsentRecord r = read_record(ini, kind);
    // Closed before returning, so the caller can open the same file again at once.
    ini.close();
    return r;
}

// The exact match on "1" keeps refusals and withdrawn consents, both "-1", from being sent.
bool is_pending(const ConsentRecord& r) { return r.state == "1" && r.flag == "0"; }
// Also true of a record that was answered and then blanked.
bool never_answered(const ConsentRecord& r) { return r.state == "0"; }
bool is_granted(const ConsentRecord& r) { return r.state == "1"; }
// Keys that a kind lacks read as their defaults, so the full comparison works for the shorter
// records too.
bool is_blank(const ConsentRecord& r) {
    return r.state == "0" && r.versionePrivacy == kNoone && r.versioneTermini == kNoone &&
           r.ipUser == kNoone && r.timestamp == kNoone && r.flag == "0";
}

LatestDocuments read_latest_documents(const IniFile& ini) {
    return {ini.readString(kSezioneAutorizzazioni, ULTIMA_VERSIONE_PRIVACY, kNoone),
            ini.readString(kSezioneAutorizzazioni, ULTIMA_VERSIONE_TERMINI, kNoone)};
}

// With a latest pair of "NOONE" and "5" the result is true, since one unknown version is enough to
// skip the comparison. With "4" and "5" known, an acceptance of "3" and "5" is out of date, and so
// is one stored with "NOONE".
bool terms_current(const ConsentRecord& terms, const LatestDocuments& latest) {
    if (latest.privacy == kNoone || latest.terms == kNoone) return true;
    return terms.versionePrivacy == latest.privacy && terms.versioneTermini == latest.terms;
}

// 5 March 2024 at 09:07:02 becomes "5/3/2024 - 9:7:2". Without padding these strings do not sort
// by time.
std::string consent_timestamp(const DateTime& t) {
    return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year) +
           " - " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
           std::to_string(t.second);
}

std::string consent_timestamp(const Clock& clock) { return consent_timestamp(clock.now()); }

// A push or data answer clears both the consent and its revocation, so an old opposite answer
// cannot remain pending beside the new one. Accepting data processing also drops a deletion
// request, while revoking it leaves that request alone.
std::vector<ConsentKind> records_blanked_by(Recording recording) {
    using K = ConsentKind;
    switch (recording) {
        case Recording::TermsAcceptance: return {K::TerminiPrivacy};
        case Recording::UserAccount: return {};
        case Recording::PushAcceptance:
        case Recording::PushRevocation: return {K::NotifichePush, K::RevocaNotifichePush};
        case Recording::DataAcceptance:
            return {K::TrattamentoDati, K::RevocaTrattamentoDati, K::CancellaDatiUser};
        case Recording::DataRevocation: return {K::TrattamentoDati, K::RevocaTrattamentoDati};
        case Recording::DeletionRequest: return {K::CancellaDatiUser};
    }
    return {};
}

void blank_record(IniFile& ini, ConsentKind kind) {
    // The account row is sent once per installation: its record is never blanked.
    if (kind == ConsentKind::UserAccount) return;
    const RecordKeys k = record_keys(kind);
    write(ini, k.state, "0");
    for (const auto& key : k.valueKeys()) write(ini, key, kNoone);
    // Resetting the flag is what lets the next answer count as pending; with an old "1" left here
    // it would not be sent.
    write(ini, k.flag, "0");
}

void blank_for(IniFile& ini, Recording recording) {
    for (ConsentKind kind : records_blanked_by(recording)) blank_record(ini, kind);
}

// Leaves the flag alone and relies on blank_for having reset it. For the account, which is not
// blanked, a flag of "1" therefore survives and prevents a second sending.
void record_acceptance(IniFile& ini, ConsentKind kind, const DocumentVersions& docs,
                       const std::string& timestamp) {
    const RecordKeys k = record_keys(kind);
    write(ini, k.state, "1");
    write(ini, k.versionePrivacy, docs.privacy);
    write(ini, k.versioneTermini, docs.terms);
    write(ini, k.ipUser, docs.ip);
    write(ini, k.timestamp, timestamp);
}

// The revocation is reset here as well as in the blanking, because the document query can take
// time in between. Its IP and timestamp are not touched.
void record_push_acceptance(IniFile& ini, const DocumentVersions& docs,
                            const std::string& timestamp) {
    const RecordKeys k = record_keys(ConsentKind::NotifichePush);
    const RecordKeys r = record_keys(ConsentKind::RevocaNotifichePush);
    write(ini, k.state, "1");
    write(ini, r.state, "0");
    write(ini, r.flag, "0");
    write(ini, k.versionePrivacy, docs.privacy);
    write(ini, k.versioneTermini, docs.terms);
    write(ini, k.ipUser, docs.ip);
    write(ini, k.timestamp, timestamp);
}

// "-1" differs from the unanswered "0", so never_answered turns false while is_granted and
// is_pending stay false.
void record_refusal(IniFile& ini, ConsentKind kind) { write(ini, record_keys(kind).state, "-1"); }

// Pass only the push or data consent: every kind other than NotifichePush yields the data
// revocation.
ConsentKind revocation_of(ConsentKind consent) {
    return consent == ConsentKind::NotifichePush ? ConsentKind::RevocaNotifichePush
                                                 : ConsentKind::RevocaTrattamentoDati;
}

// The two records change together: the consent stops being granted, and the revocation becomes the
// one to send. Its flag must already be "0" from the blanking.
void record_revocation(IniFile& ini, ConsentKind consent, const std::string& ip,
                       const std::string& timestamp) {
    write(ini, record_keys(consent).state, "-1");
    const RecordKeys r = record_keys(revocation_of(consent));
    write(ini, r.state, "1");
    write(ini, r.ipUser, ip);
    write(ini, r.timestamp, timestamp);
}

void record_deletion_request(IniFile& ini) {
    write(ini, record_keys(ConsentKind::CancellaDatiUser).state, "1");
}

bool identity_correction_pending(const IniFile& ini) {
    return ini.readString(kSezioneInfoBase, CORREGGERE_UUID_PASSWORD_IN_DATABASE, "0") == "1" ||
           ini.readString(kSezioneInfoBase, CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE, "0") ==
               "1";
}

// The state stays "1", so the consent still counts as granted but is no longer pending.
void mark_sent(IniFile& ini, ConsentKind kind) { write(ini, record_keys(kind).flag, "1"); }

void store_latest_documents(IniFile& ini, const std::string& moment, const DocumentVersions& docs) {
    ini.writeString(kSezioneAutorizzazioni, ULTIMO_IP_USER_MOMENTO, moment);
    ini.writeString(kSezioneAutorizzazioni, ULTIMO_IP_USER, docs.ip);
    ini.writeString(kSezioneAutorizzazioni, ULTIMA_VERSIONE_PRIVACY, docs.privacy);
    ini.writeString(kSezioneAutorizzazioni, ULTIMA_VERSIONE_TERMINI, docs.terms);
}

std::string read_registration_id(const IniFile& ini) {
    return ini.readString(kSezioneAutorizzazioni, REG_ID_NOTIFICHE_PUSH, kNoone);
}

void store_registration_id(IniFile& ini, const std::string& id) {
    ini.writeString(kSezioneAutorizzazioni, REG_ID_NOTIFICHE_PUSH, id);
}

// Takes the raw reply body and parses it with a reader of its own. No in-database flag is written,
// so the pending test does not cover this consent.
void record_personalised_messages(IniFile& ini, const std::string& documentsBody,
                                  const std::string& timestamp) {
    const PersonalisedReply r = read_personalised_reply(documentsBody);
    ini.writeString(kSezioneAutorizzazioni, TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI, "1");
    ini.writeString(kSezioneAutorizzazioni,
                    VERSIONE_INFORMATIVA_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI, r.versione);
    ini.writeString(kSezioneAutorizzazioni, IP_USER_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI, r.ip);
    ini.writeString(kSezioneAutorizzazioni,
                    MOMENTO_AUTORIZZAZIONE_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI, timestamp);
}

// Ends in INSERITO, whereas the consent flags end in INSERITA; the two suffixes are not
// interchangeable.
std::string archive_flag_key(std::string_view field) {
    return std::string(field) + "_INSERITO_IN_DATABASE";
}

std::array<std::string, 8> read_profile(const IniFile& ini) {
    std::array<std::string, 8> out;
    const auto fields = profile_fields();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = ini.readString(kSezioneInfoBase, std::string(fields[i]), kNoone);
    return out;
}

// Uses the same field order as read_profile, so index i means the same field in both arrays.
std::array<std::string, 8> read_archive_flags(const IniFile& ini) {
    std::array<std::string, 8> out;
    const auto fields = profile_fields();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = ini.readString(kSezioneArchiviazione, archive_flag_key(fields[i]), "0");
    return out;
}

// A field set to "NOONE" is ignored even with flag "0", so an empty profile asks for no update. An
// empty string does count as a value.
bool profile_needs_update(const std::array<std::string, 8>& values,
                          const std::array<std::string, 8>& flags) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != kNoone && flags[i] == "0") return true;
    return false;
}

// Expects the values as they were sent, not a fresh read: a field that was "NOONE" then keeps its
// flag, so a value that arrived meanwhile still triggers an update.
void mark_profile_stored(IniFile& ini, const std::array<std::string, 8>& sentValues) {
    const auto fields = profile_fields();
    for (std::size_t i = 0; i < sentValues.size(); ++i)
        if (sentValues[i] != kNoone)
            ini.writeString(kSezioneArchiviazione, archive_flag_key(fields[i]), "1");
}

void clear_profile_flags(IniFile& ini) {
    for (std::string_view f : profile_fields())
        ini.writeString(kSezioneArchiviazione, archive_flag_key(f), "0");
}

// With the values at "NOONE", profile_needs_update stays false even after clear_profile_flags has
// set every flag to "0".
void blank_social_identity(IniFile& ini) {
    for (std::string_view f : profile_fields())
        ini.writeString(kSezioneInfoBase, std::string(f), kNoone);
    ini.writeReal(kSezioneInfoBase, "DatiUserLocal", 0);
}

}  // namespace fortivo
