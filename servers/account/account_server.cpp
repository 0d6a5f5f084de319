/*
 * Answers a small form-based HTTP interface that inserts and updates rows in two SQLite tables and
 * reports the current privacy and terms versions. The network side calls handle for each request;
 * handle routes by method and path, and the two writing pages pass through checkAccess, then
 * bodyPairs, then run. Table and column names enter the SQL only in the spelling held by tables(),
 * while client values are bound as parameters. Starting opens the database before the network, and
 * stopping ends the network before closing the database. The mutex in Impl keeps statements and
 * the closing apart.
 */
#include "account_server.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "http_side/http_side.hpp"
#include "platform/http.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace fortivo {
namespace {

using Pairs = FormFields;

constexpr const char* kUsers = "VEXA_USERS";
constexpr const char* kConsents = "VEXA_AUTORIZZAZIONI_USER";
// The column default for a consent not yet revoked. Since insert refuses the revocation field,
// each consent stored by it starts with this value.
constexpr const char* kVuoto = "VUOTO";
constexpr const char* kRevocaField = "MOMENTO_REVOCA";
// Upper bound on NUMERO_DATI. The working limit is lower, because a field may not repeat and the
// tables have 22 and 15 fields.
constexpr int kMaxPairs = 64;

// Each name once; a repeated name makes the request ambiguous.
std::optional<std::map<std::string, std::string>> unique_map(const Pairs& pairs) {
    std::map<std::string, std::string> out;
    // emplace leaves an existing key alone and reports it, so "a=1&a=1" is refused even though
    // both values agree.
    for (const auto& [k, v] : pairs)
        if (!out.emplace(k, v).second) return std::nullopt;
    return out;
}

// Takes everything after the first '?'. Without one the query is empty, and the request later
// fails for want of a password.
std::string query_of(const std::string& target) {
    const std::size_t q = target.find('?');
    return q == std::string::npos ? std::string() : target.substr(q + 1);
}

// Compares without an early exit, so the work depends on the length of a and not on where the
// first difference lies. Unequal lengths start diff at 1: "ab" against "abc" matches in both bytes
// compared and still fails.
bool same_secret(const std::string& a, const std::string& b) {
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return diff == 0;
}

// Accepts 1 to 64 in at most two digits, which also keeps n below 100 so it cannot overflow. "07"
// gives 7; "0", "65", "+5" and "100" give nothing.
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

// Does no escaping of quotes inside the name, so callers must pass names taken from tables().
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

// Serves both as the schema for openDatabase and as the list of names a request may use. The map
// is built once and never changed, so pointers to its strings stay valid and can be handed from
// check to check.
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

// The table must already have come from known_table, because at() throws on an unknown one. A
// given field gives the same address at each call, which bodyPairs uses to spot repeats.
const std::string* known_field(const std::string& table, const std::string& name) {
    for (const auto& f : AccountServer::tables().at(table))
        if (f == name) return &f;
    return nullptr;
}

// Carries why a check failed. The checks return it in an optional, where an empty one means the
// request may go on.
struct Refusal {
    int status;
    std::string text;
};

// An answer of the pages, or a connection dropped without one.
using Reply = HttpSideReply;

Reply answer(int status, const std::string& text) { return Reply{status, text}; }

}  // namespace

// Holds the state that the server's threads share. The network callbacks keep a reference to this
// object, so it must outlive the running network side.
struct AccountServer::Impl {
    AccountServerOptions options;
    // Atomic because the setters can change these while server threads read them. They start from
    // the options; later changes go here and leave the options as they were.
    std::atomic<int> fixedStatus{0};
    std::atomic<bool> drop{false};

    // Held by run, by rows and while stop closes the database. openDatabase takes no lock, as
    // start calls it before the network runs.
    mutable std::mutex dbMutex;
    // Null whenever the database is not open.
    sqlite3* db = nullptr;

    // The network side: a few threads serve every connection; a connection waiting for a
    // slow client holds none of them.
    std::unique_ptr<HttpSide> http;

    explicit Impl(AccountServerOptions o) : options(std::move(o)) {
        fixedStatus = options.fixedStatus;
        drop = options.dropConnection;
    }

    bool openDatabase();

    // The answer to one whole request.
    Reply handle(const HttpSideRequest& request);
    // Applies the fixed-status and drop test options; an answer when they decide it.
    std::optional<Reply> testOptions();
    // On success it fills table and count; after a refusal neither is meant to be used.
    std::optional<Refusal> checkAccess(const std::map<std::string, std::string>& query,
                                       const std::string*& table, int& count);
    // Appends to out in the order of the numbered pairs. A refusal can leave some pairs already in
    // it, so callers drop the list.
    std::optional<Refusal> bodyPairs(const std::string& body, const std::string& table, int count,
                                     std::vector<std::pair<const std::string*, std::string>>& out);
    Reply insert(const std::string& target, const std::string& body);
    Reply update(const std::string& target, const std::string& body);
    bool run(const std::string& sql, const std::vector<std::string>& values, int* changed);
};

