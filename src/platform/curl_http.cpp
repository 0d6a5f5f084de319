/*
 * Runs HTTP requests on one libcurl multi handle and hands their replies back through poll. start
 * checks the URL, sets up an easy handle and files a Transfer under it; poll drives the transfers,
 * and one that ends is either restarted at its next hop by redirect or closed by finish. A reply
 * body gathers in memory, while a download goes to a temporary file that a save writer job renames
 * into place, its reply waiting in committing_ meanwhile. Requests turned down in start leave
 * their reply in ready_ for the next poll.
 */
#include "curl_http.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "ini_file.hpp"
#include "save_writer.hpp"
#include "shared_library.hpp"

namespace fortivo {

using SteadyClock = std::chrono::steady_clock;

// State of one request, owned by transfers_ under its easy handle. libcurl holds a raw pointer to
// it for on_write, so it must keep one address while the handle lives; the unique_ptr ensures
// that.
struct CurlHttp::Transfer {
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;  // the current hop
    bool post = false;
    std::string body;
    int fd = -1;  // temporary file of a download
    std::string tempPath;
    // Bytes of the current hop, never above kMaxFileBytes, which keeps the subtraction in on_write
    // from wrapping.
    std::size_t written = 0;
    int redirects = 0;
    SteadyClock::time_point deadline;
};

namespace {

// libcurl's functions the runtime calls, by member name and the library's own.
#define FORTIVO_CURL_FUNCTIONS(X)                                                              \
    X(global_init, curl_global_init) X(url, curl_url) X(url_set, curl_url_set)                 \
    X(url_get, curl_url_get) X(url_cleanup, curl_url_cleanup) X(free, curl_free)               \
    X(multi_init, curl_multi_init) X(multi_cleanup, curl_multi_cleanup)                        \
    X(multi_add_handle, curl_multi_add_handle) X(multi_remove_handle, curl_multi_remove_handle) \
    X(multi_perform, curl_multi_perform) X(multi_info_read, curl_multi_info_read)              \
    X(multi_poll, curl_multi_poll) X(easy_init, curl_easy_init) X(easy_cleanup, curl_easy_cleanup) \
    X(easy_setopt, curl_easy_setopt) X(easy_getinfo, curl_easy_getinfo)                        \
    X(slist_append, curl_slist_append) X(slist_free_all, curl_slist_free_all)

// libcurl, loaded when the first request starts: a run that sends none (an offline start,
// most tests) never loads it, nor the TLS, directory and compression libraries it brings.
struct Curl {
// The pointer types come from curl's own header, so calls through the table are type-checked like
// direct ones.
#define FORTIVO_CURL_POINTER(member, function) decltype(&::function) member = nullptr;
    FORTIVO_CURL_FUNCTIONS(FORTIVO_CURL_POINTER)
#undef FORTIVO_CURL_POINTER
    std::string error;  // empty once loaded and initialised
};

// The first call loads and initialises the library and later ones return the same table, since a
// local static is initialised once even when threads race. The pointers may be used only when
// error is empty, which ready() checks before a request goes further.
const Curl& curl() {
    static const Curl loaded = [] {
        static SharedLibrary library("libcurl.so.4");
        Curl c;
#define FORTIVO_CURL_BIND(member, function) library.bind(c.member, #function);
        FORTIVO_CURL_FUNCTIONS(FORTIVO_CURL_BIND)
#undef FORTIVO_CURL_BIND
        if (!library.ok()) c.error = library.error();
        else if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) c.error = "libcurl did not initialise";
        return c;
    }();
    return loaded;
}

// curl_url_get allocates the string, so it is copied and then given back through curl_free. A part
// that is absent comes back empty.
std::string url_part(CURLU* u, CURLUPart part) {
    char* value = nullptr;
    if (curl().url_get(u, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string out(value);
    curl().free(value);
    return out;
}

// The URL as curl will read it, or nothing when policy forbids it: https anywhere,
// plain http only to loopback, by our reading and by curl's alike.
std::optional<std::string> permitted_url(const std::string& url) {
    CURLU* u = curl().url();
    if (u == nullptr) return std::nullopt;
    std::optional<std::string> out;
    if (curl().url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        std::string scheme = url_part(u, CURLUPART_SCHEME);
        std::string host = url_part(u, CURLUPART_HOST);
        // The http case tests the URL as given and then the host curl extracted from it. If one
        // reading finds loopback and the other a different host, the request is refused.
        bool ok = scheme == "https" ||
                  (scheme == "http" && is_loopback_url(url) &&
                   is_loopback_url("http://" + host + "/"));
        if (ok) {
            // The transfer uses curl's own normalised text, so what gets fetched is what was
            // checked.
            std::string normal = url_part(u, CURLUPART_URL);
            if (!normal.empty()) out = normal;
        }
    }
    curl().url_cleanup(u);
    return out;
}

// Returning anything other than n makes libcurl end the transfer with a write error; that is how
// both size caps and disk failures stop it.
std::size_t on_write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttp::Transfer*>(user);
    std::size_t n = size * count;
    if (t->fd >= 0) {
        // Comparing with the room left avoids a sum that could overflow.
        if (n > CurlHttp::kMaxFileBytes - t->written) return 0;
        t->written += n;
        std::size_t done = 0;
        while (done < n) {
            // write may take only part of the data, so the loop goes on from where it stopped, and
            // a signal merely repeats the call.
            ssize_t w = ::write(t->fd, data + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return 0;
            done += static_cast<std::size_t>(w);
        }
        return n;
    }
    if (t->body.size() + n > CurlHttp::kMaxBodyBytes) return 0;
    t->body.append(data, n);
    return n;
}

void sync_folder(const std::filesystem::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    save_fsync(dfd);
    ::close(dfd);
}

// Puts the downloaded bytes in place, on the save writer; false leaves the target as it was.
bool commit_download(int fd, const std::string& tempPath, const std::string& target) {
    // The bytes are synced before the rename, so that a crash does not leave the target's name on
    // a half-written file.
    bool ok = save_fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when the sync
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
    } else {
        std::filesystem::path folder = std::filesystem::path(target).parent_path();
        // Syncing the folder makes the rename itself last; its result does not change the answer,
        // as the file is already in place.
        sync_folder(folder.empty() ? std::filesystem::path(".") : folder);
    }
    return ok;
}

// Clearing both fields makes a second call do nothing, which drop relies on after finish has
// discarded or handed over the file.
void discard_download(CurlHttp::Transfer& t) {
    if (t.fd >= 0) ::close(t.fd);
    t.fd = -1;
    if (!t.tempPath.empty()) ::unlink(t.tempPath.c_str());
    t.tempPath.clear();
}

bool open_download(CurlHttp::Transfer& t) {
    std::filesystem::path name;
    const int fd = temp_file_open(t.request.toFile, name);
    if (fd < 0) return false;
    t.fd = fd;
    t.tempPath = name.string();
    return true;
}

bool is_redirect(long code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

}  // namespace

// Pays for the one-time load ahead of the first request.
void CurlHttp::preload() { (void)curl(); }

CurlHttp::CurlHttp(LogFn log) : log_(std::move(log)) {}

CurlHttp::~CurlHttp() {
    cancelAll();
    // A null multi_ means no request got as far as libcurl, so the library is not loaded just to
    // shut down.
    if (multi_ != nullptr) curl().multi_cleanup(multi_);
}

bool CurlHttp::ready() {
    if (multi_ != nullptr) return true;
    // A failed load is logged once, though each later request is still refused.
    if (const std::string& why = curl().error; !why.empty()) {
        if (!reported_ && log_) log_("HTTP >>> NO LIBRARY >>> " + why);
        reported_ = true;
        return false;
    }
    multi_ = curl().multi_init();
    return multi_ != nullptr;
}

// Gives the coming hop only the time left until the deadline, so redirects share one allowance: of
// 10 s, a first hop of 4 s leaves 6 s. Zero must not reach curl, which reads it as no limit.
bool CurlHttp::configure(Transfer& t) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    long timeout = static_cast<long>(left.count());
    CURL* e = t.easy;
    curl().easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
    curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, long{kConnectTimeoutMs}));
    return true;
}

