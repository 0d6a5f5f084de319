#pragma once
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "http.hpp"
#include "picture_check.hpp"

namespace fortivo {

// Http on the libcurl multi interface, driven by poll() on the app thread.
// Only https, and plain http to loopback; certificates verified; every request
// has a finite time-out; redirects are followed here so each hop meets the same rules.
// libcurl is loaded when the first request starts; without it every request fails at once
// (status CURLE_FAILED_INIT) and the log says why, once.
class CurlHttp : public Http {
public:
    using LogFn = std::function<void(const std::string&)>;

    // Loads libcurl now, on the calling thread; a request made meanwhile waits for it.
    static void preload();
    static constexpr int kRefused = -1;  // status of a request the runtime would not send
    static constexpr std::size_t kMaxBodyBytes = std::size_t{32} << 20;
    // A download into a file is a picture: past the picture byte budget, counted on the
    // bytes written, it stops and is discarded.
    static constexpr std::size_t kMaxFileBytes = kPictureMaxBytes;
    static constexpr int kMaxRedirects = 5;
    static constexpr int kDefaultTimeoutMs = 20000;
    static constexpr int kConnectTimeoutMs = 10000;

    explicit CurlHttp(LogFn log = nullptr);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void start(const HttpRequest& request) override;
    void poll(std::vector<AsyncReply>& out) override;
    void cancelAll() override;

    // Sleeps up to ms for network activity; false when nothing is in flight or queued.
    bool wait(int ms);
    // Whether the next poll has a reply to hand out (a transfer finished, or an answer made
    // without one); moves the transfers on, hands nothing out.
    bool replyWaiting();
    std::size_t inFlight() const { return transfers_.size() + committing_.size(); }

    struct Transfer;

private:
    bool ready();  // libcurl loaded and the multi handle made
    bool configure(Transfer& t);
    void finish(CURL* easy, int status, std::vector<AsyncReply>& out);
    bool redirect(Transfer& t, std::vector<AsyncReply>& out);
    void drop(CURL* easy);

    LogFn log_;
    bool reported_ = false;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<AsyncReply> ready_;  // answered without a transfer, delivered by the next poll
    // Downloads the save writer is putting in place; their replies wait for it.
    static constexpr int kCommitting = 0, kCommitted = 1, kCommitFailed = 2;
    struct Committing {
        AsyncReply reply;
        std::shared_ptr<std::atomic<int>> state;
    };
    std::deque<Committing> committing_;
};

}  // namespace fortivo
