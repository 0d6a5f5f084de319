/*
 * Turns a table of request descriptions into HTTP calls to the account server and reads the
 * replies. build_account_request() finds the entry for a kind, takes each value from the entry's
 * fixed text or from the caller's maps, and writes numbered name and value pairs into the body and
 * lettered where pairs into the query. One missing value means no call at all, not a partial one.
 * send_account_request() waits for pending saves before it sends, and the read functions later
 * split the reply text at its bars. Field order in the tables is part of what is sent, because
 * pair numbers come from positions.
 */
#include "account_protocol.hpp"

#include <array>
#include <charconv>

#include "platform/ini_file.hpp"
#include "platform/settings.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/utilities.hpp"

namespace fortivo {
namespace {

using F = AccountField;

// An empty second text marks a value the sender must supply. Position sets the pair number: UUID
// is second, so it travels as CAMPO_2 and DATO_2, and moving an entry renumbers those after it.
constexpr std::array kAccountRowFields{
    F{"IP_MOMENTO_CREAZIONE", ""}, F{"UUID", ""},
    F{"MOMENTO_CREAZIONE", ""},    F{"PASSWORD", ""},
    F{"FACEBOOK_id", ""},          F{"email", ""},
    F{"first_name", ""},           F{"last_name", ""},
    F{"ID_PROGETTO_GM", kIdProgettoGm},
    F{"CODICE_TAV_APP", ""},       F{"VERSIONE_APPLICAZIONE", kVersioneApplicazione},
    F{"SISTEMA_OPERATIVO", ""},    F{"VERSIONE_SISTEMA_OPERATIVO", ""},
    F{"LINGUA_OS", ""},            F{"LINGUA_SETTING", ""},
    F{"REGIONE_OS", ""},           F{"NOME_PROGETTO_GM", kNomeProgettoGm},
    F{"DISPOSITIVO", ""},
};

// The registration id is the twelfth field, so the two terms fields are pairs 13 and 14 here but
// 12 and 13 in the other consent rows.
constexpr std::array kPushRowFields{
    F{"MOMENTO_AUTORIZZAZIONE", ""}, F{"UUID", ""},
    F{"IP_USER", ""},                F{"CODICE_TAV_APP", ""},
    F{"VERSIONE_APPLICAZIONE", kVersioneApplicazione},
    F{"SISTEMA_OPERATIVO", ""},      F{"VERSIONE_PRIVACY", ""},
    F{"TIPOLOGIA_AUTORIZZAZIONE", kTipoNotifichePush},
    F{"LINGUA_SETTING", ""},         F{"NOME_PROGETTO_GM", kNomeProgettoGm},
    F{"URL_PRIVACY", ""},            F{"REG_ID_NOTIFICHE_PUSH", ""},
    F{"VERSIONE_TERMINI", ""},       F{"URL_TERMINI", ""},
};

// The terms and data-processing rows: the push list without the registration id.
constexpr std::array<F, 13> consent_row(std::string_view tipo) {
    return {F{"MOMENTO_AUTORIZZAZIONE", ""}, F{"UUID", ""},
            F{"IP_USER", ""},                F{"CODICE_TAV_APP", ""},
            F{"VERSIONE_APPLICAZIONE", kVersioneApplicazione},
            F{"SISTEMA_OPERATIVO", ""},      F{"VERSIONE_PRIVACY", ""},
            F{"TIPOLOGIA_AUTORIZZAZIONE", tipo},
            F{"LINGUA_SETTING", ""},         F{"NOME_PROGETTO_GM", kNomeProgettoGm},
            F{"URL_PRIVACY", ""},            F{"VERSIONE_TERMINI", ""},
            F{"URL_TERMINI", ""}};
}
constexpr auto kTermsRowFields = consent_row(kTipoTermini);
constexpr auto kDataRowFields = consent_row(kTipoTrattamentoDati);

constexpr std::array kRevocaFields{F{"MOMENTO_REVOCA", ""}};
// MOMENTO_REVOCA is both the field being set and a condition: the body carries the new moment, the
// where pair the fixed kVuoto. The type keeps the update to one sort of consent.
constexpr std::array kRevocaPushWhere{F{"UUID", ""},
                                      F{"TIPOLOGIA_AUTORIZZAZIONE", kTipoNotifichePush},
                                      F{"MOMENTO_REVOCA", kVuoto}};
constexpr std::array kRevocaDatiWhere{F{"UUID", ""},
                                      F{"TIPOLOGIA_AUTORIZZAZIONE", kTipoTrattamentoDati},
                                      F{"MOMENTO_REVOCA", kVuoto}};

constexpr std::array<std::string_view, 8> kProfileFields{
    "email", "FACEBOOK_id", "first_name", "last_name", "gender", "hometown", "birthday", "location"};

// One name list serves two requests. With kNoone as fixed text the deletion body needs nothing
// from the sender; with an empty one the update needs all eight values, though each may be an
// empty string.
constexpr std::array<F, 8> profile_body(std::string_view fixed) {
    std::array<F, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = F{kProfileFields[i], fixed};
    return out;
}
constexpr auto kDeletionFields = profile_body(kNoone);
constexpr auto kProfileUpdateFields = profile_body("");
constexpr std::array kAccountWhere{F{"UUID", ""}, F{"PASSWORD", ""}};

// UUID and PASSWORD stand in both the body and the where pairs, which is why the builder takes two
// maps: one holds the values to write, the other those to look for.
constexpr std::array kIdentityFields{F{"UUID", ""}, F{"PASSWORD", ""}};
constexpr std::array kIdentityWhere{F{"UUID", ""}, F{"PASSWORD", ""},
                                    F{"IP_MOMENTO_CREAZIONE", ""}};
constexpr std::array kConsentsIdentityFields{F{"UUID", ""}};
constexpr std::array kConsentsIdentityWhere{F{"UUID", ""}, F{"IP_USER", ""},
                                            F{"CODICE_TAV_APP", ""}};
constexpr std::array kIdentityWhereWithoutIp{F{"UUID", ""}, F{"PASSWORD", ""},
                                             F{"CODICE_TAV_APP", ""}};
constexpr std::array kConsentsIdentityWhereWithoutIp{F{"UUID", ""}, F{"CODICE_TAV_APP", ""}};

using R = AccountRequest;
using P = AccountPage;
// The spans point at the constant arrays above, which live as long as the program; a temporary
// array here would leave them dangling. A new request needs its own entry and a larger array size.
const std::array<AccountRequestSpec, 13> kCatalogue{{
    {R::DocumentVersions, "document-version query", P::Documents, "", {}, {}},
    {R::AccountRow, "account row", P::Insert, kTabellaUsers, kAccountRowFields, {}},
    {R::PushConsentRow, "push-consent row", P::Insert, kTabellaAutorizzazioni, kPushRowFields, {}},
    {R::TermsRow, "terms-and-privacy row", P::Insert, kTabellaAutorizzazioni, kTermsRowFields, {}},
    {R::DataProcessingRow, "data-processing row", P::Insert, kTabellaAutorizzazioni,
     kDataRowFields, {}},
    {R::PushRevocation, "push revocation", P::Update, kTabellaAutorizzazioni, kRevocaFields,
     kRevocaPushWhere},
    {R::DataProcessingRevocation, "data-processing revocation", P::Update, kTabellaAutorizzazioni,
     kRevocaFields, kRevocaDatiWhere},
    {R::PersonalDataDeletion, "personal-data deletion", P::Update, kTabellaUsers, kDeletionFields,
     kAccountWhere},
    {R::ProfileUpdate, "profile update", P::Update, kTabellaUsers, kProfileUpdateFields,
     kAccountWhere},
    {R::AccountIdentityCorrection, "account identity correction", P::Update, kTabellaUsers,
     kIdentityFields, kIdentityWhere},
    {R::ConsentsIdentityCorrection, "consents identity correction", P::Update,
     kTabellaAutorizzazioni, kConsentsIdentityFields, kConsentsIdentityWhere},
    {R::AccountIdentityCorrectionWithoutIp, "account identity correction without IP", P::Update,
     kTabellaUsers, kIdentityFields, kIdentityWhereWithoutIp},
    {R::ConsentsIdentityCorrectionWithoutIp, "consents identity correction without IP",
     P::Update, kTabellaAutorizzazioni, kConsentsIdentityFields, kConsentsIdentityWhereWithoutIp},
}};

std::string_view page_name(AccountPage page) {
    switch (page) {
        case P::Documents: return kPaginaDocumenti;
        case P::Insert: return kPaginaInserimento;
        case P::Update: return kPaginaAggiornamento;
    }
    return kPaginaDocumenti;
}

// A fixed text wins over a value the sender gives under the same name. An empty string in the map
// counts as given, except for UUID and PASSWORD, where empty or "none" means that the identity
// does not exist yet and stops the request.
std::optional<std::string> value_of(const AccountField& f, const FieldValues& values) {
    if (!f.fixed.empty()) return std::string(f.fixed);
    auto it = values.find(f.name);
    if (it == values.end()) return std::nullopt;
    if ((f.name == "UUID" || f.name == "PASSWORD") && !identity_value_known(it->second))
        return std::nullopt;
    return it->second;
}

}  // namespace

AccountEndpoint account_endpoint() {
    AccountEndpoint e;
    e.base = account_server_address();
    // No password is built in; the deployment gives it through the setting.
    e.password = setting("AccountServerPassword", "");
    return e;
}

bool identity_value_known(const std::string& value) {
    return !value.empty() && value != kNoIdentity;
}

bool InstallationIdentity::known() const {
    return identity_value_known(uuid) && identity_value_known(password);
}

InstallationIdentity installation_identity(Engine& e) {
    InstallationIdentity id;
    IniFile ini(data_file(e, global(e).IniPrincipale));
    // A missing key reads as kNoIdentity, so known() is false and value_of() refuses the UUID.
    id.uuid = ini.readString("InfoBase", "UUID", kNoIdentity);
    ini.close();
    id.password = credential_read(e, "PASSWORD");
    return id;
}

std::span<const AccountRequestSpec> account_catalogue() { return kCatalogue; }

const AccountRequestSpec& account_spec(AccountRequest kind) {
    for (const auto& s : kCatalogue)
        if (s.kind == kind) return s;
    // A kind without an entry falls back to the documents query, so the caller still gets a valid
    // reference.
    return kCatalogue.front();
}

std::span<const std::string_view> profile_fields() { return kProfileFields; }

std::optional<AccountCall> build_account_request(AccountRequest kind, const FieldValues& body,
                                                 const FieldValues& where,
                                                 const AccountEndpoint& endpoint) {
    const AccountRequestSpec& spec = account_spec(kind);
    AccountCall call;
    call.kind = kind;
    call.url = endpoint.base + std::string(page_name(spec.page));
    // The documents query ends here as a plain GET, with neither the password nor any values in
    // its address.
    if (spec.page == P::Documents) return call;

    call.post = true;
    // These pairs travel in the address even though the request is a POST. NUMERO_DATI counts the
    // body fields only: the account row sends 18, and a push revocation sends 1 despite its three
    // where pairs.
    FormFields query{{"passa", endpoint.password},
                     {"TABELLA", std::string(spec.table)},
                     {"NUMERO_DATI", std::to_string(spec.fields.size())}};
    if (spec.page == P::Update) {
        query.emplace_back("UPDATE", "ON");
        const char letters[] = {'A', 'B', 'C'};
        // Letters follow table order: a push revocation sends UUID as A, the consent type as B and
        // MOMENTO_REVOCA as C. There are three letters, so a where table may hold three pairs at
        // most.
        for (std::size_t i = 0; i < spec.where.size() && i < 3; ++i) {
            auto v = value_of(spec.where[i], where);
            // Giving up matters here: leaving out a condition would make the update match more
            // rows than intended.
            if (!v) return std::nullopt;
            const std::string letter(1, letters[i]);
            query.emplace_back("CAMPO_WHERE_" + letter, std::string(spec.where[i].name));
            query.emplace_back("DATO_WHERE_" + letter, *v);
        }
    }
    for (std::size_t i = 0; i < spec.fields.size(); ++i) {
        auto v = value_of(spec.fields[i], body);
        if (!v) return std::nullopt;
        // Body pairs count from 1, so the first field becomes CAMPO_1 and DATO_1.
        const std::string n = std::to_string(i + 1);
        call.body.emplace_back("CAMPO_" + n, std::string(spec.fields[i].name));
        call.body.emplace_back("DATO_" + n, *v);
    }
    call.url += '?';
    call.url += form_encode(query);
    return call;
}

std::string sistema_operativo(SystemProfile system) {
    switch (system) {
        case SystemProfile::Android: return "os_android";
        case SystemProfile::Ios: return "os_ios";
        case SystemProfile::Desktop: break;
    }
    return "os_sconosciuto";
}

// One map serves both the account row and the consent rows, because the builder looks values up by
// name and ignores the rest. UUID, PASSWORD, moments, IP and document versions are not here; the
// sender has to add them.
FieldValues app_device_values(Engine& e) {
    const Device& d = *e.services().device;
    const ShellGlobals& g = global(e);
    return {
        {"CODICE_TAV_APP", g.CodiceAppID},
        {"SISTEMA_OPERATIVO", sistema_operativo(d.system())},
        {"VERSIONE_SISTEMA_OPERATIVO", d.systemVersion()},
        {"LINGUA_OS", d.language()},
        {"LINGUA_SETTING", g.GlobalLingua},
        {"REGIONE_OS", d.region()},
        {"DISPOSITIVO", d.deviceName()},
    };
}

int account_timeout_ms() {
    const std::string text = setting("AccountServerTimeoutMs", std::to_string(kAccountTimeoutDefaultMs));
    int ms = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The whole text must be one positive number that fits an int: "15000" is taken, while "15s",
    // "0", "-5", an empty text and an overflowing number all give the default.
    if (ec != std::errc() || end != text.data() + text.size() || ms <= 0)
        return kAccountTimeoutDefaultMs;
    return ms;
}

RequestId send_account_request(Object& owner, const AccountCall& call, int timeoutMs) {
    Engine& e = owner.engine();
    // What the server is told is on disk first: the identity and consent values it carries
    // (the documents query carries none).
    if (call.kind != AccountRequest::DocumentVersions) save_wait_all();
    // Zero or a negative time-out means the configured one, which is always positive, so no
    // request is sent without a limit.
    if (timeoutMs <= 0) timeoutMs = account_timeout_ms();
    return call.post ? e.httpPost(owner, call.url, call.body, timeoutMs)
                     : e.httpGet(owner, call.url, timeoutMs);
}

RequestId send_documents_query(Object& owner, int timeoutMs) {
    // The result is used unchecked below because the builder returns the documents call before it
    // looks up any value.
    auto call = build_account_request(AccountRequest::DocumentVersions, {}, {}, account_endpoint());
    return send_account_request(owner, *call, timeoutMs);
}

bool account_reply_succeeded(const AsyncReply& reply) {
    // Both parts are needed: a request can complete with status 0 and still carry an HTTP code
    // such as 404.
    return reply.status == 0 && reply.httpCode >= 200 && reply.httpCode <= 299;
}

DocumentVersions read_documents_body(const std::string& body) {
    const auto pieces = string_split("|", body, 0);
    DocumentVersions v;
    // Too few pieces leave ok false and each text at kNoone: "a|5" fails, "a|5|7" is read, and
    // "a|5|7|9" is read with its last piece ignored.
    if (pieces.size() < 3) return v;
    v.ok = true;
    v.ip = pieces[0];
    v.privacy = pieces[1];
    v.terms = pieces[2];
    return v;
}

DocumentVersions read_documents_reply(const AsyncReply& reply) {
    if (!account_reply_succeeded(reply)) return {};
    return read_documents_body(reply.body);
}

PersonalisedReply read_personalised_reply(const std::string& body) {
    const auto bar = body.find('|');
    // "a|5|7" gives ip "a" and versione "5|7"; without a bar the whole body becomes ip. Only the
    // text is seen here, so the caller has to check first that the request succeeded.
    if (bar == std::string::npos) return {body, ""};
    return {body.substr(0, bar), body.substr(bar + 1)};
}

}  // namespace fortivo