void CurlHttp::start(const HttpRequest& request) {
    // A refusal is queued like other replies, so the caller hears of it from poll and not from
    // inside start.
    auto refuse = [&](int status) {
        AsyncReply reply;
        reply.kind = AsyncReply::Kind::Http;
        reply.id = request.id;
        reply.status = status;
        ready_.push_back(std::move(reply));
    };
    if (!ready()) return refuse(CURLE_FAILED_INIT);
    std::optional<std::string> url = permitted_url(request.url);
    if (!url) return refuse(kRefused);

    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->url = *url;
    t->post = request.method == HttpRequest::Method::Post;
    int timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : kDefaultTimeoutMs;
    t->deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    if (request.method == HttpRequest::Method::GetToFile && !open_download(*t))
        return refuse(CURLE_WRITE_ERROR);

    t->easy = curl().easy_init();
    if (t->easy == nullptr) {
        discard_download(*t);
        return refuse(CURLE_FAILED_INIT);
    }
    CURL* e = t->easy;
    curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl must not follow redirects by itself: redirect() puts each new address through
    // permitted_url first.
    curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Loopback requests go direct even when the environment names a proxy.
    curl().easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    // Replies in memory may come compressed (their size is capped after inflating); a
    // download into a file is taken as sent, so its cap counts what reaches the disk.
    if (request.method != HttpRequest::Method::GetToFile) curl().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, on_write);
    curl().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // This stops a reply whose announced size is too large before its body arrives; on_write
    // covers sizes that were not announced.
    curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.method == HttpRequest::Method::GetToFile
                                                 ? kMaxFileBytes
                                                 : kMaxBodyBytes));
    for (const std::string& h : request.headers) t->headers = curl().slist_append(t->headers, h.c_str());
    if (t->post) {
        t->headers = curl().slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
        // An empty Expect header keeps curl from asking for a 100-continue and waiting for it
        // before sending the body.
        t->headers = curl().slist_append(t->headers, "Expect:");
        // The size has to be set before the copy, or curl would measure the body as a C string and
        // cut it at the first zero byte.
        curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl().easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    if (request.method == HttpRequest::Method::Delete)
        curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
    if (t->headers) curl().easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    configure(*t);
    // The transfer is not in transfers_ yet, so drop cannot find it and its resources are released
    // by hand.
    if (curl().multi_add_handle(multi_, e) != CURLM_OK) {
        discard_download(*t);
        curl().easy_cleanup(e);
        curl().slist_free_all(t->headers);
        return refuse(CURLE_FAILED_INIT);
    }
    transfers_.emplace(e, std::move(t));
}

