/*
 * Runs an HTTP/1.1 server on Boost.Asio and Beast with a small pool of worker threads. The
 * acceptor takes one socket at a time and gives it a session with its own strand; the session
 * reads the head, then the body, waits out a test delay, calls the handler and writes the reply,
 * then reads the next head or closes. Pending operations hold the session alive, and its
 * destructor gives back its place in the connection counts. Those counts and the list of sessions
 * waiting for a head are shared between strands and guarded by connMutex.
 */
#include "http_side.hpp"

#include <utility>  // before the network headers, which use std::exchange without it

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fortivo {

namespace {
namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

// Used by the live sessions and by http_side_parse, so that both refuse the same heads.
constexpr std::size_t kHeadLimit = 16 * 1024;
}  // namespace

// Declared ahead because Impl keeps weak pointers to sessions, while the session's inline methods
// need Impl complete.
class HttpSideSession;

namespace {
HttpSideRequest to_request(const http::request<http::string_body>& req, const std::string& address) {
    HttpSideRequest in;
    in.method = std::string(req.method_string());
    in.target = std::string(req.target());
    for (const auto& f : req) {
        std::string name(f.name_string());
        // Beast keeps the client's spelling, and the map's lookup is case-sensitive:
        // "X-Fortivo-Token" must become "x-fortivo-token" to be found. The unsigned char parameter
        // keeps tolower defined for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Assignment, not insertion: of a header sent twice, the later value stays.
        in.headers[name] = std::string(f.value());
    }
    in.body = req.body();
    in.remote = address;
    return in;
}
}  // namespace

std::optional<HttpSideRequest> http_side_parse(std::string_view raw, const HttpSideOptions& options) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(kHeadLimit);
    parser.body_limit(options.bodyLimit);
    // Without this a put stops after the head, even with the body already in the buffer.
    parser.eager(true);
    beast::error_code ec;
    std::size_t used = 0;
    // put may take fewer bytes than it is given, so the rest is offered again. The loop ends once
    // the request is complete, and bytes after it are ignored.
    while (used < raw.size() && !parser.is_done()) {
        const std::size_t n = parser.put(net::buffer(raw.data() + used, raw.size() - used), ec);
        // An unfinished head is not yet an error here; put_eof below turns it into one, as no more
        // bytes will come.
        if (ec == http::error::need_more) break;
        if (ec || n == 0) return std::nullopt;
        used += n;
    }
    if (!parser.is_done()) {
        parser.put_eof(ec);
        if (ec || !parser.is_done()) return std::nullopt;
    }
    return to_request(parser.get(), "127.0.0.1");
}

struct HttpSide::Impl {
    HttpSideOptions options;
    Handler handler;
    DelayFor delayFor;
    // Atomic because setDelayMs may change it while workers read it. delayFor has no such
    // protection and so must be set before start.
    std::atomic<int> delayMs{0};

    std::mutex connMutex;
    std::map<std::string, int> perAddress;
    int connections = 0;
    // The connections waiting for a head, in the order they began to wait.
    struct Waiting {
        // Weak, so that being listed does not keep a finished session alive.
        std::weak_ptr<HttpSideSession> session;
        std::string address;
    };
    // Tickets only grow, so the first entry has waited longest. A kept-alive connection gets a new
    // ticket for its next head and so goes to the back.
    std::map<std::uint64_t, Waiting> waiting;
    std::uint64_t nextWait = 1;

    std::unique_ptr<net::io_context> io;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<net::steady_timer> acceptRetry;
    std::vector<std::thread> workers;
    int port = -1;

    void accept();
    bool admitConnection(const std::string& address);
    void connectionEnded(const std::string& address);
    std::uint64_t waitForHead(const std::shared_ptr<HttpSideSession>& s, const std::string& address);
    void headArrived(std::uint64_t ticket);
};

// One connection. Its handlers run on the socket's strand and do not overlap, so the members need
// no lock. It lives as long as a pending read, write or timer holds a shared pointer to it.
class HttpSideSession : public std::enable_shared_from_this<HttpSideSession> {
public:
    HttpSideSession(HttpSide::Impl& server, tcp::socket socket, std::string address)
        : server_(server), stream_(std::move(socket)), address_(std::move(address)),
          delay_(stream_.get_executor()) {}
    // Undoes the count made in admitConnection, for refused sessions too. It also runs when stop
    // destroys the io_context with handlers still queued, so Impl's mutex and maps must still
    // exist then.
    ~HttpSideSession() {
        server_.headArrived(waitTicket_);
        server_.connectionEnded(address_);
    }

    void start() { readHead(); }

    // From any thread: ends the connection on its own strand.
    void drop() {
        // The caller is on the acceptor's strand, so closing the socket directly could run beside
        // one of this session's own handlers.
        net::post(stream_.get_executor(), [self = shared_from_this()] { self->close(); });
    }

