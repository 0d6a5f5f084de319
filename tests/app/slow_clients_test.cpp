/*
 * Checks that each of three servers still answers a normal request while a crowd of half-finished
 * ones presses on it. Each test starts a server, and one shared function sets the crowd on its
 * port and times a request a second. The crowd runs on a thread of its own, which alone touches
 * the sockets until it is joined; the test thread reaches it only through two atomics.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "account/account_server.hpp"
#include "content/content_server.hpp"
#include "social/social_server.hpp"
#include "support/budgets.hpp"

namespace fortivo {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How long the honest client asks, once a second: FORTIVO_SLOW_CLIENT_SECONDS (30 for the full
// run by hand), 4 in the suite.
int seconds() {
    const char* s = std::getenv("FORTIVO_SLOW_CLIENT_SECONDS");
    // atoi gives 0 for text that is no number, so unset, "abc", "0" and "-3" all end at 4, while
    // "30" gives 30.
    return s && std::atoi(s) > 0 ? std::atoi(s) : 4;
}

// Slow clients: connections that send part of a head and never the rest, made again as soon
// as the server drops them. 1000 from 127.0.0.1 and 16 from each of 127.0.0.2 to 127.0.0.61.
class SlowCrowd {
public:
    explicit SlowCrowd(int port) : port_(port) {
        rlimit r{};
        getrlimit(RLIMIT_NOFILE, &r);
        // With the server in the same process, both ends of a connection take a descriptor: 1960
        // slow clients can need 3920. The soft limit goes up to 8192 or the hard limit, whichever
        // is less, and is never lowered.
        r.rlim_cur = std::max<rlim_t>(r.rlim_cur, std::min<rlim_t>(r.rlim_max, 8192));
        setrlimit(RLIMIT_NOFILE, &r);
        for (int i = 0; i < 1000; ++i) from_.push_back("127.0.0.1");
        for (int a = 2; a <= 61; ++a)
            for (int i = 0; i < 16; ++i) from_.push_back("127.0.0." + std::to_string(a));
        // Slot i of fds_ belongs to address i of from_, and -1 marks a slot without a connection.
        // Both must be filled before the thread starts, since run() reads them without a lock.
        fds_.assign(from_.size(), -1);
        thread_ = std::thread([this] { run(); });
    }
    ~SlowCrowd() {
        stop_ = true;
        // Joined before the sockets are closed, because run() may still be using or replacing
        // them.
        thread_.join();
        for (int fd : fds_)
            if (fd >= 0) close(fd);
    }
    // Counts every attempt to open, the first 1960 and the failed ones included.
    long reconnects() const { return reconnects_; }

private:
    // Starts a connection from the given local address without waiting for it; run() learns from
    // poll how it ended. Returns -1 on failure, with nothing left open.
    int open(const std::string& from) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in self{}, server{};
        self.sin_family = server.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &self.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        server.sin_port = htons(static_cast<std::uint16_t>(port_));
        if (fd < 0) return -1;
        if (bind(fd, reinterpret_cast<sockaddr*>(&self), sizeof self) != 0 ||
            (connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
            close(fd);
            return -1;
        }
        return fd;
    }
    void run() {
        // Stops inside a header's value, without the blank line that ends a head, so the request
        // stays incomplete.
        const std::string part = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        std::vector<bool> sent(fds_.size(), false);
        while (!stop_) {
            std::vector<pollfd> p;
            for (std::size_t i = 0; i < fds_.size(); ++i) {
                if (fds_[i] < 0) {
                    fds_[i] = open(from_[i]);
                    sent[i] = false;
                    ++reconnects_;
                }
                // An idle connected socket is nearly always writable, so POLLOUT is asked for only
                // until the part is sent; after that it would make poll return at once. A slot
                // still at -1 goes in too, which keeps the indexes aligned: poll skips negative
                // descriptors.
                p.push_back({fds_[i], static_cast<short>(sent[i] ? POLLIN : POLLOUT), 0});
            }
            // The 20 ms limit lets the loop notice stop_ and retry failed slots even when no
            // socket stirs.
            if (poll(p.data(), p.size(), 20) <= 0) continue;
            for (std::size_t i = 0; i < p.size(); ++i) {
                if (p[i].fd < 0 || p[i].revents == 0) continue;
                char buf[256];
                if (!sent[i] && (p[i].revents & POLLOUT) && !(p[i].revents & (POLLERR | POLLHUP))) {
                    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
                    // SIGPIPE that would end the test program.
                    sent[i] = ::send(p[i].fd, part.data(), part.size(), MSG_NOSIGNAL) > 0;
                    if (sent[i]) continue;
                }
                // A result of 0 means the server closed, a negative one an error; either way the
                // slot is freed and the next round opens it again. Bytes received are thrown away
                // and the connection is kept.
                if ((p[i].revents & (POLLIN | POLLERR | POLLHUP)) && recv(p[i].fd, buf, sizeof buf, 0) <= 0) {
                    close(p[i].fd);
                    fds_[i] = -1;
                } else if (p[i].revents & (POLLERR | POLLHUP)) {
                    close(p[i].fd);
                    fds_[i] = -1;
                }
            }
        }
    }
    int port_;
    std::vector<std::string> from_;
    std::vector<int> fds_;
    std::atomic<bool> stop_{false};
    std::atomic<long> reconnects_{0};
    std::thread thread_;
};

// While the crowd holds and retakes every connection it can, an honest request from
// 127.0.0.1 each second is answered, within two seconds on a loaded machine (the head
// deadline that frees a place is three).
void honest_answered_beside_a_slow_crowd(int port, const std::string& path) {
    // Destroyed on every return, the early one from ASSERT_TRUE included, so the crowd is gone
    // before the caller stops the server.
    SlowCrowd crowd(port);
    std::this_thread::sleep_for(milliseconds(500));  // the crowd in place
    double worst = 0;
    for (int s = 0; s < seconds(); ++s) {
        const auto t0 = steady_clock::now();
        // A new client each time, so that every request has to win a fresh connection against the
        // crowd.
        httplib::Client cli("127.0.0.1", port);
        // A sanitizer build answers several times slower: there the reply's time is only printed.
        cli.set_connection_timeout(test::kBudgetsChecked ? 3 : 5, 0);
        cli.set_read_timeout(test::kBudgetsChecked ? 3 : 5, 0);
        auto res = cli.Get(path);
        const double ms = std::chrono::duration<double, std::milli>(steady_clock::now() - t0).count();
        worst = std::max(worst, ms);
        ASSERT_TRUE(res) << "second " << s;
        // Any other status, 404 included, counts as an answer.
        EXPECT_NE(res->status, 503) << "second " << s;
        if (test::kBudgetsChecked) { EXPECT_LT(ms, 2000) << "second " << s; }
        // Paced from the request's start: after a 300 ms answer it sleeps 700 ms, after one slower
        // than a second not at all.
        std::this_thread::sleep_until(t0 + milliseconds(1000));
    }
    std::printf("honest requests beside %s: %d, slowest %.1f ms, slow connections made %ld\n", path.c_str(),
                seconds(), worst, crowd.reconnects());
}

TEST(SlowClients, TheAccountServerAnswersAnHonestClientBesideTwoThousandSlowOnes) {
    AccountServerOptions o;
    o.database = ":memory:";
    o.password = "pw";
    AccountServer server(o);
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    honest_answered_beside_a_slow_crowd(port, "/DATI.php");
    server.stop();
}

TEST(SlowClients, TheContentServerAnswersAnHonestClientBesideTwoThousandSlowOnes) {
    ContentServer server{ContentServerOptions{}};
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    honest_answered_beside_a_slow_crowd(port, "/DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php?LINGUA=EN");
    server.stop();
}

TEST(SlowClients, TheSocialServerAnswersAnHonestClientBesideTwoThousandSlowOnes) {
    SocialServerOptions o;
    o.database = ":memory:";
    SocialServer server(o);
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    honest_answered_beside_a_slow_crowd(port, "/public/10001/picture");
    server.stop();
}

}  // namespace
}  // namespace fortivo
