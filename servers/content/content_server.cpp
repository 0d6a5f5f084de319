/*
 * Answers GET requests for daily codes, pictures, articles and an article feed from files in a
 * data directory, and can be told to answer wrongly, late or not at all. The constructor hands the
 * network side two callbacks: one counts a request and picks its delay, the other builds the
 * reply. A reply is found by turning the path into a route, applying that route's overrides,
 * checking the variable part of the path and reading the file. Setters change the shared state
 * through atomics or under one mutex, so they can be used while requests are running.
 */
#include "content_server.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/http.hpp"

#ifndef FORTIVO_CONTENT_SERVER_DATA
// A relative fallback, resolved against the working directory of the process; a build can define
// its own path.
#define FORTIVO_CONTENT_SERVER_DATA "servers/content/data"
#endif

namespace fortivo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShirtPage = "/TRESSIN-DASHBOARD-CODICE-AMAZON-SHIRT-OGGI.php";
constexpr const char* kVideoPage = "/DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php";
constexpr const char* kPresenterPage = "/DORVE-DASHBOARD-CODICE-VIDEO-ZANTEO-OGGI.php";
constexpr const char* kFeedPage = "/articolo_app_uno_titolo.php";
constexpr std::size_t kBodyLimit = 16 * 1024;  // it answers GET requests only
constexpr std::size_t kMaxFile = std::size_t{8} << 20;
constexpr int kArticles = 5;

using Reply = HttpSideReply;
constexpr const char* kText = "text/plain; charset=utf-8";

Reply error_page(int status) {
    const std::string n = std::to_string(status);
    return Reply{status, "<!DOCTYPE html><html><head><title>" + n + "</title></head><body><h1>Error " + n +
                             "</h1></body></html>",
                 "text/html; charset=utf-8", false};
}

// Gives nothing for a missing, oversized or non-regular file, but an empty string for an empty
// one. When the size cannot be read, file_size returns the largest value and sets ec, so the file
// is refused as well.
std::optional<std::string> read_file(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) > kMaxFile || ec) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Quotes a string for JSON: a"b becomes "a\"b". Control characters are dropped rather than
// escaped, which also removes the carriage return of a CRLF line.
std::string json_text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and
        // would be dropped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

// Each kind listed yields a body that valid_code refuses; "long", for example, has 500 characters
// against a limit of 64. An unknown kind returns the code unchanged, so a misspelt kind has no
// effect.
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

// One to three digits, so the text can become a file name without bringing in a slash or a dot.
// Leading zeros are kept: 007 looks for 007.html, not 7.html.
bool valid_number(const std::string& s) {
    if (s.empty() || s.size() > 3) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The key names both the code file and the entry in bodies. Null marks a route that is not a code
// page, and a caller must rule that out before building a string from it.
const char* page_key(ContentRoute page) {
    switch (page) {
        case ContentRoute::ShirtCode: return "shirt";
        case ContentRoute::VideoCode: return "video";
        case ContentRoute::PresenterCode: return "presenter";
        default: return nullptr;
    }
}

// An empty field falls back to the server-wide setting, while a set one wins even when it is 0 or
// false. With a global status of 503 and a route status of 0, that route answers normally.
struct RouteSettings {
    std::optional<int> status, delayMs;
    std::optional<bool> drop;
};

// Loopback addresses only: 127.0.0.0/8 and ::1.
bool loopback_host(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// Without a question mark find gives npos, and substr then returns the whole target.
std::string path_of(const std::string& target) { return target.substr(0, target.find('?')); }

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
    // Requests by path, for the known routes only and at most kCountedPaths of them; the
    // others are only summed, so that no stream of made-up paths grows the server.
    static constexpr std::size_t kCountedPaths = 1024;
    std::map<std::string, int> counts;
    int uncounted = 0;

    // Declared last and so destroyed first, while the state its callbacks use still exists. Null
    // until the ContentServer constructor fills it.
    std::unique_ptr<HttpSide> http;

    explicit Impl(ContentServerOptions o) : options(std::move(o)) {
        if (options.dataDir.empty()) options.dataDir = default_data_dir();
        fixedStatus = options.fixedStatus;
        delayMs = options.delayMs;
        drop = options.dropConnection;
        badBody = options.badBody;
        badPicture = options.badPicture;
    }

    // The route of a path, or nothing for a path the server does not know.
    static std::optional<ContentRoute> route_of(const std::string& path);
    // Counts the request and tells how long to wait before answering it.
    int arrived(const std::string& path);
    Reply handle(const HttpSideRequest& request);
    Reply codePage(ContentRoute page, const std::string& lingua);
    Reply picture(const fs::path& file);
    Reply feed();
    std::string todaysCode(ContentRoute page, const std::string& lingua) const;
    fs::path data() const { return options.dataDir; }
};

// Sorts by fixed path or prefix only; a route does not mean the file exists. Under /articoli/
// whatever does not end in .jpg counts as an article, and handle() checks the rest.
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
    const auto r = route_of(path);
    // A path already in the map keeps counting after the map is full; only new ones go to the
    // common sum.
    if (auto it = counts.find(path); it != counts.end()) ++it->second;
    else if (r && counts.size() < kCountedPaths) counts[path] = 1;
    else ++uncounted;
    // Tests whether a delay is set, not its value, so a route delay of 0 cancels the global one.
    if (r && routes[*r].delayMs) return *routes[*r].delayMs;
    return delayMs.load();
}

