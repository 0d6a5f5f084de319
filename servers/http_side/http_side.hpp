#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fortivo {

// The network side of a local server: asynchronous, served by a few threads, so that a slow
// client holds up nobody else. A request's head must arrive within the head deadline, and the
// whole request within the request deadline at no less than the byte-rate floor; the
// connections of one client address (other than the server's own, which every local client
// has) and of all clients are capped. When a cap is reached, the
// connection waiting longest for a head (a slow client, or an idle one between requests) is
// dropped to make room for the newcomer; only when none waits is the newcomer refused.
struct HttpSideOptions {
    std::string host = "127.0.0.1";
    int headDeadlineMs = 3000;
    int requestDeadlineMs = 10000;
    std::size_t minBytesPerSecond = 16 * 1024;
    int maxConnectionsPerAddress = 16;
    int maxConnections = 768;
    int workers = 4;  // threads that run the handler
    std::size_t bodyLimit = std::size_t{1} << 20;
    // What a refused, malformed or oversized request is told.
    std::string busyText = "TOO MANY CONNECTIONS";
    std::string badRequestText = "BAD REQUEST";
    std::string tooLargeText = "TOO LARGE";
};

struct HttpSideRequest {
    std::string method;  // "GET", "POST", ...
    std::string target;  // path and query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string remote;  // the client's address
};

struct HttpSideReply {
    int status = 200;
    std::string text;
    std::string contentType = "text/plain";
    bool drop = false;  // promise a body and close: the client sees a broken transfer
};

// A whole request as the network side reads it (its head and body limits, header names in
// lower case); nothing when the bytes are not one. For fuzzing the parsing and the handlers.
std::optional<HttpSideRequest> http_side_parse(std::string_view raw, const HttpSideOptions& options);

class HttpSide {
public:
    using Handler = std::function<HttpSideReply(const HttpSideRequest&)>;

    HttpSide(HttpSideOptions options, Handler handler);
    ~HttpSide();
    HttpSide(const HttpSide&) = delete;
    HttpSide& operator=(const HttpSide&) = delete;

    // Listens on port (0: a free one); returns the port, or -1.
    int start(int port);
    // Stops listening; requests still waiting end without an answer.
    void stop();
    int port() const;
    // A test wait before each request is handled, on a timer, not on a worker.
    void setDelayMs(int ms);
    // Asked once as each request arrives whole, for its wait in place of setDelayMs's;
    // set before start.
    using DelayFor = std::function<int(const HttpSideRequest&)>;
    void setDelayFor(DelayFor delayFor);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fortivo
