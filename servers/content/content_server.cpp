#include "content_server.hpp"

#include <ctime>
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
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#ifndef FORTIVO_CONTENT_SERVER_DATA
#define FORTIVO_CONTENT_SERVER_DATA "servers/content/data"
#endif

namespace fortivo {
namespace {

namespace fs = std::filesystem;
namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr const char* kShirtPage = "/TRESSIN-DASHBOARD-CODICE-AMAZON-SHIRT-OGGI.php";
constexpr const char* kVideoPage = "/DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php";
constexpr const char* kPresenterPage = "/DORVE-DASHBOARD-CODICE-VIDEO-ZANTEO-OGGI.php";
constexpr const char* kFeedPage = "/articolo_app_uno_titolo.php";
constexpr std::size_t kHeadLimit = 16 * 1024;
constexpr std::size_t kBodyLimit = 16 * 1024;
constexpr std::size_t kMaxFile = std::size_t{8} << 20;
constexpr int kWorkers = 4;
constexpr int kArticles = 5;

struct Reply {
    int status = 200;
    std::string body;
    std::string type = "text/plain; charset=utf-8";
    bool drop = false;
};

Reply error_page(int status) {
    const std::string n = std::to_string(status);
    return Reply{status, "<!DOCTYPE html><html><head><title>" + n + "</title></head><body><h1>Error " + n +
                             "</h1></body></html>",
                 "text/html; charset=utf-8", false};
}

std::optional<std::string> read_file(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) > kMaxFile || ec) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string json_text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

std::string bad_body(const std::string& kind, const std::string& code) {
    if (kind == "empty") return "";
    if (kind == "slash") return "ab/" + code;
    if (kind == "backslash") return "ab\\" + code;
    if (kind == "dots") return "..";
    if (kind == "blank") return "ab " + code;
    if (kind == "symbols") return "a&b?c#d";
    if (kind == "long") return std::string(500, 'a');
    if (kind == "newline") return code + "\n";
    return code;
}

bool valid_number(const std::string& s) {
    if (s.empty() || s.size() > 3) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

const char* page_key(ContentRoute page) {
    switch (page) {
        case ContentRoute::ShirtCode: return "shirt";
        case ContentRoute::VideoCode: return "video";
        case ContentRoute::PresenterCode: return "presenter";
        default: return nullptr;
    }
}

struct RouteSettings {
    std::optional<int> status, delayMs;
    std::optional<bool> drop;
};

class Session;

}  // namespace

struct ContentServer::Impl {
    ContentServerOptions options;
    std::atomic<int> fixedStatus{0};
    std::atomic<int> delayMs{0};
    std::atomic<bool> drop{false};

    mutable std::mutex mutex;  // everything below, up to the network side
    std::string badBody, badPicture;
    std::map<ContentRoute, RouteSettings> routes;
    std::map<std::string, std::string> bodies;  // "video-IT": a page's raw body
    std::map<std::string, int> counts;

    std::mutex connMutex;
    std::map<std::string, int> perAddress;
    int connections = 0;

    std::unique_ptr<net::io_context> io;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<net::steady_timer> acceptRetry;
    std::vector<std::thread> workers;
    int port = -1;

    explicit Impl(ContentServerOptions o) : options(std::move(o)) {
        if (options.dataDir.empty()) options.dataDir = default_data_dir();
        fixedStatus = options.fixedStatus;
        delayMs = options.delayMs;
        drop = options.dropConnection;
        badBody = options.badBody;
        badPicture = options.badPicture;
    }

    void accept();
    bool admitConnection(const std::string& address);
    void connectionEnded(const std::string& address);