namespace {

// Without a '?', find gives npos and the whole target is the path.
std::string path_of(const std::string& target) { return target.substr(0, target.find('?')); }

}  // namespace

bool AccountServer::Impl::openDatabase() {
    if (sqlite3_open_v2(options.database.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, so it is closed here too.
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    // Lets a statement wait up to two seconds for a lock held by another connection, such as a
    // second process on the same file, before it fails as busy.
    sqlite3_busy_timeout(db, 2000);
    for (const auto& [table, fields] : tables()) {
        // A table that already exists is left as it is, so a field added to tables() does not
        // appear in an older database file. AUTOINCREMENT never reuses a row number, so ROW_ID
        // order is insertion order.
        std::string sql = "CREATE TABLE IF NOT EXISTS " + quoted(table) +
                          " (ROW_ID INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const auto& f : fields) {
            sql += ", " + quoted(f) + " TEXT";
            if (f == kRevocaField) sql += " NOT NULL DEFAULT '" + std::string(kVuoto) + "'";
        }
        sql += ")";
        // Returns with the connection still open; start reacts to the failure by calling stop,
        // which closes it.
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    }
    return true;
}

bool AccountServer::Impl::run(const std::string& sql, const std::vector<std::string>& values,
                              int* changed) {
    // The lock lasts to the end, so the sqlite3_changes count below belongs to this statement and
    // not to one from another thread.
    std::lock_guard lock(dbMutex);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    // SQL parameters count from 1 while the vector counts from 0. The length is passed explicitly,
    // so a value with a zero byte is bound whole, and SQLITE_TRANSIENT makes SQLite take its own
    // copy.
    for (std::size_t i = 0; i < values.size() && ok; ++i)
        ok = sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].data(),
                               static_cast<int>(values[i].size()), SQLITE_TRANSIENT) == SQLITE_OK;
    // Success means SQLITE_DONE, so this suits only statements that return no rows.
    if (ok) ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (ok && changed) *changed = sqlite3_changes(db);
    return ok;
}

