/*
 * Checks how account and consent requests become a URL and a form body, and how their replies are
 * read back. Field values go into build_account_request, which yields a call or, when a value is
 * missing or an identity unknown, nothing; the tests decode the call's query and body and compare
 * the pairs in order. The reply readers are fed hand-made replies. The last tests run a test app,
 * where the test supplies the HTTP answers, to show that a reply is taken only by the object
 * awaiting its id and that device values and identity come from the app's own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent_test_support.hpp"
#include "shell/files.hpp"

namespace fortivo {
namespace {

using test::AccountProbe;

// The base ends in a slash because the page name is appended to it directly. The password travels
// as the query's first pair, passa.
const AccountEndpoint kEndpoint{"https://account.example/", "Abc123def456"};

// Every field the request leaves to its sender, valued "v_<field>".
FieldValues sender_values(std::span<const AccountField> fields) {
    // Fields with a fixed value are left out, so a built body that holds them proves the builder
    // filled them in.
    FieldValues v;
    for (const auto& f : fields)
        if (f.fixed.empty()) v[std::string(f.name)] = "v_" + std::string(f.name);
    return v;
}

// Pairs keep the order they have in the URL, which lets the tests compare whole queries; a URL
// without '?' gives an empty list.
FormFields query_of(const std::string& url) {
    const auto q = url.find('?');
    return q == std::string::npos ? FormFields{} : form_decode(url.substr(q + 1));
}

// The values of every second pair from `from` on: the field names of a CAMPO_n/DATO_n body.
std::vector<std::string> values_at(const FormFields& pairs, std::size_t from) {
    // A body alternates name and value. For CAMPO_1=UUID, DATO_1=x, starting at 0 collects "UUID"
    // and starting at 1 would collect "x".
    std::vector<std::string> out;
    for (std::size_t i = from; i < pairs.size(); i += 2) out.push_back(pairs[i].second);
    return out;
}

TEST(ConsentProtocol, EveryRequestCarriesItsFieldsAndWherePairsInOrder) {
    // The order matters: the n-th name here is expected as the value of CAMPO_n.
    const std::vector<std::string> consent13{
        "MOMENTO_AUTORIZZAZIONE", "UUID",           "IP_USER",          "CODICE_TAV_APP",
        "VERSIONE_APPLICAZIONE",  "SISTEMA_OPERATIVO", "VERSIONE_PRIVACY", "TIPOLOGIA_AUTORIZZAZIONE",
        "LINGUA_SETTING",         "NOME_PROGETTO_GM", "URL_PRIVACY",      "VERSIONE_TERMINI",
        "URL_TERMINI"};
    std::vector<std::string> push14 = consent13;
    // Index 11 lies between URL_PRIVACY (10) and VERSIONE_TERMINI (11), so the push id becomes
    // CAMPO_12 and the last two fields move to 13 and 14.
    push14.insert(push14.begin() + 11, "REG_ID_NOTIFICHE_PUSH");
    const std::vector<std::string> profile{"email",  "FACEBOOK_id", "first_name", "last_name",
                                           "gender", "hometown",    "birthday",   "location"};
    // An empty where list marks an insert, and any other an update; the expected page and query
    // follow from that alone.
    struct Case {
        AccountRequest kind;
        const char* table;
        std::vector<std::string> fields;
        std::vector<std::pair<std::string, std::string>> where;  // field, fixed value or ""
        // Values expected although the sender did not give them. A fixed field that is not listed
        // here gets no check of its value.
        std::vector<std::pair<std::string, std::string>> fixedBody;
    };
    // The deletion is an update of the same eight fields as ProfileUpdate; the difference is that
    // the request itself supplies NOONE as their values. The two WithoutIp corrections replace the
    // IP condition by CODICE_TAV_APP or drop it.
    const Case kCases[] = {
        {AccountRequest::AccountRow, "VEXA_USERS",
         {"IP_MOMENTO_CREAZIONE", "UUID", "MOMENTO_CREAZIONE", "PASSWORD", "FACEBOOK_id", "email",
          "first_name", "last_name", "ID_PROGETTO_GM", "CODICE_TAV_APP", "VERSIONE_APPLICAZIONE",
          "SISTEMA_OPERATIVO", "VERSIONE_SISTEMA_OPERATIVO", "LINGUA_OS", "LINGUA_SETTING",
          "REGIONE_OS", "NOME_PROGETTO_GM", "DISPOSITIVO"},
         {},
         {{"VERSIONE_APPLICAZIONE", "2.1.800019"}}},
        {AccountRequest::PushConsentRow, "VEXA_AUTORIZZAZIONI_USER", push14, {},
         {{"TIPOLOGIA_AUTORIZZAZIONE", "AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE"},
          {"VERSIONE_APPLICAZIONE", "2.1.800019"}}},
        {AccountRequest::TermsRow, "VEXA_AUTORIZZAZIONI_USER", consent13, {},
         {{"TIPOLOGIA_AUTORIZZAZIONE", "TERMINI_E_PRIVACY_ACCETTATI"}}},
        {AccountRequest::DataProcessingRow, "VEXA_AUTORIZZAZIONI_USER", consent13, {},
         {{"TIPOLOGIA_AUTORIZZAZIONE", "TRATTAMENTO_DATI_PERSONALI_ACCETTATO"}}},
        {AccountRequest::PushRevocation, "VEXA_AUTORIZZAZIONI_USER", {"MOMENTO_REVOCA"},
         {{"UUID", ""},
          {"TIPOLOGIA_AUTORIZZAZIONE", "AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE"},
          {"MOMENTO_REVOCA", "VUOTO"}},
         {}},
        {AccountRequest::DataProcessingRevocation, "VEXA_AUTORIZZAZIONI_USER", {"MOMENTO_REVOCA"},
         {{"UUID", ""},
          {"TIPOLOGIA_AUTORIZZAZIONE", "TRATTAMENTO_DATI_PERSONALI_ACCETTATO"},
          {"MOMENTO_REVOCA", "VUOTO"}},
         {}},
        {AccountRequest::PersonalDataDeletion, "VEXA_USERS", profile,
         {{"UUID", ""}, {"PASSWORD", ""}},
         {{"email", "NOONE"}, {"FACEBOOK_id", "NOONE"}, {"location", "NOONE"}}},
        {AccountRequest::ProfileUpdate, "VEXA_USERS", profile, {{"UUID", ""}, {"PASSWORD", ""}}, {}},
        {AccountRequest::AccountIdentityCorrection, "VEXA_USERS", {"UUID", "PASSWORD"},
         {{"UUID", ""}, {"PASSWORD", ""}, {"IP_MOMENTO_CREAZIONE", ""}}, {}},
        {AccountRequest::ConsentsIdentityCorrection, "VEXA_AUTORIZZAZIONI_USER", {"UUID"},
         {{"UUID", ""}, {"IP_USER", ""}, {"CODICE_TAV_APP", ""}}, {}},
        {AccountRequest::AccountIdentityCorrectionWithoutIp, "VEXA_USERS", {"UUID", "PASSWORD"},
         {{"UUID", ""}, {"PASSWORD", ""}, {"CODICE_TAV_APP", ""}}, {}},
        {AccountRequest::ConsentsIdentityCorrectionWithoutIp, "VEXA_AUTORIZZAZIONI_USER", {"UUID"},
         {{"UUID", ""}, {"CODICE_TAV_APP", ""}}, {}},
    };
    for (const auto& c : kCases) {
        const AccountRequestSpec& spec = account_spec(c.kind);
        SCOPED_TRACE(std::string(spec.name));
        // Only the conditions left to the sender are given. The identity corrections have UUID
        // both as a new value and as a condition, so the prefix w_ against v_ reveals a new value
        // that ends up in the query.
        FieldValues where;
        for (const auto& [f, fixed] : c.where)
            if (fixed.empty()) where[f] = "w_" + f;
        auto call = build_account_request(c.kind, sender_values(spec.fields), where, kEndpoint);
        // Fatal, because the call is dereferenced from here on.
        ASSERT_TRUE(call);
        EXPECT_TRUE(call->post);

        // NUMERO_DATI counts fields, not form pairs: the 18 fields of AccountRow are announced as
        // 18 and sent as 36 pairs.
        const std::string n = std::to_string(c.fields.size());
        // Fatal as well, since the loops below index the body up to 2 * i + 1.
        ASSERT_EQ(call->body.size(), 2 * c.fields.size());
        EXPECT_EQ(values_at(call->body, 0), c.fields);
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(call->body[2 * i].first, "CAMPO_" + std::to_string(i + 1));
            EXPECT_EQ(call->body[2 * i + 1].first, "DATO_" + std::to_string(i + 1));
        }
        for (const auto& [f, v] : c.fixedBody) {
            // The position of the field gives the position of its value: TIPOLOGIA_AUTORIZZAZIONE
            // is at index 7 of consent13, so its value is body pair 15.
            for (std::size_t i = 0; i < c.fields.size(); ++i) {
                if (c.fields[i] == f) {
                    EXPECT_EQ(call->body[2 * i + 1].second, v) << f;
                }
            }
        }

        // The expected query is built in sending order, since the final comparison covers order as
        // well as content: the three common pairs, then UPDATE=ON, then a name and a value for
        // each condition.
        FormFields expectQuery{{"passa", kEndpoint.password}, {"TABELLA", c.table}, {"NUMERO_DATI", n}};
        const bool update = !c.where.empty();
        if (update) {
            expectQuery.emplace_back("UPDATE", "ON");
            // Three letters cover the longest where list above; a case with four conditions needs
            // a fourth letter, or the index runs past the array.
            const char* letters[] = {"A", "B", "C"};
            for (std::size_t i = 0; i < c.where.size(); ++i) {
                const auto& [f, fixed] = c.where[i];
                expectQuery.emplace_back(std::string("CAMPO_WHERE_") + letters[i], f);
                expectQuery.emplace_back(std::string("DATO_WHERE_") + letters[i],
                                         fixed.empty() ? "w_" + f : fixed);
            }
        }
        const std::string page = update ? "GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php?"
                                        : "GLOBAL-VEXA-REGISTRA-DATI.php?";
        // rfind with position 0 can match only at the start, so this is a prefix test. The query
        // is compared after decoding, so the encoding itself is pinned in the next test instead.
        EXPECT_EQ(call->url.rfind(kEndpoint.base + page, 0), 0u) << call->url;
        EXPECT_EQ(query_of(call->url), expectQuery);
    }
}

TEST(ConsentProtocol, RevocationExampleEncodesItsMoment) {
    // The day comes first and nothing is padded with zeros: 9:07:03 is written 9:7:3. The last
    // member, 6, does not appear in the text.
    const std::string moment = consent_timestamp(DateTime{2016, 3, 5, 9, 7, 3, 6});
    ASSERT_EQ(moment, "5/3/2016 - 9:7:3");
    auto call = build_account_request(AccountRequest::PushRevocation, {{"MOMENTO_REVOCA", moment}},
                                      {{"UUID", "U-1"}}, kEndpoint);
    ASSERT_TRUE(call);
    // The sender gave just the UUID; the other two conditions are the request's own fixed ones.
    // MOMENTO_REVOCA=VUOTO limits the update to rows not yet revoked.
    EXPECT_EQ(call->url,
              "https://account.example/GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php?passa=Abc123def456"
              "&TABELLA=VEXA_AUTORIZZAZIONI_USER&NUMERO_DATI=1&UPDATE=ON&CAMPO_WHERE_A=UUID"
              "&DATO_WHERE_A=U-1&CAMPO_WHERE_B=TIPOLOGIA_AUTORIZZAZIONE"
              "&DATO_WHERE_B=AUTORIZZAZIONE_NOTIFICHE_PUSH_PERSONALIZZATE"
              "&CAMPO_WHERE_C=MOMENTO_REVOCA&DATO_WHERE_C=VUOTO");
    // Form encoding turns each space into '+', each '/' into %2F and each ':' into %3A.
    EXPECT_EQ(form_encode(call->body), "CAMPO_1=MOMENTO_REVOCA&DATO_1=5%2F3%2F2016+-+9%3A7%3A3");
}

TEST(ConsentProtocol, ValuesTravelWholeAndNeverAddPairs) {
    // Each value would change if it were sent raw or altered on the way: & and = would split
    // pairs, + would decode to a space, %41 would decode to A, and outer spaces could be trimmed.
    const char* kValues[] = {"Rome & Milan", "a+b=c", "x/y:z", "Citt\xC3\xA0 \xC3\xB1",
                             "CAMPO_9=UUID&DATO_9=x", "  spaced  ", "%41"};
    for (const char* v : kValues) {
        SCOPED_TRACE(v);
        FieldValues body = sender_values(account_spec(AccountRequest::ProfileUpdate).fields);
        body["location"] = v;
        auto call = build_account_request(AccountRequest::ProfileUpdate, body,
                                          {{"UUID", v}, {"PASSWORD", "p"}}, kEndpoint);
        ASSERT_TRUE(call);
        FormFields decoded = form_decode(form_encode(call->body));
        // Eight fields make 16 pairs; a value that leaked an extra pair would raise the count.
        // location is the eighth field, so its value is the last pair, index 15.
        ASSERT_EQ(decoded.size(), 16u);
        EXPECT_EQ(decoded[15], (std::pair<std::string, std::string>{"DATO_8", v}));
        // Indexes 0 to 3 hold passa, TABELLA, NUMERO_DATI and UPDATE, and 4 holds CAMPO_WHERE_A.
        EXPECT_EQ(query_of(call->url)[5].second, v);  // DATO_WHERE_A
    }
}

TEST(ConsentProtocol, MissingValueOrUnknownIdentityBuildsNoRequest) {
    FieldValues body = sender_values(account_spec(AccountRequest::TermsRow).fields);
    // One absent value stops the whole request; it is not sent with an empty field in its place.
    body.erase("URL_TERMINI");
    EXPECT_FALSE(build_account_request(AccountRequest::TermsRow, body, {}, kEndpoint));
    // The same holds for a condition: without its UUID the revocation is not built.
    EXPECT_FALSE(build_account_request(AccountRequest::PushRevocation,
                                       {{"MOMENTO_REVOCA", "m"}}, {}, kEndpoint));
    // Both texts count as an unknown identity, whether they stand in a condition (UUID) or in the
    // body of an insert (PASSWORD).
    for (const char* unknown : {"none", ""}) {
        EXPECT_FALSE(build_account_request(AccountRequest::PushRevocation,
                                           {{"MOMENTO_REVOCA", "m"}}, {{"UUID", unknown}}, kEndpoint));
        FieldValues account = sender_values(account_spec(AccountRequest::AccountRow).fields);
        account["PASSWORD"] = unknown;
        EXPECT_FALSE(build_account_request(AccountRequest::AccountRow, account, {}, kEndpoint));
    }
    // The one request here that needs no values: it is no POST, and its URL carries neither
    // password nor query.
    auto docs = build_account_request(AccountRequest::DocumentVersions, {}, {}, kEndpoint);
    ASSERT_TRUE(docs);
    EXPECT_FALSE(docs->post);
    EXPECT_EQ(docs->url, "https://account.example/DATI.php");
}

TEST(ConsentProtocol, DocumentsReplyRule) {
    struct Case {
        int status, httpCode;
        const char* body;
        bool ok;
        const char *ip, *privacy, *terms;
    };
    // A good reply has at least three parts split at '|'. Parts are kept as they are, so the
    // newline stays in "6\n" and "||" is a good reply with three empty values; a fourth part is
    // dropped. Too few parts, a non-zero status or an HTTP error make all three values NOONE, even
    // if the body reads well.
    const Case kCases[] = {
        {0, 200, "203.0.113.7|4|6", true, "203.0.113.7", "4", "6"},
        {0, 200, "203.0.113.7|4|6\n", true, "203.0.113.7", "4", "6\n"},
        {0, 200, "x|y", false, "NOONE", "NOONE", "NOONE"},
        {0, 200, "<html>error</html>", false, "NOONE", "NOONE", "NOONE"},
        {0, 200, "", false, "NOONE", "NOONE", "NOONE"},
        {0, 200, "||", true, "", "", ""},
        {0, 200, " a |b|c|d", true, " a ", "b", "c"},
        {7, 0, "1.2.3.4|4|6", false, "NOONE", "NOONE", "NOONE"},
        {0, 500, "1.2.3.4|4|6", false, "NOONE", "NOONE", "NOONE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        AsyncReply r;
        r.status = c.status;
        r.httpCode = c.httpCode;
        r.body = c.body;
        const DocumentVersions v = read_documents_reply(r);
        EXPECT_EQ(v.ok, c.ok);
        EXPECT_EQ(v.ip, c.ip);
        EXPECT_EQ(v.privacy, c.privacy);
        EXPECT_EQ(v.terms, c.terms);
    }
}

TEST(ConsentProtocol, DeliveredMeansCompletedWith2xx) {
    struct Case {
        int status, httpCode;
        bool delivered;
    };
    // Delivery takes both a status of 0 and an HTTP code from 200 to 299: 299 passes, 302 does
    // not, and a code of 200 does not help when the status is -1.
    const Case kCases[] = {{0, 200, true},  {0, 204, true},  {0, 299, true}, {0, 302, false},
                           {0, 403, false}, {0, 500, false}, {0, 0, false},  {28, 0, false},
                           {-1, 200, false}};
    for (const auto& c : kCases) {
        AsyncReply r;
        r.status = c.status;
        r.httpCode = c.httpCode;
        // The same error text is in all the replies, including the delivered ones, so the body
        // cannot be what decides.
        r.body = "ERRORE";
        EXPECT_EQ(account_reply_succeeded(r), c.delivered) << c.status << " " << c.httpCode;
    }
}

TEST(ConsentProtocol, PersonalisedReplySplitsAtTheFirstBar) {
    // Later bars stay in the second part, hence "4|6" and not "4".
    EXPECT_EQ(read_personalised_reply("1.2.3.4|4|6").ip, "1.2.3.4");
    EXPECT_EQ(read_personalised_reply("1.2.3.4|4|6").versione, "4|6");
}

TEST(ConsentProtocol, EachRequesterTakesOnlyItsOwnAnswerOnce) {
    auto app = test::consent_app();
    auto* a = app->engine().create<AccountProbe>(0, 0);
    auto* b = app->engine().create<AccountProbe>(0, 0);
    // await stores the id that the send returned; later replies are matched against it.
    a->richiesta.await(send_documents_query(*a));
    b->richiesta.await(send_documents_query(*b));
    // With equal ids the rest of the test could not tell whose answer is whose.
    ASSERT_NE(a->richiesta.id(), b->richiesta.id());

    // The second requester is answered first, so taking answers in order of sending would fail.
    // The broadcast reaches both objects but carries neither id, and leaves a without an answer.
    app->http().answer(b->richiesta.id(), 200, "b|b|b");
    AsyncReply broadcast;
    broadcast.body = "x|x|x";  // id 0 reaches every object
    app->engine().postReply(broadcast);
    app->step();
    EXPECT_FALSE(a->risposta);
    ASSERT_TRUE(b->risposta);
    EXPECT_EQ(read_documents_reply(*b->risposta).ip, "b");

    app->http().answer(a->richiesta.id(), 200, "a|a|a");
    AsyncReply late;
    late.id = b->richiesta.id();
    late.body = "late|late|late";
    // Calling async directly hands b the reply without going through the engine's queue. Its
    // request is already answered, so "b" must survive.
    b->async(late);  // a second answer with the same id is not taken
    app->step();
    ASSERT_TRUE(a->risposta);
    EXPECT_EQ(read_documents_reply(*a->risposta).ip, "a");
    EXPECT_EQ(read_documents_reply(*b->risposta).ip, "b");
}

TEST(ConsentProtocol, AppAndDeviceValuesFollowTheDevice) {
    struct Case {
        SystemProfile system;
        const char* value;
    };
    for (const Case& c : {Case{SystemProfile::Android, "os_android"}, Case{SystemProfile::Ios, "os_ios"},
                          Case{SystemProfile::Desktop, "os_sconosciuto"}}) {
        auto app = test::consent_app();
        // Set before the values are read; region and app code stay the same for all three systems.
        app->device().system_ = c.system;
        const FieldValues v = app_device_values(app->engine());
        EXPECT_EQ(v.at("SISTEMA_OPERATIVO"), c.value);
        EXPECT_EQ(v.at("REGIONE_OS"), "GB");
        EXPECT_EQ(v.at("CODICE_TAV_APP"), "A001");
    }
}

TEST(ConsentProtocol, IdentityComesFromInfoBaseAndTheCredentialFile) {
    auto app = test::consent_app();
    // known() needs both UUID and PASSWORD: it is false with neither, still false with the UUID
    // alone, and true once both are stored.
    EXPECT_FALSE(installation_identity(app->engine()).known());
    {
        // The inner block closes the file before the identity is read from it, so the UUID is on
        // disk by then.
        IniFile ini(app->dataDir() / "Data_1.ini");
        ini.writeString("InfoBase", "UUID", "U-LONG-1");
        ASSERT_TRUE(ini.close());
    }
    EXPECT_FALSE(installation_identity(app->engine()).known());
    // The password is stored through credential_write, apart from the Data_1.ini that holds the
    // UUID.
    ASSERT_TRUE(credential_write(app->engine(), "PASSWORD", "P-LONG-1"));
    const InstallationIdentity id = installation_identity(app->engine());
    EXPECT_TRUE(id.known());
    EXPECT_EQ(id.uuid, "U-LONG-1");
    EXPECT_EQ(id.password, "P-LONG-1");
}

}  // namespace
}  // namespace fortivo