    // The route of a path, or nothing for a path the server does not know.
    static std::optional<ContentRoute> route_of(const std::string& path);
    // Counts the request and tells how long to wait before answering it.
    int arrived(const std::string& path);
    Reply handle(const std::string& target);
    Reply codePage(ContentRoute page, const std::string& lingua);
    Reply picture(const fs::path& file);
    Reply feed();
    std::string todaysCode(ContentRoute page, const std::string& lingua) const;
    fs::path data() const { return options.dataDir; }
};

namespace {

std::string path_of(const std::string& target) { return target.substr(0, target.find('?')); }

// One client connection, as the account server's: each request whole within the deadline.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(ContentServer::Impl& server, tcp::socket socket, std::string address)
        : server_(server), stream_(std::move(socket)), address_(std::move(address)),
          delay_(stream_.get_executor()) {}
    ~Session() { server_.connectionEnded(address_); }

    void start() { readRequest(); }

    void refuse() {
        raw_ = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
               "Content-Length: 20\r\nConnection: close\r\n\r\nTOO MANY CONNECTIONS";
        writeRawThenClose();
    }

private:
    std::chrono::milliseconds deadline() const {
        return std::chrono::milliseconds(server_.options.requestDeadlineMs);
    }

    void readRequest() {
        parser_.emplace();
        parser_->header_limit(kHeadLimit);
        parser_->body_limit(kBodyLimit);
        stream_.expires_after(deadline());
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->failed(ec);
            self->onRequest();
        });
    }

    void failed(beast::error_code ec) {
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == net::error::operation_aborted || ec == net::error::connection_reset || ec == net::error::eof)
            return close();
        write(error_page(400), false);
    }

    void onRequest() {
        const int ms = server_.arrived(path_of(std::string(parser_->get().target())));
        if (ms <= 0) return respond();
        stream_.expires_never();
        delay_.expires_after(std::chrono::milliseconds(ms));
        delay_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->close();
            self->respond();
        });
    }

    void respond() {
        const auto& req = parser_->get();
        Reply r = req.method() == http::verb::get
                      ? server_.handle(std::string(req.target()))
                      : error_page(405);
        if (r.drop) {
            // Headers promise a body that never comes: the client sees a broken transfer.
            raw_ = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 64\r\n\r\n";
            return writeRawThenClose();
        }
        write(r, req.keep_alive());
    }

    void write(const Reply& r, bool keepAlive) {
        auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(r.status), 11);
        res->set(http::field::content_type, r.type);
        res->keep_alive(keepAlive);
        res->body() = r.body;
        res->prepare_payload();
        stream_.expires_after(deadline());
        http::async_write(stream_, *res, [self = shared_from_this(), res, keepAlive](beast::error_code ec, std::size_t) {
            if (ec || !keepAlive) return self->close();
            self->readRequest();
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

    ContentServer::Impl& server_;
    beast::tcp_stream stream_;
    std::string address_;
    net::steady_timer delay_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string raw_;
};

}  // namespace

bool ContentServer::Impl::admitConnection(const std::string& address) {
    std::lock_guard lock(connMutex);
    ++connections;
    const int here = ++perAddress[address];
    return here <= options.maxConnectionsPerAddress && connections <= options.maxConnections;
}

void ContentServer::Impl::connectionEnded(const std::string& address) {
    std::lock_guard lock(connMutex);
    --connections;
    if (--perAddress[address] <= 0) perAddress.erase(address);
}

