#include "account_server.hpp"

#include <sqlite3.h>

#include <httplib.h>

#include "platform/http.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

namespace fortivo {
namespace {

using Pairs = FormFields;

constexpr const char* kUsers = "VEXA_USERS";
constexpr const char* kConsents = "VEXA_AUTORIZZAZIONI_USER";
constexpr const char* kVuoto = "VUOTO";
constexpr const char* kRevocaField = "MOMENTO_REVOCA";
constexpr int kMaxPairs = 64;

// Each name once; a repeated name makes the request ambiguous.
std::optional<std::map<std::string, std::string>> unique_map(const Pairs& pairs) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : pairs)
        if (!out.emplace(k, v).second) return std::nullopt;
    return out;
}

std::string query_of(const std::string& target) {
    const std::size_t q = target.find('?');
    return q == std::string::npos ? std::string() : target.substr(q + 1);
}

bool same_secret(const std::string& a, const std::string& b) {
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return diff == 0;
}

std::optional<int> small_count(const std::string& text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kMaxPairs) return std::nullopt;
    return n;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

const std::map<std::string, std::vector<std::string>>& AccountServer::tables() {
    static const std::map<std::string, std::vector<std::string>> kTables{
        {kUsers,
         {"IP_MOMENTO_CREAZIONE", "UUID", "MOMENTO_CREAZIONE", "PASSWORD", "FACEBOOK_id", "email",
          "first_name", "last_name", "ID_PROGETTO_GM", "CODICE_TAV_APP", "VERSIONE_APPLICAZIONE",
          "SISTEMA_OPERATIVO", "VERSIONE_SISTEMA_OPERATIVO", "LINGUA_OS", "LINGUA_SETTING",
          "REGIONE_OS", "NOME_PROGETTO_GM", "DISPOSITIVO", "gender", "hometown", "birthday",
          "location"}},
        {kConsents,
         {"MOMENTO_AUTORIZZAZIONE", "UUID", "IP_USER", "CODICE_TAV_APP", "VERSIONE_APPLICAZIONE",
          "SISTEMA_OPERATIVO", "VERSIONE_PRIVACY", "TIPOLOGIA_AUTORIZZAZIONE", "LINGUA_SETTING",
          "NOME_PROGETTO_GM", "URL_PRIVACY", "REG_ID_NOTIFICHE_PUSH", "VERSIONE_TERMINI",
          "URL_TERMINI", kRevocaField}},
    };
    return kTables;
}

namespace {

// The whitelisted spelling of a table, or nothing.
const std::string* known_table(const std::string& name) {
    auto it = AccountServer::tables().find(name);
    return it == AccountServer::tables().end() ? nullptr : &it->first;
}

const std::string* known_field(const std::string& table, const std::string& name) {
    for (const auto& f : AccountServer::tables().at(table))
        if (f == name) return &f;
    return nullptr;
}

struct Refusal {
    int status;
    std::string text;
};

}  // namespace

struct AccountServer::Impl {
    AccountServerOptions options;
    std::atomic<int> fixedStatus{0};
    std::atomic<int> delayMs{0};
    std::atomic<bool> drop{false};

    httplib::Server http;
    std::thread listener;
    std::atomic<bool> listenEnded{false};
    int port = -1;

    mutable std::mutex dbMutex;
    sqlite3* db = nullptr;

    std::mutex stopMutex;
    std::condition_variable stopCv;
    bool stopping = false;

    explicit Impl(AccountServerOptions o) : options(std::move(o)) {
        fixedStatus = options.fixedStatus;
        delayMs = options.delayMs;
        drop = options.dropConnection;
    }

    bool openDatabase();
    void routes();
    // Applies the test options; false when the request is answered or dropped by them.
    bool admit(httplib::Response& res);
    std::optional<Refusal> checkAccess(const std::map<std::string, std::string>& query,
                                       const std::string*& table, int& count);
    std::optional<Refusal> bodyPairs(const std::string& body, const std::string& table, int count,
                                     std::vector<std::pair<const std::string*, std::string>>& out);
    void insert(const httplib::Request& req, httplib::Response& res);
    void update(const httplib::Request& req, httplib::Response& res);
    bool run(const std::string& sql, const std::vector<std::string>& values, int* changed);
};