// Restarts the transfer at the Location of a 3xx; false when there is none to follow.
bool CurlHttp::redirect(Transfer& t, std::vector<AsyncReply>& out) {
    long code = 0;
    curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    char* location = nullptr;
    curl().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!is_redirect(code) || location == nullptr) return false;
    // Copied because the string belongs to the easy handle, which is about to be given a new URL.
    std::string next(location);

    CURL* e = t.easy;
    std::optional<std::string> url = permitted_url(next);
    int failure = 0;
    if (++t.redirects > kMaxRedirects) failure = CURLE_TOO_MANY_REDIRECTS;
    else if (!url) failure = kRefused;
    if (failure == 0) {
        // A finished handle runs again only after being taken off the multi handle and added back.
        curl().multi_remove_handle(multi_, e);
        t.url = *url;
        t.body.clear();
        t.written = 0;
        // What the redirect reply wrote is cut off and the file rewound, so that the target gets
        // the last hop's bytes alone.
        if (t.fd >= 0 && (::ftruncate(t.fd, 0) != 0 || ::lseek(t.fd, 0, SEEK_SET) != 0))
            failure = CURLE_WRITE_ERROR;
        else if (!configure(t))
            failure = CURLE_OPERATION_TIMEDOUT;
    }
    // After 301, 302 or 303 a POST goes on as a GET without its body and headers; 307 and 308
    // repeat it unchanged. The header list itself stays in t.headers until drop frees it.
    if (failure == 0 && t.post && code != 307 && code != 308) {
        t.post = false;
        curl().easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl().easy_setopt(e, CURLOPT_HTTPHEADER, nullptr);
    }
    if (failure == 0 && curl().multi_add_handle(multi_, e) != CURLM_OK) failure = CURLE_FAILED_INIT;
    // finish destroys the Transfer, so t must not be used afterwards; true tells poll that the
    // message has been dealt with.
    if (failure != 0) finish(e, failure, out);
    return true;
}

