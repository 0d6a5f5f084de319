#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine.hpp"
#include "platform/http.hpp"
#include "platform/types.hpp"

namespace fortivo {

// The account server's pages, tables and fixed values.
inline constexpr std::string_view kPaginaDocumenti = "DATI.php";
inline constexpr std::string_view kPaginaInserimento = "GLOBAL-VEXA-REGISTRA-DATI.php";
inline constexpr std::string_view kPaginaAggiornamento = "GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php";
inline constexpr std::string_view kTabellaUsers = "VEXA_USERS";
inline constexpr std::string_view kTabellaAutorizzazioni = "VEXA_AUTORIZZAZIONI_USER";
inline constexpr const char* kNoone = "NOONE";
inline constexpr const char* kNoIdentity = "none";  // UUID or PASSWORD before the identity exists
inline constexpr const char* kVuoto = "VUOTO";
inline constexpr const char* kVersioneApplicazione = "2.1.800019";
// The runtime reports no build identifier or name; these build constants stand in.
inline constexpr const char* kIdProgettoGm = "800019";
inline constexpr const char* kNomeProgettoGm = "fortivo";
inline constexpr const char* kTipoTermini = "TERMINI_E_PRIVACY_ACCETTATI";
inline constexpr const char* kTipoTrattamentoDati = "TRATTAMENTO_DATI_PERSONALI_ACCETTATO";
inline constexpr const char* kTipoNotifichePush = "AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE";

// The port of the local account server (servers/account) at its development address.
inline constexpr int kAccountServerDefaultPort = 8787;
// Every request ends within the setting AccountServerTimeoutMs, so every wait for an answer
// ends; this is its value unless the environment gives another.
inline constexpr int kAccountTimeoutDefaultMs = 20000;
int account_timeout_ms();

// Where requests go. The password travels only in requests; it is never logged or shown.
struct AccountEndpoint {
    std::string base;      // ends in "/"
    std::string password;  // empty when the setting is not given
};
// From the settings AccountServerBaseAddress and AccountServerPassword.
AccountEndpoint account_endpoint();

enum class AccountRequest {
    DocumentVersions,
    AccountRow,
    PushConsentRow,
    TermsRow,
    DataProcessingRow,
    PushRevocation,
    DataProcessingRevocation,
    PersonalDataDeletion,
    ProfileUpdate,
    AccountIdentityCorrection,
    ConsentsIdentityCorrection,
    // The same for an account row sent while its client IP was not known here: the old rows
    // are found without the IP.
    AccountIdentityCorrectionWithoutIp,
    ConsentsIdentityCorrectionWithoutIp,
};

enum class AccountPage { Documents, Insert, Update };

// A field of a body or a where pair; a non-empty fixed value is sent as it is,
// every other value comes from the sender.
struct AccountField {
    std::string_view name;
    std::string_view fixed;
};

struct AccountRequestSpec {
    AccountRequest kind;
    std::string_view name;
    AccountPage page;
    std::string_view table;               // empty for the documents query
    std::span<const AccountField> fields;  // body order: pair n carries the n-th field
    std::span<const AccountField> where;   // where pairs A, B and C
};

// Every request the app sends to the account server.
std::span<const AccountRequestSpec> account_catalogue();
const AccountRequestSpec& account_spec(AccountRequest kind);
// The eight social-profile fields, in body order.
std::span<const std::string_view> profile_fields();

// Values by field name; entries the request does not name are left out.
using FieldValues = std::map<std::string, std::string, std::less<>>;

struct AccountCall {
    AccountRequest kind;
    std::string url;  // holds the access password: never log it
    bool post = false;
    FormFields body;  // CAMPO_n, DATO_n
};

// The installation identity the requests carry: UUID of InfoBase, PASSWORD from the
// credential file. Nothing is sent for an identity that is not made yet.
struct InstallationIdentity {
    std::string uuid = kNoIdentity;
    std::string password = kNoIdentity;
    bool known() const;
};
InstallationIdentity installation_identity(Engine& e);
bool identity_value_known(const std::string& value);  // neither "none" nor empty

// The request as the catalogue shapes it; nothing when a value the request needs is missing,
// or when a UUID or PASSWORD it carries is not known.
std::optional<AccountCall> build_account_request(AccountRequest kind, const FieldValues& body,
                                                 const FieldValues& where,
                                                 const AccountEndpoint& endpoint);

// The app and device values of the inserts (system, versions, languages, region, device,
// build), taken when a sender is created.
FieldValues app_device_values(Engine& e);
// "os_android", "os_ios" or "os_sconosciuto".
std::string sistema_operativo(SystemProfile system);

// Sends the request with a finite time-out (0: the setting); the answer reaches owner's async().
RequestId send_account_request(Object& owner, const AccountCall& call, int timeoutMs = 0);
RequestId send_documents_query(Object& owner, int timeoutMs = 0);

// An insert or update was delivered: the request completed with an HTTP status 200 to 299.
// The body is not examined.
bool account_reply_succeeded(const AsyncReply& reply);

// The three texts of a documents reply; "NOONE" for each after a failed query.
struct DocumentVersions {
    bool ok = false;
    std::string ip = kNoone;
    std::string privacy = kNoone;
    std::string terms = kNoone;
};
// Pieces split at every "|", empties kept, nothing trimmed; fewer than three fail.
DocumentVersions read_documents_body(const std::string& body);
DocumentVersions read_documents_reply(const AsyncReply& reply);

// The personalised-messages screen's reading: the IP before the first "|", the rest as one text.
struct PersonalisedReply {
    std::string ip;
    std::string versione;
};
PersonalisedReply read_personalised_reply(const std::string& body);

// The one request an object awaits: it takes only the HTTP answer with its own id, once.
class AwaitedRequest {
public:
    void await(RequestId id) {
        id_ = id;
        waiting_ = true;
    }
    bool waiting() const { return waiting_; }
    RequestId id() const { return id_; }
    bool takes(const AsyncReply& reply) {
        if (!waiting_ || reply.kind != AsyncReply::Kind::Http || reply.id != id_) return false;
        waiting_ = false;
        return true;
    }

private:
    RequestId id_ = 0;
    bool waiting_ = false;
};

}  // namespace fortivo