namespace {

void drop_connection(httplib::Response& res) {
    // Headers promise a body that never comes: the client sees a broken transfer.
    res.set_content_provider(
        64, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

void answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
}

}  // namespace

bool AccountServer::Impl::openDatabase() {
    if (sqlite3_open_v2(options.database.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    for (const auto& [table, fields] : tables()) {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + quoted(table) +
                          " (ROW_ID INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const auto& f : fields) {
            sql += ", " + quoted(f) + " TEXT";
            if (f == kRevocaField) sql += " NOT NULL DEFAULT '" + std::string(kVuoto) + "'";
        }
        sql += ")";
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    }
    return true;
}

bool AccountServer::Impl::run(const std::string& sql, const std::vector<std::string>& values,
                              int* changed) {
    std::lock_guard lock(dbMutex);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (std::size_t i = 0; i < values.size() && ok; ++i)
        ok = sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].data(),
                               static_cast<int>(values[i].size()), SQLITE_TRANSIENT) == SQLITE_OK;
    if (ok) ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (ok && changed) *changed = sqlite3_changes(db);
    return ok;
}

bool AccountServer::Impl::admit(httplib::Response& res) {
    if (const int ms = delayMs.load(); ms > 0) {
        std::unique_lock lock(stopMutex);
        if (stopCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; })) {
            drop_connection(res);
            return false;
        }
    }
    if (drop) {
        drop_connection(res);
        return false;
    }
    if (const int s = fixedStatus.load(); s != 0) {
        answer(res, s, "ERRORE");
        return false;
    }
    return true;
}

std::optional<Refusal> AccountServer::Impl::checkAccess(
    const std::map<std::string, std::string>& query, const std::string*& table, int& count) {
    auto get = [&](const char* k) -> const std::string* {
        auto it = query.find(k);
        return it == query.end() ? nullptr : &it->second;
    };
    const std::string* passa = get("passa");
    if (options.password.empty() || !passa || !same_secret(*passa, options.password))
        return Refusal{403, "ACCESSO NEGATO"};
    const std::string* t = get("TABELLA");
    table = t ? known_table(*t) : nullptr;
    if (!table) return Refusal{400, "TABELLA SCONOSCIUTA"};
    const std::string* n = get("NUMERO_DATI");
    auto c = n ? small_count(*n) : std::nullopt;
    if (!c) return Refusal{400, "NUMERO_DATI NON VALIDO"};
    count = *c;
    return std::nullopt;
}

std::optional<Refusal> AccountServer::Impl::bodyPairs(
    const std::string& body, const std::string& table, int count,
    std::vector<std::pair<const std::string*, std::string>>& out) {
    auto fields = unique_map(form_decode(body));
    if (!fields || fields->size() != static_cast<std::size_t>(2 * count))
        return Refusal{400, "CORPO NON VALIDO"};
    std::set<const std::string*> seen;
    for (int i = 1; i <= count; ++i) {
        auto campo = fields->find("CAMPO_" + std::to_string(i));
        auto dato = fields->find("DATO_" + std::to_string(i));
        if (campo == fields->end() || dato == fields->end()) return Refusal{400, "CORPO NON VALIDO"};
        const std::string* f = known_field(table, campo->second);
        if (!f) return Refusal{400, "CAMPO SCONOSCIUTO"};
        if (!seen.insert(f).second) return Refusal{400, "CAMPO RIPETUTO"};
        out.emplace_back(f, dato->second);
    }
    return std::nullopt;
}

void AccountServer::Impl::insert(const httplib::Request& req, httplib::Response& res) {
    if (!admit(res)) return;
    auto query = unique_map(form_decode(query_of(req.target)));
    if (!query) return answer(res, 400, "RICHIESTA NON VALIDA");
    const std::string* table = nullptr;
    int count = 0;
    if (auto r = checkAccess(*query, table, count)) return answer(res, r->status, r->text);
    std::vector<std::pair<const std::string*, std::string>> pairs;
    if (auto r = bodyPairs(req.body, *table, count, pairs)) return answer(res, r->status, r->text);
    for (const auto& [f, v] : pairs)
        if (*f == kRevocaField) return answer(res, 400, "MOMENTO_REVOCA NON INSERIBILE");

    std::string cols, marks;
    std::vector<std::string> values;
    for (const auto& [f, v] : pairs) {
        cols += (cols.empty() ? "" : ", ") + quoted(*f);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(v);
    }
    const std::string sql = "INSERT INTO " + quoted(*table) + " (" + cols + ") VALUES (" + marks + ")";
    if (!run(sql, values, nullptr)) return answer(res, 500, "ERRORE DATABASE");
    answer(res, 200, "OK");
}