void ContentServer::Impl::accept() {
    acceptor->async_accept(net::make_strand(*io), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted || !acceptor->is_open()) return;
        if (ec) {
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

std::optional<ContentRoute> ContentServer::Impl::route_of(const std::string& path) {
    if (path == kShirtPage) return ContentRoute::ShirtCode;
    if (path == kVideoPage) return ContentRoute::VideoCode;
    if (path == kPresenterPage) return ContentRoute::PresenterCode;
    if (path == kFeedPage) return ContentRoute::Feed;
    if (path.starts_with("/vi/")) return ContentRoute::VideoPicture;
    if (path.starts_with("/shirts/")) return ContentRoute::ShirtPicture;
    if (path.starts_with("/articoli/")) return path.ends_with(".jpg") ? ContentRoute::ArticlePhoto : ContentRoute::Article;
    return std::nullopt;
}

int ContentServer::Impl::arrived(const std::string& path) {
    std::lock_guard lock(mutex);
    ++counts[path];
    if (auto r = route_of(path); r && routes[*r].delayMs) return *routes[*r].delayMs;
    return delayMs.load();
}

std::string ContentServer::Impl::todaysCode(ContentRoute page, const std::string& lingua) const {
    const char* key = page_key(page);
    if (!key) return "";
    const std::string name = std::string(key) + (lingua.empty() ? "" : "-" + lingua) + ".txt";
    const auto text = read_file(data() / "codes" / name);
    if (!text) return "";
    std::vector<std::string> codes;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (valid_code(line)) codes.push_back(line);
    }
    if (codes.empty()) return "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long long day = (static_cast<long long>(now) + local.tm_gmtoff) / 86400;
    return codes[static_cast<std::size_t>(day % static_cast<long long>(codes.size()))];
}

Reply ContentServer::Impl::codePage(ContentRoute page, const std::string& lingua) {
    std::string body, bad;
    {
        std::lock_guard lock(mutex);
        auto it = bodies.find(std::string(page_key(page)) + "-" + lingua);
        if (it != bodies.end()) return Reply{200, it->second};
        bad = badBody;
    }
    body = todaysCode(page, lingua);
    if (body.empty()) return error_page(404);
    return Reply{200, bad.empty() ? body : bad_body(bad, body)};
}

Reply ContentServer::Impl::picture(const fs::path& file) {
    auto bytes = read_file(file);
    if (!bytes) return error_page(404);
    std::string bad;
    {
        std::lock_guard lock(mutex);
        bad = badPicture;
    }
    if (bad == "truncated") bytes->resize(bytes->size() / 2);
    else if (bad == "not-image") *bytes = "this is not a picture\n";
    return Reply{200, std::move(*bytes), "image/jpeg", false};
}

Reply ContentServer::Impl::feed() {
    if (!options.feedFile.empty()) {
        auto text = read_file(options.feedFile);
        return text ? Reply{200, *text, "application/json; charset=utf-8", false} : error_page(404);
    }
    const auto titles = read_file(data() / "articoli" / "titoli.txt");
    if (!titles) return error_page(404);
    const std::string base = "http://" + options.host + ":" + std::to_string(port) + "/articoli/";
    std::istringstream in(*titles);
    std::string json = "[";
    int n = 0;
    for (std::string line; n < kArticles && std::getline(in, line);) {
        if (line.empty()) continue;
        ++n;
        if (n > 1) json += ",";
        json += "{\"titolo\":" + json_text(line) + ",\"link\":" + json_text(base + std::to_string(n) + ".html") +
                ",\"urlfoto\":" + json_text(base + std::to_string(n) + ".jpg") + "}";
    }
    return Reply{200, json + "]", "application/json; charset=utf-8", false};
}

Reply ContentServer::Impl::handle(const std::string& target) {
    const std::string path = path_of(target);
    const std::optional<ContentRoute> route = route_of(path);
    if (!route) return error_page(404);
    {
        std::lock_guard lock(mutex);
        const RouteSettings& s = routes[*route];
        if (s.drop.value_or(drop.load())) return Reply{0, "", "", true};
        if (const int st = s.status.value_or(fixedStatus.load()); st != 0) return error_page(st);
    }
    auto query = form_decode(target.size() > path.size() ? target.substr(path.size() + 1) : std::string());
    auto lingua = [&]() -> std::string {
        for (const auto& [k, v] : query)
            if (k == "LINGUA" && (v == "IT" || v == "ES" || v == "EN")) return v;
        return "";
    };
    // "/vi/<code>/hqdefault.jpg", "/shirts/500/<code>.jpg", "/articoli/<n>.html" or ".jpg".
    auto part = [&](std::size_t from, const std::string& end) -> std::string {
        if (path.size() < from + end.size() || !path.ends_with(end)) return "";
        return path.substr(from, path.size() - from - end.size());
    };
    switch (*route) {
        case ContentRoute::ShirtCode: return codePage(*route, "");
        case ContentRoute::VideoCode:
        case ContentRoute::PresenterCode: {
            const std::string l = lingua();
            return l.empty() ? error_page(404) : codePage(*route, l);
        }
        case ContentRoute::Feed: return feed();
        case ContentRoute::VideoPicture: {
            const std::string code = part(4, "/hqdefault.jpg");
            return valid_code(code) ? picture(data() / "vi" / code / "hqdefault.jpg") : error_page(404);
        }
        case ContentRoute::ShirtPicture: {
            const std::string code = part(12, ".jpg");
            return path.starts_with("/shirts/500/") && valid_code(code)
                       ? picture(data() / "shirts" / "500" / (code + ".jpg"))
                       : error_page(404);
        }
        case ContentRoute::ArticlePhoto: {
            const std::string n = part(10, ".jpg");
            return valid_number(n) ? picture(data() / "articoli" / (n + ".jpg")) : error_page(404);
        }
        case ContentRoute::Article: {
            const std::string n = part(10, ".html");
            if (!valid_number(n)) return error_page(404);
            auto page = read_file(data() / "articoli" / (n + ".html"));
            return page ? Reply{200, *page, "text/html; charset=utf-8", false} : error_page(404);
        }
    }
    return error_page(404);
}

bool ContentServer::valid_code(const std::string& code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::string ContentServer::default_data_dir() { return FORTIVO_CONTENT_SERVER_DATA; }

ContentServer::ContentServer(ContentServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

ContentServer::~ContentServer() { stop(); }

int ContentServer::start(int port) {
    if (impl_->port >= 0) return impl_->port;
    Impl& s = *impl_;
    s.io = std::make_unique<net::io_context>(kWorkers);
    s.acceptor = std::make_unique<tcp::acceptor>(net::make_strand(*s.io));
    s.acceptRetry = std::make_unique<net::steady_timer>(s.acceptor->get_executor());
    beast::error_code ec;
    const auto address = net::ip::make_address(s.options.host, ec);
    if (!ec && !address.is_loopback()) ec = net::error::access_denied;  // loopback only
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

void ContentServer::stop() {
    if (!impl_) return;
    Impl& s = *impl_;
    if (s.io) s.io->stop();
    for (auto& t : s.workers) t.join();
    s.workers.clear();
    s.acceptRetry.reset();
    s.acceptor.reset();
    s.io.reset();
    s.port = -1;
}

int ContentServer::port() const { return impl_->port; }
std::string ContentServer::baseAddress() const {
    return "http://" + impl_->options.host + ":" + std::to_string(impl_->port) + "/";
}

void ContentServer::setFixedStatus(int status) { impl_->fixedStatus = status; }
void ContentServer::setDelayMs(int ms) { impl_->delayMs = ms; }
void ContentServer::setDropConnection(bool on) { impl_->drop = on; }
void ContentServer::setBadBody(const std::string& kind) {
    std::lock_guard lock(impl_->mutex);
    impl_->badBody = kind;
}
void ContentServer::setBadPicture(const std::string& kind) {
    std::lock_guard lock(impl_->mutex);
    impl_->badPicture = kind;
}
void ContentServer::setFixedStatus(ContentRoute route, int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[route].status = status;
}
void ContentServer::setDelayMs(ContentRoute route, int ms) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[route].delayMs = ms;
}
void ContentServer::setDropConnection(ContentRoute route, bool on) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[route].drop = on;
}
void ContentServer::setCode(ContentRoute page, const std::string& lingua, const std::string& code) {
    setBody(page, lingua, code);
}
void ContentServer::setBody(ContentRoute page, const std::string& lingua, const std::string& body) {
    if (!page_key(page)) return;
    std::lock_guard lock(impl_->mutex);
    impl_->bodies[std::string(page_key(page)) + "-" + lingua] = body;
}

int ContentServer::requests(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

int ContentServer::totalRequests() const {
    std::lock_guard lock(impl_->mutex);
    int n = 0;
    for (const auto& [p, c] : impl_->counts) n += c;
    return n;
}

std::string ContentServer::todaysCode(ContentRoute page, const std::string& lingua) const {
    return impl_->todaysCode(page, lingua);
}

}  // namespace fortivo