std::optional<Refusal> AccountServer::Impl::checkAccess(
    const std::map<std::string, std::string>& query, const std::string*& table, int& count) {
    auto get = [&](const char* k) -> const std::string* {
        auto it = query.find(k);
        return it == query.end() ? nullptr : &it->second;
    };
    // The password comes first, so a caller without it gets the same 403 whether or not the table
    // exists. An empty configured password refuses everybody.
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
    // The body must hold exactly two fields per pair. With a count of 2 that is CAMPO_1, DATO_1,
    // CAMPO_2 and DATO_2; as the loop demands each of them, the size check leaves no room for a
    // stray fifth.
    auto fields = unique_map(form_decode(body));
    if (!fields || fields->size() != static_cast<std::size_t>(2 * count))
        return Refusal{400, "CORPO NON VALIDO"};
    // Compares addresses, not text, which works because known_field returns the one stored string
    // for each name.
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

Reply AccountServer::Impl::insert(const std::string& target, const std::string& body) {
    auto query = unique_map(form_decode(query_of(target)));
    if (!query) return answer(400, "RICHIESTA NON VALIDA");
    const std::string* table = nullptr;
    int count = 0;
    if (auto r = checkAccess(*query, table, count)) return answer(r->status, r->text);
    std::vector<std::pair<const std::string*, std::string>> pairs;
    if (auto r = bodyPairs(body, *table, count, pairs)) return answer(r->status, r->text);
    // A consent's revocation can be written only by update, so that a new row begins with the
    // column's default.
    for (const auto& [f, v] : pairs)
        if (*f == kRevocaField) return answer(400, "MOMENTO_REVOCA NON INSERIBILE");

    // Columns, marks and values grow together, so the n-th mark belongs to the n-th column. UUID
    // and email give the columns "UUID", "email" and the marks ?, ?. The count is at least 1, so
    // the lists are never empty.
    std::string cols, marks;
    std::vector<std::string> values;
    for (const auto& [f, v] : pairs) {
        cols += (cols.empty() ? "" : ", ") + quoted(*f);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(v);
    }
    const std::string sql = "INSERT INTO " + quoted(*table) + " (" + cols + ") VALUES (" + marks + ")";
    if (!run(sql, values, nullptr)) return answer(500, "ERRORE DATABASE");
    return answer(200, "OK");
}

Reply AccountServer::Impl::update(const std::string& target, const std::string& body) {
    auto query = unique_map(form_decode(query_of(target)));
    if (!query) return answer(400, "RICHIESTA NON VALIDA");
    const std::string* table = nullptr;
    int count = 0;
    if (auto r = checkAccess(*query, table, count)) return answer(r->status, r->text);
    // Asked for on top of the page's own path; a request without UPDATE=ON changes nothing.
    auto up = query->find("UPDATE");
    if (up == query->end() || up->second != "ON") return answer(400, "UPDATE NON VALIDO");

    std::vector<std::pair<const std::string*, std::string>> where;
    // Conditions must run on from A without a gap. The loop ends at the first letter with neither
    // half, so A and C without B count as one condition, while a letter with only one half is
    // refused at once.
    for (const char* letter : {"A", "B", "C"}) {
        auto campo = query->find(std::string("CAMPO_WHERE_") + letter);
        auto dato = query->find(std::string("DATO_WHERE_") + letter);
        if (campo == query->end() && dato == query->end()) break;
        if (campo == query->end() || dato == query->end()) return answer(400, "WHERE NON VALIDO");
        const std::string* f = known_field(*table, campo->second);
        if (!f) return answer(400, "CAMPO SCONOSCIUTO");
        where.emplace_back(f, dato->second);
    }
    // A and B are required and C is optional, so no update runs on a single condition.
    if (where.size() < 2) return answer(400, "WHERE NON VALIDO");
    std::vector<std::pair<const std::string*, std::string>> pairs;
    if (auto r = bodyPairs(body, *table, count, pairs)) return answer(r->status, r->text);

    // Marks are filled by position in the SQL text, so the SET values must be pushed before the
    // WHERE values. One pair with two conditions gives SET x = ? WHERE y = ? AND z = ?, and three
    // values in that order.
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
    if (!run(sql, values, &changed)) return answer(500, "ERRORE DATABASE");
    // The number tells the client how many rows matched. "OK 0" is still a 200: the request was
    // valid but no row met the conditions. SQLite also counts a row whose new values equal the
    // old.
    return answer(200, "OK " + std::to_string(changed));
}

std::optional<Reply> AccountServer::Impl::testOptions() {
    // A drop wins over a fixed status, and the last member asks the network side to close without
    // answering.
    if (drop) return Reply{0, "", "text/plain", true};
    // Loaded once, so the value tested and the value sent agree even if a setter runs in between.
    // Zero means no fixed status.
    if (const int s = fixedStatus.load(); s != 0) return answer(s, "ERRORE");
    return std::nullopt;
}

Reply AccountServer::Impl::handle(const HttpSideRequest& request) {
    const std::string& target = request.target;
    const std::string& body = request.body;
    const std::string& remote = request.remote;
    const std::string path = path_of(target);
    const bool get = request.method == "GET", post = request.method == "POST";
    // The test options are consulted inside the three data pages only, before any password or form
    // check. The legal pages and the 404 therefore answer normally even while a failure is being
    // simulated.
    if (get && path == "/DATI.php") {
        if (auto r = testOptions()) return *r;
        // Three parts split by '|': the caller's address as the network side saw it, the privacy
        // version and the terms version.
        return answer(200, remote + "|" + options.privacyVersion + "|" + options.termsVersion);
    }
    if (post && path == "/GLOBAL-VEXA-REGISTRA-DATI.php") {
        if (auto r = testOptions()) return *r;
        return insert(target, body);
    }
    if (post && path == "/GLOBAL-VEXA-REGISTRA-DATI-MULTI-WHERE.php") {
        if (auto r = testOptions()) return *r;
        return update(target, body);
    }
    // The legal pages the app links to, as placeholders naming their version.
    if (get && path == "/terms.php") return answer(200, "Terms of use, version " + options.termsVersion);
    if (get && path == "/privacy.php")
        return answer(200, "Privacy policy, version " + options.privacyVersion);
    // Also reached by a known path with the wrong method, such as a GET on the insert page.
    return answer(404, "Not Found");
}

// Only wires things up: no port is bound and no database opened until start. The callbacks capture
// the Impl by reference, which works because it lives on the heap at a fixed address.
AccountServer::AccountServer(AccountServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {
    Impl& s = *impl_;
    HttpSideOptions side;
    side.host = s.options.host;
    side.requestDeadlineMs = s.options.requestDeadlineMs;
    side.maxConnectionsPerAddress = s.options.maxConnectionsPerAddress;
    side.maxConnections = s.options.maxConnections;
    side.busyText = "TROPPE CONNESSIONI";
    side.badRequestText = "RICHIESTA NON VALIDA";
    side.tooLargeText = "TROPPO GRANDE";
    s.http = std::make_unique<HttpSide>(side, [&s](const HttpSideRequest& r) { return s.handle(r); });
    s.http->setDelayMs(s.options.delayMs);
    if (!s.options.delays.empty())
        s.http->setDelayFor([&s](const HttpSideRequest& r) {
            // The first entry whose text occurs in the target or the body wins, so the order of
            // the list matters. The search runs on the request as received, before form decoding,
            // so encoded characters must be given encoded.
            for (const auto& d : s.options.delays)
                if (r.target.find(d.holding) != std::string::npos ||
                    r.body.find(d.holding) != std::string::npos)
                    return d.ms;
            return s.options.delayMs;
        });
}

// Stops the network before the members go, since its callbacks still refer to them.
AccountServer::~AccountServer() { stop(); }

// Calling it while running just returns the port in use. A negative result means the database or
// the port could not be opened, and whatever had been opened is closed again.
int AccountServer::start(int port) {
    Impl& s = *impl_;
    if (s.http->port() >= 0) return s.http->port();
    if (!s.openDatabase()) {
        stop();
        return -1;
    }
    const int bound = s.http->start(port);
    if (bound < 0) stop();
    return bound;
}

void AccountServer::stop() {
    if (!impl_) return;
    Impl& s = *impl_;
    // Requests still waiting end without an answer and store nothing; a request being
    // stored finishes first.
    s.http->stop();
    // Taken only after the network has stopped. Holding it earlier could block for good, with stop
    // waiting for a request that itself waits for this lock in run.
    std::lock_guard lock(s.dbMutex);
    if (s.db) sqlite3_close(s.db);
    // Makes a second stop harmless, such as the destructor's after an explicit one.
    s.db = nullptr;
}

int AccountServer::port() const { return impl_->http->port(); }
// Zero returns to normal answers.
void AccountServer::setFixedStatus(int status) { impl_->fixedStatus = status; }
void AccountServer::setDelayMs(int ms) { impl_->http->setDelayMs(ms); }
void AccountServer::setDropConnection(bool on) { impl_->drop = on; }

// Gives the rows in insertion order, or none when the table is unknown or the database closed.
std::vector<AccountServer::Row> AccountServer::rows(const std::string& table) const {
    std::vector<Row> out;
    const std::string* t = known_table(table);
    std::lock_guard lock(impl_->dbMutex);
    if (!t || !impl_->db) return out;
    const std::string sql = "SELECT * FROM " + quoted(*t) + " ORDER BY ROW_ID";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    // Ends at the last row but also on an error, in which case the rows read so far are returned.
    while (sqlite3_step(st) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* text = sqlite3_column_text(st, c);
            // ROW_ID and NULL columns are left out, so a field the insert did not send is absent
            // from the map, not present as an empty string.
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

// The caller must pass why empty, because a non-empty why is what marks failure below. On failure
// password keeps its former value.
bool read_password_file(const std::string& path, std::string& password, std::string& why) {
    // O_NONBLOCK keeps the open from hanging on a named pipe before the file type is checked;
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = "the password file " + path + " cannot be opened";
        return false;
    }
    struct stat st {};
    // One byte more than the 4096 allowed, so a file that is too long shows itself by filling the
    // buffer.
    std::string text(4097, '\0');
    ssize_t got = -1;
    // Checks the open descriptor, not the path, so the file examined is the one read even if the
    // path is replaced meanwhile. The mask 077 covers group and others: mode 0600 passes, 0640
    // leaves 040 and is refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "the password file " + path + " is not a regular file";
    } else if ((st.st_mode & 077) != 0 || st.st_uid != ::geteuid()) {
        why = "the password file " + path + " must be yours and readable by you alone (chmod 600)";
    } else {
        got = ::read(fd, text.data(), text.size());
        if (got < 0 || got > 4096) why = "the password file " + path + " cannot be read";
    }
    ::close(fd);
    if (!why.empty()) return false;
    // Cuts the buffer to what was read, then drops line ends at the tail only: "abc \r\n" becomes
    // "abc ", with its space kept.
    text.resize(static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) {
        why = "the password file " + path + " is empty";
        return false;
    }
    password = std::move(text);
    return true;
}

// Runs a request straight through the routing, without the network side's delays and limits.
// Storing works only while the database is open.
HttpSideReply AccountServer::handleRequest(const HttpSideRequest& request) { return impl_->handle(request); }

}  // namespace fortivo