void AccountServer::Impl::update(const httplib::Request& req, httplib::Response& res) {
    if (!admit(res)) return;
    auto query = unique_map(form_decode(query_of(req.target)));
    if (!query) return answer(res, 400, "RICHIESTA NON VALIDA");
    const std::string* table = nullptr;
    int count = 0;
    if (auto r = checkAccess(*query, table, count)) return answer(res, r->status, r->text);
    auto up = query->find("UPDATE");
    if (up == query->end() || up->second != "ON") return answer(res, 400, "UPDATE NON VALIDO");

    std::vector<std::pair<const std::string*, std::string>> where;
    for (const char* letter : {"A", "B", "C"}) {
        auto campo = query->find(std::string("CAMPO_WHERE_") + letter);
        auto dato = query->find(std::string("DATO_WHERE_") + letter);
        if (campo == query->end() && dato == query->end()) break;
        if (campo == query->end() || dato == query->end()) return answer(res, 400, "WHERE NON VALIDO");
        const std::string* f = known_field(*table, campo->second);
        if (!f) return answer(res, 400, "CAMPO SCONOSCIUTO");
        where.emplace_back(f, dato->second);
    }
    if (where.size() < 2) return answer(res, 400, "WHERE NON VALIDO");
    std::vector<std::pair<const std::string*, std::string>> pairs;
    if (auto r = bodyPairs(req.body, *table, count, pairs)) return answer(res, r->status, r->text);

    std::string sets, conds;
    std::vector<std::string> values;
    for (const auto& [f, v] : pairs) {
        sets += (sets.empty() ? "" : ", ") + quoted(*f) + " = ?";
        values.push_back(v);
    }
    for (const auto& [f, v] : where) {
        conds += (conds.empty() ? "" : " AND ") + quoted(*f) + " = ?";
        values.push_back(v);
    }
    const std::string sql = "UPDATE " + quoted(*table) + " SET " + sets + " WHERE " + conds;
    int changed = 0;
    if (!run(sql, values, &changed)) return answer(res, 500, "ERRORE DATABASE");
    answer(res, 200, "OK " + std::to_string(changed));
}

void AccountServer::Impl::routes() {
    http.Get("/DATI.php", [this](const httplib::Request& req, httplib::Response& res) {
        if (!admit(res)) return;
        answer(res, 200, req.remote_addr + "|" + options.privacyVersion + "|" + options.termsVersion);
    });
    http.Post("/GLOBAL-VEXA-REGISTRA-DATI.php",
              [this](const httplib::Request& req, httplib::Response& res) { insert(req, res); });
    http.Post("/GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php",
              [this](const httplib::Request& req, httplib::Response& res) { update(req, res); });
    // The legal pages the app links to, as placeholders naming their version.
    http.Get("/terms.php", [this](const httplib::Request&, httplib::Response& res) {
        answer(res, 200, "Terms of use, version " + options.termsVersion);
    });
    http.Get("/privacy.php", [this](const httplib::Request&, httplib::Response& res) {
        answer(res, 200, "Privacy policy, version " + options.privacyVersion);
    });
    http.set_payload_max_length(std::size_t{1} << 20);
}

AccountServer::AccountServer(AccountServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

AccountServer::~AccountServer() { stop(); }

int AccountServer::start(int port) {
    if (impl_->port >= 0) return impl_->port;
    if (!impl_->openDatabase()) {
        stop();
        return -1;
    }
    impl_->routes();
    const int bound = port == 0 ? impl_->http.bind_to_any_port(impl_->options.host)
                                : (impl_->http.bind_to_port(impl_->options.host, port) ? port : -1);
    if (bound < 0) {
        stop();
        return -1;
    }
    impl_->port = bound;
    impl_->listenEnded = false;
    impl_->listener = std::thread([this] {
        impl_->http.listen_after_bind();
        impl_->listenEnded = true;
    });
    // A stop before the listener runs would be missed by the server and never end its loop.
    while (!impl_->http.is_running() && !impl_->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (impl_->listenEnded) {
        stop();
        return -1;
    }
    return bound;
}

void AccountServer::stop() {
    if (!impl_) return;
    {
        std::lock_guard lock(impl_->stopMutex);
        impl_->stopping = true;
    }
    impl_->stopCv.notify_all();
    impl_->http.stop();
    if (impl_->listener.joinable()) impl_->listener.join();
    std::lock_guard lock(impl_->dbMutex);
    if (impl_->db) sqlite3_close(impl_->db);
    impl_->db = nullptr;
    impl_->port = -1;
}

int AccountServer::port() const { return impl_->port; }
void AccountServer::setFixedStatus(int status) { impl_->fixedStatus = status; }
void AccountServer::setDelayMs(int ms) { impl_->delayMs = ms; }
void AccountServer::setDropConnection(bool on) { impl_->drop = on; }

std::vector<AccountServer::Row> AccountServer::rows(const std::string& table) const {
    std::vector<Row> out;
    const std::string* t = known_table(table);
    std::lock_guard lock(impl_->dbMutex);
    if (!t || !impl_->db) return out;
    const std::string sql = "SELECT * FROM " + quoted(*t) + " ORDER BY ROW_ID";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* text = sqlite3_column_text(st, c);
            if (!text || std::string_view(sqlite3_column_name(st, c)) == "ROW_ID") continue;
            row[sqlite3_column_name(st, c)] =
                std::string(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace fortivo
