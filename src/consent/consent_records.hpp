#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "consent/account_protocol.hpp"
#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/services.hpp"

namespace fortivo {

inline constexpr const char* kSezioneAutorizzazioni = "AUTORIZZAZIONI";
inline constexpr const char* kSezioneArchiviazione = "ARCHIVIAZIONE";
inline constexpr const char* kSezioneInfoBase = "InfoBase";

// Latest documents, push registration and the personalised-messages consent.
inline constexpr const char* ULTIMA_VERSIONE_PRIVACY = "ULTIMA_VERSIONE_PRIVACY";
inline constexpr const char* ULTIMA_VERSIONE_TERMINI = "ULTIMA_VERSIONE_TERMINI";
inline constexpr const char* ULTIMO_IP_USER = "ULTIMO_IP_USER";
inline constexpr const char* ULTIMO_IP_USER_MOMENTO = "ULTIMO_IP_USER_MOMENTO";
inline constexpr const char* REG_ID_NOTIFICHE_PUSH = "REG_ID_NOTIFICHE_PUSH";
inline constexpr const char* REG_ID_NOTIFICHE_PUSH_DATABASATO = "REG_ID_NOTIFICHE_PUSH_DATABASATO";
inline constexpr const char* TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI =
    "TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI";
inline constexpr const char* VERSIONE_INFORMATIVA_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI =
    "VERSIONE_INFORMATIVA_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI";
inline constexpr const char* IP_USER_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI =
    "IP_USER_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI";
inline constexpr const char* MOMENTO_AUTORIZZAZIONE_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI =
    "MOMENTO_AUTORIZZAZIONE_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI";

// Identity-correction keys of InfoBase (PASSWORD_VECCHIA lives with the credentials).
inline constexpr const char* UUID_VECCHIO = "UUID_VECCHIO";
inline constexpr const char* CORREGGERE_UUID_PASSWORD_IN_DATABASE =
    "CORREGGERE_UUID_PASSWORD_IN_DATABASE";
inline constexpr const char* UUID_PASSWORD_CORRETTI_IN_DATABASE =
    "UUID_PASSWORD_CORRETTI_IN_DATABASE";
inline constexpr const char* CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE =
    "CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE";
inline constexpr const char* UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE =
    "UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE";

// The records of AUTORIZZAZIONI: four consent kinds, two revocations, the deletion request.
enum class ConsentKind {
    TerminiPrivacy,
    UserAccount,
    NotifichePush,
    TrattamentoDati,
    RevocaNotifichePush,
    RevocaTrattamentoDati,
    CancellaDatiUser,
};
inline constexpr std::array kAllConsentKinds{
    ConsentKind::TerminiPrivacy,      ConsentKind::UserAccount,
    ConsentKind::NotifichePush,       ConsentKind::TrattamentoDati,
    ConsentKind::RevocaNotifichePush, ConsentKind::RevocaTrattamentoDati,
    ConsentKind::CancellaDatiUser,
};

// A record's keys; an empty name means the record has no such key.
struct RecordKeys {
    std::string state;
    std::string versionePrivacy;
    std::string versioneTermini;
    std::string ipUser;
    std::string timestamp;  // _IP_TIMESTAMP, or _TIMESTAMP for the user account
    std::string flag;       // the in-database flag
    // Value keys in the order a blanking writes them.
    std::vector<std::string> valueKeys() const;
};
RecordKeys record_keys(ConsentKind kind);

// A record as read; absent keys read as the defaults ("0" states and flags, "NOONE" values).
struct ConsentRecord {
    std::string state = "0";
    std::string versionePrivacy = kNoone;
    std::string versioneTermini = kNoone;
    std::string ipUser = kNoone;
    std::string timestamp = kNoone;
    std::string flag = "0";
    friend bool operator==(const ConsentRecord&, const ConsentRecord&) = default;
};

// The main settings file, opened for one event.
IniFile open_main_settings(Engine& e);

// Either identity correction still "1": the server's rows may carry the old identity, so no
// update that finds the installation's rows by its identity may go yet.
bool identity_correction_pending(const IniFile& ini);

ConsentRecord read_record(const IniFile& ini, ConsentKind kind);
ConsentRecord read_record(Engine& e, ConsentKind kind);

// Readers' tests.
bool is_pending(const ConsentRecord& r);      // state "1", flag "0"
bool never_answered(const ConsentRecord& r);  // state "0"
bool is_granted(const ConsentRecord& r);      // state exactly "1"
bool is_blank(const ConsentRecord& r);        // "0", every value "NOONE", flag "0"

struct LatestDocuments {
    std::string privacy = kNoone;
    std::string terms = kNoone;
};
LatestDocuments read_latest_documents(const IniFile& ini);
// The stored terms acceptance is current when a latest version is unknown or both match.
bool terms_current(const ConsentRecord& terms, const LatestDocuments& latest);

// The consent timestamp: d/m/yyyy - h:m:s, no leading zeros.
std::string consent_timestamp(const DateTime& t);
std::string consent_timestamp(const Clock& clock);

// The recordings and which records each blanks before it writes, in order.
enum class Recording {
    TermsAcceptance,
    UserAccount,
    PushAcceptance,
    PushRevocation,
    DataAcceptance,
    DataRevocation,
    DeletionRequest,
};
std::vector<ConsentKind> records_blanked_by(Recording recording);

// The steps that change the records; each writes into an open file that the caller closes.
void blank_record(IniFile& ini, ConsentKind kind);
void blank_for(IniFile& ini, Recording recording);
// State "1" with the documents reply's versions and IP and the consent timestamp.
void record_acceptance(IniFile& ini, ConsentKind kind, const DocumentVersions& docs,
                       const std::string& timestamp);
// The push acceptance: state "1", its revocation state and flag "0" once more, then the values.
void record_push_acceptance(IniFile& ini, const DocumentVersions& docs,
                            const std::string& timestamp);
// The push or data-processing state "-1", nothing else.
void record_refusal(IniFile& ini, ConsentKind kind);
// Consent state "-1"; its revocation "1" with the client IP and the consent timestamp.
void record_revocation(IniFile& ini, ConsentKind consent, const std::string& ip,
                       const std::string& timestamp);
void record_deletion_request(IniFile& ini);
void mark_sent(IniFile& ini, ConsentKind kind);
void store_latest_documents(IniFile& ini, const std::string& moment, const DocumentVersions& docs);
std::string read_registration_id(const IniFile& ini);
void store_registration_id(IniFile& ini, const std::string& id);
void record_personalised_messages(IniFile& ini, const std::string& documentsBody,
                                  const std::string& timestamp);
// The revocation record of the push or data-processing consent.
ConsentKind revocation_of(ConsentKind consent);

// ARCHIVIAZIONE: whether each social-profile field is stored on the account server.
std::string archive_flag_key(std::string_view field);
// The eight profile values (InfoBase, "NOONE" when absent) in body order.
std::array<std::string, 8> read_profile(const IniFile& ini);
std::array<std::string, 8> read_archive_flags(const IniFile& ini);
// A field with a value whose flag is not "1" yet.
bool profile_needs_update(const std::array<std::string, 8>& values,
                          const std::array<std::string, 8>& flags);
// After a successful profile update: "1" for every field sent with a value.
void mark_profile_stored(IniFile& ini, const std::array<std::string, 8>& sentValues);
// After a successful deletion: every flag "0".
void clear_profile_flags(IniFile& ini);
// After a successful deletion: the eight profile keys "NOONE" and DatiUserLocal 0 in InfoBase.
void blank_social_identity(IniFile& ini);

}  // namespace fortivo