    void refuse() {
        const std::string& text = server_.options.busyText;
        // raw_ is a member because async_write only refers to the bytes, which must outlive this
        // call.
        raw_ = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
        writeRawThenClose();
    }

private:
    std::chrono::milliseconds deadline() const {
        return std::chrono::milliseconds(server_.options.requestDeadlineMs);
    }

    void readHead() {
        // A Beast parser serves one message, so each request gets a new one. buffer_ is kept: it
        // may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(kHeadLimit);
        parser_->body_limit(server_.options.bodyLimit);
        started_ = std::chrono::steady_clock::now();
        // The smaller of the two limits, so the head alone cannot outlast the whole request's
        // deadline. It also ends a kept-alive connection that stays idle.
        stream_.expires_after(std::chrono::milliseconds(
            std::min(server_.options.headDeadlineMs, server_.options.requestDeadlineMs)));
        waitTicket_ = server_.waitForHead(shared_from_this(), address_);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    self->onHead(ec);
                                });
    }

    void onHead(beast::error_code ec) {
        // Leaves the waiting list at once, so a session busy with a body or a reply is not picked
        // to make room. The zero tells the destructor that there is no ticket left to remove.
        server_.headArrived(std::exchange(waitTicket_, 0));
        if (ec) return failed(ec);
        // The body at the byte-rate floor, within what is left of the request deadline.
        const auto length = parser_->content_length().value_or(0);
        // One second plus the body's time at the lowest rate: at the default 16384 bytes a second,
        // 32768 bytes get 1000 + 2000 = 3000 ms. A chunked body states no length, counts as 0 and
        // gets 1000 ms. The max keeps a rate of 0 from dividing by zero.
        const auto floorMs = std::chrono::milliseconds(
            1000 + length * 1000 / std::max<std::size_t>(1, server_.options.minBytesPerSecond));
        const auto left = deadline() - std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - started_);
        // left can be zero or negative when the head used up the time, hence the floor of 1 ms.
        stream_.expires_after(std::max(std::chrono::milliseconds(1), std::min(left, floorMs)));
        // Such a client holds its body back until it is told to go on, so the interim answer must
        // be written before the body is read.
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
        // After a timeout or a lost connection there is nobody to answer, so these just close.
        // Other errors get a 413 or 400, and then the connection ends, because where the next
        // request would start is not known.
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == net::error::operation_aborted || ec == net::error::connection_reset ||
            ec == net::error::eof)
            return close();
        const bool tooLarge = ec == http::error::body_limit || ec == http::error::header_limit ||
                              ec == http::error::buffer_overflow;
        HttpSideReply r;
        r.status = tooLarge ? 413 : 400;
        r.text = tooLarge ? server_.options.tooLargeText : server_.options.badRequestText;
        write(r, false);
    }

    void onRequest() {
        in_ = to_request(parser_->get(), address_);
        const int ms = server_.delayFor ? server_.delayFor(in_) : server_.delayMs.load();
        if (ms <= 0) return respond();
        // The read deadline may be shorter than the test wait, so it is switched off; write sets a
        // new one.
        stream_.expires_never();
        delay_.expires_after(std::chrono::milliseconds(ms));
        delay_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->close();
            self->respond();
        });
    }

    void respond() {
        // Runs on a worker thread, so a handler that blocks holds up that thread. Handlers of
        // different connections can run at the same time and must guard what they share.
        const HttpSideReply r = server_.handler(in_);
        if (r.drop) {
            // Announces 64 bytes and sends none, so the client sees the transfer break when the
            // connection closes.
            raw_ = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 64\r\n\r\n";
            return writeRawThenClose();
        }
        write(r, parser_->get().keep_alive());
    }

    void write(const HttpSideReply& r, bool keepAlive) {
        // Shared because the write goes on after this method returns; the completion handler's
        // copy keeps the response alive until then. 11 is Beast's form of HTTP/1.1.
        auto res = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(r.status), 11);
        res->set(http::field::content_type, r.contentType);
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

    HttpSide::Impl& server_;
    beast::tcp_stream stream_;
    std::string address_;
    net::steady_timer delay_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpSideRequest in_;
    std::string raw_;
    std::chrono::steady_clock::time_point started_;
    std::uint64_t waitTicket_ = 0;
};

