#include "account_server.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>  // before the network headers, which use std::exchange without it

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "platform/http.hpp"

#include <atomic>
#include <chrono>
#include <memory>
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

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

// An answer of the pages, or a connection dropped without one.
struct Reply {
    int status = 200;
    std::string text;
    bool drop = false;
};

Reply answer(int status, const std::string& text) { return Reply{status, text, false}; }

constexpr std::size_t kBodyLimit = std::size_t{1} << 20;
constexpr std::size_t kHeadLimit = 16 * 1024;
constexpr int kWorkers = 4;

class Session;

}  // namespace

struct AccountServer::Impl {
    AccountServerOptions options;
    std::atomic<int> fixedStatus{0};
    std::atomic<int> delayMs{0};
    std::atomic<bool> drop{false};

    mutable std::mutex dbMutex;
    sqlite3* db = nullptr;

    // Connections open per client address, and in all.
    std::mutex connMutex;
    std::map<std::string, int> perAddress;
    int connections = 0;

    // The network side: a few threads serve every connection; a connection waiting for a
    // slow client holds none of them.
    std::unique_ptr<net::io_context> io;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<net::steady_timer> acceptRetry;
    std::vector<std::thread> workers;
    int port = -1;

    explicit Impl(AccountServerOptions o) : options(std::move(o)) {
        fixedStatus = options.fixedStatus;
        delayMs = options.delayMs;
        drop = options.dropConnection;
    }

    bool openDatabase();
    void accept();
    // Counts a new connection in; false when its address or the server is full.
    bool admitConnection(const std::string& address);
    void connectionEnded(const std::string& address);

    // The answer to one whole request.
    Reply handle(http::verb method, const std::string& target, const std::string& body,
                 const std::string& remote);
    // Applies the fixed-status and drop test options; an answer when they decide it.
    std::optional<Reply> testOptions();
    std::optional<Refusal> checkAccess(const std::map<std::string, std::string>& query,
                                       const std::string*& table, int& count);
    std::optional<Refusal> bodyPairs(const std::string& body, const std::string& table, int count,
                                     std::vector<std::pair<const std::string*, std::string>>& out);
    Reply insert(const std::string& target, const std::string& body);
    Reply update(const std::string& target, const std::string& body);
    bool run(const std::string& sql, const std::vector<std::string>& values, int* changed);
};

namespace {

std::string path_of(const std::string& target) { return target.substr(0, target.find('?')); }

// One client connection: each request's head and body must arrive whole within the
// deadline, however the bytes trickle in; the answer then goes out under the same rule.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(AccountServer::Impl& server, tcp::socket socket, std::string address)
        : server_(server), stream_(std::move(socket)), address_(std::move(address)),
          delay_(stream_.get_executor()) {}
    ~Session() { server_.connectionEnded(address_); }

    void start() { readHead(); }

    // Said to a connection over the limits, then closed.
    void refuse() {
        raw_ = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
               "Content-Length: 18\r\nConnection: close\r\n\r\nTROPPE CONNESSIONI";
        writeRawThenClose();
    }

private:
    std::chrono::milliseconds deadline() const {
        return std::chrono::milliseconds(server_.options.requestDeadlineMs);
    }

    void readHead() {
        parser_.emplace();
        parser_->header_limit(kHeadLimit);
        parser_->body_limit(kBodyLimit);
        stream_.expires_after(deadline());
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    self->onHead(ec);
                                });
    }

    void onHead(beast::error_code ec) {
        if (ec) return failed(ec);
        // A client that waits for leave to send its body gets it; the deadline runs on.
        if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
            raw_ = "HTTP/1.1 100 Continue\r\n\r\n";
            net::async_write(stream_, net::buffer(raw_),
                             [self = shared_from_this()](beast::error_code e, std::size_t) {
                                 if (e) return self->close();
                                 self->readBody();
                             });
            return;
        }
        readBody();
    }

    void readBody() {
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             if (ec) return self->failed(ec);
                             self->onRequest();
                         });
    }

    void failed(beast::error_code ec) {
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == net::error::operation_aborted || ec == net::error::connection_reset ||
            ec == net::error::eof)
            return close();
        // A malformed or oversized request is told so, then the connection ends.
        const bool tooLarge = ec == http::error::body_limit || ec == http::error::header_limit ||
                              ec == http::error::buffer_overflow;
        write(answer(tooLarge ? 413 : 400, tooLarge ? "TROPPO GRANDE" : "RICHIESTA NON VALIDA"), false);
    }

    void onRequest() {
        const int ms = server_.delayMs.load();
        if (ms <= 0) return respond();
        // The test delay waits on a timer, not on a worker.
        stream_.expires_never();
        delay_.expires_after(std::chrono::milliseconds(ms));
        delay_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->close();
            self->respond();
        });
    }

    void respond() {
        const auto& req = parser_->get();
        Reply r = server_.handle(req.method(), std::string(req.target()), req.body(), address_);
        if (r.drop) {
            // Headers promise a body that never comes: the client sees a broken transfer.
            raw_ = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 64\r\n\r\n";
            return writeRawThenClose();
        }
        write(r, req.keep_alive());
    }

    void write(const Reply& r, bool keepAlive) {
        auto res = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(r.status), 11);
        res->set(http::field::content_type, "text/plain");
        res->keep_alive(keepAlive);
        res->body() = r.text;
        res->prepare_payload();
        stream_.expires_after(deadline());
        http::async_write(stream_, *res,
                          [self = shared_from_this(), res, keepAlive](beast::error_code ec, std::size_t) {
                              if (ec || !keepAlive) return self->close();
                              self->readHead();
                          });
    }

    void writeRawThenClose() {
        stream_.expires_after(deadline());
        net::async_write(stream_, net::buffer(raw_),
                         [self = shared_from_this()](beast::error_code, std::size_t) { self->close(); });
    }

    void close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    AccountServer::Impl& server_;
    beast::tcp_stream stream_;
    std::string address_;
    net::steady_timer delay_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string raw_;
};

}  // namespace