void CurlHttp::finish(CURL* easy, int status, std::vector<AsyncReply>& out) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    Transfer& t = *it->second;
    AsyncReply reply;
    reply.kind = AsyncReply::Kind::Http;
    reply.id = t.request.id;
    // status is the transfer's result and httpCode the server's answer: a 404 page received whole
    // has status 0 and httpCode 404.
    reply.status = status;
    long code = 0;
    curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    reply.httpCode = static_cast<int>(code);
    if (t.request.method == HttpRequest::Method::GetToFile) {
        reply.body = t.request.toFile;
        if (status == 0) {
            // The reply waits until the writer has put the file in place.
            auto state = std::make_shared<std::atomic<int>>(kCommitting);
            // The exchange hands the descriptor and the temporary file to the job, so the drop
            // below neither closes nor deletes them. The job shares ownership of state, which lets
            // it finish even if this object is gone.
            save_writer_post([state, fd = std::exchange(t.fd, -1),
                              temp = std::exchange(t.tempPath, std::string()), target = t.request.toFile] {
                state->store(commit_download(fd, temp, target) ? kCommitted : kCommitFailed);
            });
            committing_.push_back({std::move(reply), std::move(state)});
            drop(easy);
            return;
        }
        discard_download(t);
    } else {
        reply.body = std::move(t.body);
    }
    out.push_back(std::move(reply));
    drop(easy);
}

void CurlHttp::drop(CURL* easy) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    // Deletes the temporary file of a download that was cut short; one already handed to the
    // writer has left nothing here to delete.
    discard_download(*it->second);
    curl().multi_remove_handle(multi_, easy);
    curl().easy_cleanup(easy);
    // The list is freed after the easy handle that refers to it.
    curl().slist_free_all(it->second->headers);
    transfers_.erase(it);
}

void CurlHttp::poll(std::vector<AsyncReply>& out) {
    // Refusals are delivered even if libcurl never loaded, as nothing above the transfers_ check
    // touches it.
    for (auto& reply : ready_) out.push_back(std::move(reply));
    ready_.clear();
    // Downloads in place, in the order they finished.
    while (!committing_.empty() && committing_.front().state->load() != kCommitting) {
        Committing& c = committing_.front();
        if (c.state->load() == kCommitFailed) c.reply.status = CURLE_WRITE_ERROR;
        out.push_back(std::move(c.reply));
        committing_.pop_front();
    }
    if (transfers_.empty()) return;

    int running = 0;
    curl().multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* msg = curl().multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out first, because msg is no longer valid once the handle
        // leaves the multi handle.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) continue;
        // Only a transfer that completed can be redirected; an error goes straight to finish.
        if (result == CURLE_OK && redirect(*it->second, out)) continue;
        finish(easy, static_cast<int>(result), out);
    }
}

void CurlHttp::cancelAll() {
    while (!transfers_.empty()) drop(transfers_.begin()->first);
    ready_.clear();
    // Forgets the replies only: a commit already posted still runs and may put its file in place.
    committing_.clear();
}

// False means that nothing is under way or queued. With only commits pending there is no socket to
// wait on, so it sleeps 1 ms at most and lets the caller poll again.
bool CurlHttp::wait(int ms) {
    if (transfers_.empty() && !committing_.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 1)));
        return true;
    }
    if (transfers_.empty()) return !ready_.empty();
    curl().multi_poll(multi_, nullptr, 0, ms, nullptr);
    return true;
}

bool CurlHttp::replyWaiting() {
    if (!ready_.empty()) return true;
    if (!committing_.empty() && committing_.front().state->load() != kCommitting) return true;
    if (transfers_.empty()) return false;
    int running = 0;
    curl().multi_perform(multi_, &running);
    // Fewer running than held means one has ended: 2 of 3, say. Its message stays queued for poll.
    // An ended redirect hop counts too, so true does not promise a reply.
    return static_cast<std::size_t>(running) < transfers_.size();
}

}  // namespace fortivo