// Reads the file on each call, so an edited list counts from the next request. The names are like
// "shirt.txt" or "video-IT.txt"; an empty result means no file or no usable line.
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
        // Only valid lines enter the rotation, so headings or blank lines do not shift the day's
        // choice.
        if (valid_code(line)) codes.push_back(line);
    }
    if (codes.empty()) return "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the UTC offset makes the code change at local midnight. At 23:00 UTC on day 20000
    // with an offset of 3600, the day is already 20001; with 7 codes, 20001 % 7 = 2 picks the
    // third.
    const long long day = (static_cast<long long>(now) + local.tm_gmtoff) / 86400;
    return codes[static_cast<std::size_t>(day % static_cast<long long>(codes.size()))];
}

// Needs a code page, since page_key is used unchecked. A body set by setBody goes out as it is,
// ahead of both the file and the bad-body setting. The lock ends before the file is read, so disk
// access does not hold up other requests.
Reply ContentServer::Impl::codePage(ContentRoute page, const std::string& lingua) {
    std::string body, bad;
    {
        std::lock_guard lock(mutex);
        auto it = bodies.find(std::string(page_key(page)) + "-" + lingua);
        if (it != bodies.end()) return Reply{200, it->second, kText};
        bad = badBody;
    }
    body = todaysCode(page, lingua);
    // Tested before the body is spoiled, so the "empty" kind still gives a 200 with no content,
    // distinct from this 404.
    if (body.empty()) return error_page(404);
    return Reply{200, bad.empty() ? body : bad_body(bad, body), kText};
}

Reply ContentServer::Impl::picture(const fs::path& file) {
    auto bytes = read_file(file);
    if (!bytes) return error_page(404);
    std::string bad;
    {
        std::lock_guard lock(mutex);
        bad = badPicture;
    }
    // Keeps the first half, 500 bytes of 1001, still sent as a 200 JPEG, so only the content
    // reveals the damage.
    if (bad == "truncated") bytes->resize(bytes->size() / 2);
    else if (bad == "not-image") *bytes = "this is not a picture\n";
    return Reply{200, std::move(*bytes), "image/jpeg", false};
}

Reply ContentServer::Impl::feed() {
    // A given feed file is sent unparsed, so it may hold broken JSON on purpose.
    if (!options.feedFile.empty()) {
        auto text = read_file(options.feedFile);
        return text ? Reply{200, *text, "application/json; charset=utf-8", false} : error_page(404);
    }
    const auto titles = read_file(data() / "articoli" / "titoli.txt");
    if (!titles) return error_page(404);
    // Uses the port really bound, so the links also work after a start on port 0.
    const std::string base =
        "http://" + options.http.host + ":" + std::to_string(http->port()) + "/articoli/";
    std::istringstream in(*titles);
    std::string json = "[";
    int n = 0;
    // The limit is tested before a line is read. Blank lines take no number: "A", "", "B" link to
    // 1.html and 2.html.
    for (std::string line; n < kArticles && std::getline(in, line);) {
        if (line.empty()) continue;
        ++n;
        if (n > 1) json += ",";
        json += "{\"titolo\":" + json_text(line) + ",\"link\":" + json_text(base + std::to_string(n) + ".html") +
                ",\"urlfoto\":" + json_text(base + std::to_string(n) + ".jpg") + "}";
    }
    return Reply{200, json + "]", "application/json; charset=utf-8", false};
}