bool AccountServer::Impl::admitConnection(const std::string& address) {
    std::lock_guard lock(connMutex);
    ++connections;
    const int here = ++perAddress[address];
    return here <= options.maxConnectionsPerAddress && connections <= options.maxConnections;
}

void AccountServer::Impl::connectionEnded(const std::string& address) {
    std::lock_guard lock(connMutex);
    --connections;
    if (--perAddress[address] <= 0) perAddress.erase(address);
}

void AccountServer::Impl::accept() {
    acceptor->async_accept(net::make_strand(*io), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted || !acceptor->is_open()) return;
        if (ec) {
            // Out of descriptors or a similar passing failure: try again shortly.
            acceptRetry->expires_after(std::chrono::milliseconds(50));
            acceptRetry->async_wait([this](beast::error_code e) {
                if (!e) accept();
            });
            return;
        }
        beast::error_code addrError;
        const auto remote = socket.remote_endpoint(addrError);
        const std::string address = addrError ? std::string("?") : remote.address().to_string();
        const bool admitted = admitConnection(address);
        auto session = std::make_shared<Session>(*this, std::move(socket), address);
        if (admitted) session->start();
        else session->refuse();
        accept();
    });
}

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

Reply AccountServer::Impl::insert(const std::string& target, const std::string& body) {
    auto query = unique_map(form_decode(query_of(target)));
    if (!query) return answer(400, "RICHIESTA NON VALIDA");
    const std::string* table = nullptr;
    int count = 0;
    if (auto r = checkAccess(*query, table, count)) return answer(r->status, r->text);
    std::vector<std::pair<const std::string*, std::string>> pairs;
    if (auto r = bodyPairs(body, *table, count, pairs)) return answer(r->status, r->text);
    for (const auto& [f, v] : pairs)
        if (*f == kRevocaField) return answer(400, "MOMENTO_REVOCA NON INSERIBILE");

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
    auto up = query->find("UPDATE");
    if (up == query->end() || up->second != "ON") return answer(400, "UPDATE NON VALIDO");

    std::vector<std::pair<const std::string*, std::string>> where;
    for (const char* letter : {"A", "B", "C"}) {
        auto campo = query->find(std::string("CAMPO_WHERE_") + letter);
        auto dato = query->find(std::string("DATO_WHERE_") + letter);
        if (campo == query->end() && dato == query->end()) break;
        if (campo == query->end() || dato == query->end()) return answer(400, "WHERE NON VALIDO");
        const std::string* f = known_field(*table, campo->second);
        if (!f) return answer(400, "CAMPO SCONOSCIUTO");
        where.emplace_back(f, dato->second);
    }
    if (where.size() < 2) return answer(400, "WHERE NON VALIDO");
    std::vector<std::pair<const std::string*, std::string>> pairs;
    if (auto r = bodyPairs(body, *table, count, pairs)) return answer(r->status, r->text);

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
    return answer(200, "OK " + std::to_string(changed));
}

std::optional<Reply> AccountServer::Impl::testOptions() {
    if (drop) return Reply{0, "", true};
    if (const int s = fixedStatus.load(); s != 0) return answer(s, "ERRORE");
    return std::nullopt;
}

Reply AccountServer::Impl::handle(http::verb method, const std::string& target,
                                  const std::string& body, const std::string& remote) {
    const std::string path = path_of(target);
    const bool get = method == http::verb::get, post = method == http::verb::post;
    if (get && path == "/DATI.php") {
        if (auto r = testOptions()) return *r;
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
    return answer(404, "Not Found");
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
    Impl& s = *impl_;
    s.io = std::make_unique<net::io_context>(kWorkers);
    s.acceptor = std::make_unique<tcp::acceptor>(net::make_strand(*s.io));
    s.acceptRetry = std::make_unique<net::steady_timer>(s.acceptor->get_executor());
    beast::error_code ec;
    const auto address = net::ip::make_address(s.options.host, ec);
    if (!ec) s.acceptor->open(address.is_v6() ? tcp::v6() : tcp::v4(), ec);
    if (!ec) s.acceptor->set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) s.acceptor->bind(tcp::endpoint(address, static_cast<unsigned short>(port)), ec);
    if (!ec) s.acceptor->listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        stop();
        return -1;
    }
    s.port = s.acceptor->local_endpoint().port();
    s.accept();
    for (int i = 0; i < kWorkers; ++i) s.workers.emplace_back([&s] { s.io->run(); });
    return s.port;
}

void AccountServer::stop() {
    if (!impl_) return;
    Impl& s = *impl_;
    // Requests still waiting end without an answer and store nothing; a request being
    // stored finishes first.
    if (s.io) s.io->stop();
    for (auto& t : s.workers) t.join();
    s.workers.clear();
    s.acceptRetry.reset();
    s.acceptor.reset();
    s.io.reset();  // ends every connection
    std::lock_guard lock(s.dbMutex);
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.port = -1;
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

bool read_password_file(const std::string& path, std::string& password, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = "the password file " + path + " cannot be opened";
        return false;
    }
    struct stat st {};
    std::string text(4097, '\0');
    ssize_t got = -1;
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
    text.resize(static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) {
        why = "the password file " + path + " is empty";
        return false;
    }
    password = std::move(text);
    return true;
}

}  // namespace fortivo