// Over a cap, the connection of that address (or, for the total, of any) that has waited
// longest for its head makes room; the count falls when it has gone. The server's own address
// is every local client's, the app's included: it has no cap of its own, only the total, whose
// many places give a quick client the time to send its head before it is the oldest.
bool HttpSide::Impl::admitConnection(const std::string& address) {
    // Declared outside the locked block on purpose: if this becomes the last pointer to the
    // session, the destructor runs here and takes connMutex itself, which would deadlock under the
    // lock.
    std::shared_ptr<HttpSideSession> victim;
    {
        std::lock_guard lock(connMutex);
        // The newcomer is counted before the check, even if it is then refused, since its
        // session's destructor takes the count off again. With a cap of 16, the seventeenth
        // connection of an address makes here 17 and is over.
        ++connections;
        const int here = ++perAddress[address];
        const bool addressFull = address != options.host && here > options.maxConnectionsPerAddress;
        if (!addressFull && connections <= options.maxConnections) return true;
        for (auto it = waiting.begin(); it != waiting.end() && !victim;) {
            // A full address gives up one of its own waiting connections; when only the total is
            // full, the oldest of whichever address goes.
            if (!addressFull || it->second.address == address) victim = it->second.session.lock();
            // Also clears entries whose session is already being destroyed but has not yet removed
            // its ticket.
            it = victim || it->second.session.expired() ? waiting.erase(it) : std::next(it);
        }
    }
    if (!victim) return false;
    victim->drop();
    return true;
}

std::uint64_t HttpSide::Impl::waitForHead(const std::shared_ptr<HttpSideSession>& s, const std::string& address) {
    std::lock_guard lock(connMutex);
    const std::uint64_t ticket = nextWait++;
    waiting[ticket] = {s, address};
    return ticket;
}

void HttpSide::Impl::headArrived(std::uint64_t ticket) {
    if (ticket == 0) return;
    std::lock_guard lock(connMutex);
    // The ticket may be gone already, if admitConnection took this session as its victim; erasing
    // a missing key does nothing.
    waiting.erase(ticket);
}

void HttpSide::Impl::connectionEnded(const std::string& address) {
    std::lock_guard lock(connMutex);
    --connections;
    // The entry goes with the address's last connection, so the map does not grow with the
    // addresses seen.
    if (--perAddress[address] <= 0) perAddress.erase(address);
}

void HttpSide::Impl::accept() {
    // The new socket gets its own strand, so connections run in parallel on the workers while the
    // handlers of one stay in order.
    acceptor->async_accept(net::make_strand(*io), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted || !acceptor->is_open()) return;
        if (ec) {
            // A failure such as running out of file descriptors can last, and retrying at once
            // would keep a worker spinning.
            acceptRetry->expires_after(std::chrono::milliseconds(50));
            acceptRetry->async_wait([this](beast::error_code e) {
                if (!e) accept();
            });
            return;
        }
        beast::error_code addrError;
        // Fails when the client has already gone; such connections are counted together under "?".
        const auto remote = socket.remote_endpoint(addrError);
        const std::string address = addrError ? std::string("?") : remote.address().to_string();
        const bool admitted = admitConnection(address);
        auto session = std::make_shared<HttpSideSession>(*this, std::move(socket), address);
        if (admitted) session->start();
        else session->refuse();
        accept();
    });
}

HttpSide::HttpSide(HttpSideOptions options, Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->handler = std::move(handler);
}

HttpSide::~HttpSide() { stop(); }

int HttpSide::start(int port) {
    Impl& s = *impl_;
    if (s.port >= 0) return s.port;
    const int workers = std::max(1, s.options.workers);
    s.io = std::make_unique<net::io_context>(workers);
    s.acceptor = std::make_unique<tcp::acceptor>(net::make_strand(*s.io));
    s.acceptRetry = std::make_unique<net::steady_timer>(s.acceptor->get_executor());
    beast::error_code ec;
    const auto address = net::ip::make_address(s.options.host, ec);
    if (!ec) s.acceptor->open(address.is_v6() ? tcp::v6() : tcp::v4(), ec);
    if (!ec) s.acceptor->set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) s.acceptor->bind(tcp::endpoint(address, static_cast<unsigned short>(port)), ec);
    if (!ec) s.acceptor->listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        // Frees what was built so far. No worker thread exists yet, and a later start begins
        // afresh.
        stop();
        return -1;
    }
    s.port = s.acceptor->local_endpoint().port();
    // Must come before the workers: run() returns at once when there is nothing to wait for, and
    // the threads would end.
    s.accept();
    for (int i = 0; i < workers; ++i) s.workers.emplace_back([&s] { s.io->run(); });
    return s.port;
}

void HttpSide::stop() {
    if (!impl_) return;
    Impl& s = *impl_;
    // Makes run() return without waiting for pending handlers. The joins must follow before
    // anything is destroyed, and for their sake stop must not be called from a handler: a thread
    // cannot join itself.
    if (s.io) s.io->stop();
    for (auto& t : s.workers) t.join();
    s.workers.clear();
    // The timer and the acceptor refer to the io_context, so they go first. Destroying the
    // io_context then drops the queued handlers and with them the remaining sessions.
    s.acceptRetry.reset();
    s.acceptor.reset();
    s.io.reset();
    s.port = -1;
}

int HttpSide::port() const { return impl_->port; }
void HttpSide::setDelayMs(int ms) { impl_->delayMs = ms; }
void HttpSide::setDelayFor(DelayFor delayFor) { impl_->delayFor = std::move(delayFor); }

}  // namespace fortivo