Reply ContentServer::Impl::handle(const HttpSideRequest& request) {
    if (request.method != "GET") return error_page(405);
    const std::string& target = request.target;
    const std::string path = path_of(target);
    const std::optional<ContentRoute> route = route_of(path);
    // Comes before the overrides, so an unknown path gets 404 even while a fixed status or a drop
    // is set.
    if (!route) return error_page(404);
    {
        std::lock_guard lock(mutex);
        // The lookup may insert an entry, and the reference points into the map, so both stay
        // under the lock.
        const RouteSettings& s = routes[*route];
        // Dropping wins over a status when both are set.
        if (s.drop.value_or(drop.load())) return Reply{0, "", "text/plain", true};
        if (const int st = s.status.value_or(fixedStatus.load()); st != 0) return error_page(st);
    }
    // The extra 1 skips the question mark; a target that ends in one gives an empty query.
    auto query = form_decode(target.size() > path.size() ? target.substr(path.size() + 1) : std::string());
    // Returns the first accepted value, so LINGUA=FR&LINGUA=IT gives IT. No other query text
    // reaches a file name.
    auto lingua = [&]() -> std::string {
        for (const auto& [k, v] : query)
            if (k == "LINGUA" && (v == "IT" || v == "ES" || v == "EN")) return v;
        return "";
    };
    // "/vi/<code>/hqdefault.jpg", "/shirts/500/<code>.jpg", "/articoli/<n>.html" or ".jpg".
    auto part = [&](std::size_t from, const std::string& end) -> std::string {
        // The length test keeps prefix and ending from sharing characters. "/vi/hqdefault.jpg" has
        // 17 characters but needs 4 + 14, so it gives ""; without the test the count below would
        // wrap around.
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
            // The prefix is tested again because the route only guarantees "/shirts/":
            // "/shirts/999/ab.jpg" also yields "ab" here, yet must get 404.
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

// Codes become file and directory names, so dots and slashes must stay excluded. The explicit
// ranges do not depend on the locale.
bool ContentServer::valid_code(const std::string& code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::string ContentServer::default_data_dir() { return FORTIVO_CONTENT_SERVER_DATA; }

// The callbacks hold a reference to the Impl on the heap, so it must exist before the network side
// and outlive it. A body limit below kBodyLimit is kept, a larger one is cut to it.
ContentServer::ContentServer(ContentServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    Impl& s = *impl_;
    s.options.http.bodyLimit = std::min<std::size_t>(s.options.http.bodyLimit, kBodyLimit);
    s.http = std::make_unique<HttpSide>(s.options.http, [&s](const HttpSideRequest& r) { return s.handle(r); });
    s.http->setDelayFor([&s](const HttpSideRequest& r) { return s.arrived(path_of(r.target)); });
}

// Stops the network side while the state behind its callbacks is still alive.
ContentServer::~ContentServer() { stop(); }

int ContentServer::start(int port) {
    // The host is checked here, not in the constructor, so a refused address shows only as -1.
    if (!loopback_host(impl_->options.http.host)) return -1;
    return impl_->http->start(port);
}

void ContentServer::stop() {
    if (impl_) impl_->http->stop();
}

int ContentServer::port() const { return impl_->http->port(); }
std::string ContentServer::baseAddress() const {
    return "http://" + impl_->options.http.host + ":" + std::to_string(port()) + "/";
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
// From here on the route no longer follows the global status; 0 gives it normal answers, not the
// global value back.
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
// The code is not checked, so an invalid one is served too.
void ContentServer::setCode(ContentRoute page, const std::string& lingua, const std::string& code) {
    setBody(page, lingua, code);
}
void ContentServer::setBody(ContentRoute page, const std::string& lingua, const std::string& body) {
    // Other routes are ignored silently. For the shirt page lingua must be empty, because handle()
    // looks up only that key.
    if (!page_key(page)) return;
    std::lock_guard lock(impl_->mutex);
    impl_->bodies[std::string(page_key(page)) + "-" + lingua] = body;
}

// Expects the path without its query. Requests are counted on arrival, so delayed, dropped and
// failed ones are included; an unknown path gives 0.
int ContentServer::requests(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

int ContentServer::totalRequests() const {
    std::lock_guard lock(impl_->mutex);
    int n = impl_->uncounted;
    for (const auto& [p, c] : impl_->counts) n += c;
    return n;
}

// The code from the file, whatever setBody or setBadBody make the page answer.
std::string ContentServer::todaysCode(ContentRoute page, const std::string& lingua) const {
    return impl_->todaysCode(page, lingua);
}

// Skips arrived(), so these requests are neither counted nor delayed.
HttpSideReply ContentServer::handleRequest(const HttpSideRequest& request) { return impl_->handle(request); }

}  // namespace fortivo
