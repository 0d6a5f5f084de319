#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/curl_http.hpp"
#include "platform/fake/fake_http.hpp"
#include "platform/ini_file.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

TEST(FormEncode, EncodesEachByteAndRoundTrips) {
    struct Case { const char* value; const char* encoded; };
    const Case kCases[] = {
        {"a b", "a+b"},
        {"&=+/:", "%26%3D%2B%2F%3A"},
        {"\xC3\xA9", "%C3%A9"},
        {"*-._", "*-._"},
        {"AZaz09", "AZaz09"},
        {"~%?#", "%7E%25%3F%23"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(form_encode_value(c.value), c.encoded);
        FormFields fields{{c.value, c.value}};
        EXPECT_EQ(form_decode(form_encode(fields)), fields);
    }
    EXPECT_EQ(form_encode({{"a b", "1&2"}, {"k", ""}}), "a+b=1%262&k=");
}

TEST(FormDecode, ToleratesMalformedInput) {
    EXPECT_EQ(form_decode("a=%zz&&b&c=%4"),
              (FormFields{{"a", "%zz"}, {"b", ""}, {"c", "%4"}}));
}

TEST(LoopbackUrl, AcceptsOnlyPlainLoopbackHosts) {
    struct Case { const char* url; bool loopback; };
    const Case kCases[] = {
        {"http://localhost/", true},
        {"http://LOCALHOST:8080/x", true},
        {"http://127.0.0.1:1234/path?q=1", true},
        {"http://127.255.1.2", true},
        {"https://[::1]:443/", true},
        {"http://[::1]", true},
        {"http://localhost#@evil.com/", true},
        {"http://127.0.0.1@evil.com/", false},
        {"http://evil.com@127.0.0.1/", false},
        {"http://127.0.0.1:80\\@evil.com/", false},
        {"http://evil.com#@127.0.0.1/", false},
        {"http://evil.com?@127.0.0.1/", false},
        {"http://127.0.0.1.evil.com/", false},
        {"http://localhost.evil.com/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.256/", false},
        {"http://0177.0.0.1/", false},
        {"http://%31%32%37.0.0.1/", false},
        {"http://[::2]/", false},
        {"http://127.0.0.1:port/", false},
        {"ftp://127.0.0.1/", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(is_loopback_url(c.url), c.loopback) << c.url;
}

// A port nothing listens on: bound once, then released.
int free_port() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

std::string gzip_zeros(std::size_t n) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<unsigned char> zeros(1 << 20, 0), buf(1 << 16);
    std::string out;
    for (std::size_t done = 0; done <= n; done += zeros.size()) {
        const bool last = done == n;
        z.next_in = zeros.data();
        z.avail_in = last ? 0 : static_cast<uInt>(std::min(zeros.size(), n - done));
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<char*>(buf.data()), buf.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/fortivo-http-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;

        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get(R"(/echo/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.matches[1].str(), "text/plain");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello", 302);
        });
        server_.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://example.com/x", 302);
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop", 302);
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(CurlHttp::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        // 64 MiB of zeros as a gzip stream of some 64 KiB, sent whatever the client accepts.
        server_.Get("/bomb", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(seenMutex_);
                seenEncoding_ = req.has_header("Accept-Encoding") ? req.get_header_value("Accept-Encoding") : "none";
            }
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gzip_zeros(std::size_t{64} << 20), "image/png");
        });
        // Past the download budget, with and without a length the client can see first.
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(CurlHttp::kMaxFileBytes + 1, 'x'), "image/png");
        });
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("image/png", [](std::size_t sent, httplib::DataSink& sink) {
                if (sent > 4 * CurlHttp::kMaxFileBytes) return false;
                const std::string block(1 << 16, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(slowMutex_);
            slowCv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenMutex_);
            seenType_ = req.get_header_value("Content-Type");
            for (const auto& [k, v] : req.params) seen_[k] = v;
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is a no-op until the server runs, so TearDown must not come first.
        while (!server_.is_running()) std::this_thread::sleep_for(milliseconds(1));
    }

    void TearDown() override {
        http_.reset();  // closes kept-alive connections the server would wait out
        {
            std::lock_guard lock(slowMutex_);
            released_ = true;
        }
        slowCv_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
        fs::remove_all(dir_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    static HttpRequest get(RequestId id, std::string url, int timeoutMs = 5000) {
        HttpRequest r;
        r.id = id;
        r.url = std::move(url);
        r.timeoutMs = timeoutMs;
        return r;
    }

    // Polls as the engine would, once a frame, until count replies or the deadline.
    std::vector<AsyncReply> collect(std::size_t count, milliseconds limit = milliseconds(5000)) {
        std::vector<AsyncReply> out;
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
            http_->poll(out);
            if (out.size() < count && !http_->wait(10)) std::this_thread::sleep_for(milliseconds(10));
        }
        return out;
    }

    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        return names;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    fs::path dir_;
    std::optional<CurlHttp> http_{std::in_place};

    std::mutex slowMutex_;
    std::condition_variable slowCv_;
    bool released_ = false;

    std::mutex seenMutex_;
    std::string seenType_, seenEncoding_;
    std::map<std::string, std::string> seen_;
};

TEST_F(CurlHttpTest, GetsIntoMemoryEachReplyUnderItsOwnId) {
    http_->start(get(11, url("/echo/first")));
    http_->start(get(12, url("/echo/second")));
    http_->start(get(13, url("/moved")));
    std::map<RequestId, AsyncReply> byId;
    for (auto& r : collect(3)) byId[r.id] = r;
    ASSERT_EQ(byId.size(), 3u);
    EXPECT_EQ(byId[11].body, "first");
    EXPECT_EQ(byId[12].body, "second");
    EXPECT_EQ(byId[13].body, "hello world");
    for (auto& [id, r] : byId) {
        EXPECT_EQ(r.kind, AsyncReply::Kind::Http);
        EXPECT_EQ(r.status, 0) << id;
        EXPECT_EQ(r.httpCode, 200) << id;
    }
}

TEST_F(CurlHttpTest, ServerErrorIsACompletedRequest) {
    http_->start(get(5, url("/fail")));
    auto replies = collect(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_EQ(replies[0].httpCode, 500);
    EXPECT_EQ(replies[0].body, "boom");
}

TEST_F(CurlHttpTest, DownloadReplacesTheFileOnlyWhenComplete) {
    fs::path target = dir_ / "feed.json";
    ASSERT_TRUE(atomic_save(target, "old"));

    HttpRequest broken = get(1, "http://127.0.0.1:" + std::to_string(free_port()) + "/hello");
    broken.method = HttpRequest::Method::GetToFile;
    broken.toFile = target.string();
    http_->start(broken);
    auto failed = collect(1);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].status, 0);
    EXPECT_EQ(file_read_all(target), "old");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"feed.json"});

    HttpRequest good = get(2, url("/hello"));
    good.method = HttpRequest::Method::GetToFile;
    good.toFile = target.string();
    http_->start(good);
    auto done = collect(1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].status, 0);
    EXPECT_EQ(done[0].httpCode, 200);
    EXPECT_EQ(done[0].body, target.string());
    EXPECT_EQ(file_read_all(target), "hello world");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"feed.json"});
}

// A download into a file takes the bytes as sent, asks for no compression, and past the
// picture budget counted on what it wrote it stops, leaving nothing behind.
TEST_F(CurlHttpTest, ADownloadIntoAFileNeverInflatesAndStopsAtItsBudget) {
    struct Case {
        const char* path;
        bool completes;
    };
    RequestId id = 1;
    for (const Case c : {Case{"/bomb", true}, Case{"/huge", false}, Case{"/endless", false}}) {
        const fs::path target = dir_ / "picture.img";
        HttpRequest r = get(id++, url(c.path), 20000);
        r.method = HttpRequest::Method::GetToFile;
        r.toFile = target.string();
        http_->start(r);
        auto done = collect(1, milliseconds(20000));
        ASSERT_EQ(done.size(), 1u) << c.path;
        EXPECT_EQ(done[0].status == 0, c.completes) << c.path;
        std::error_code ec;
        const auto size = fs::file_size(target, ec);
        EXPECT_EQ(!ec, c.completes) << c.path;
        if (!ec) {
            EXPECT_LE(size, CurlHttp::kMaxFileBytes) << c.path;
        }
        EXPECT_EQ(folderEntries().size(), c.completes ? 1u : 0u) << c.path;
        fs::remove(target, ec);
    }
    std::lock_guard lock(seenMutex_);
    EXPECT_EQ(seenEncoding_, "none");
}

TEST_F(CurlHttpTest, PostedValuesArriveWhole) {
    const FormFields fields{
        {"Nome", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"},
        {"Nota", "a b&c=d+e/f:g"},
        {"Vuoto", ""},
    };
    HttpRequest r = get(9, url("/form"));
    r.method = HttpRequest::Method::Post;
    r.body = form_encode(fields);
    http_->start(r);
    auto replies = collect(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_EQ(replies[0].body, "ok");

    std::lock_guard lock(seenMutex_);
    EXPECT_EQ(seenType_, "application/x-www-form-urlencoded");
    ASSERT_EQ(seen_.size(), fields.size());
    for (const auto& [k, v] : fields) EXPECT_EQ(seen_[k], v) << k;
}

TEST_F(CurlHttpTest, RequestsThatCannotCompleteFail) {
    struct Case { const char* name; std::string url; int timeoutMs; bool refusedHere; };
    const Case kCases[] = {
        {"nothing listening", "http://127.0.0.1:" + std::to_string(free_port()) + "/", 5000, false},
        {"slow server", url("/slow"), 200, false},
        {"body too large", url("/big"), 5000, false},
        {"redirect loop", url("/loop"), 5000, false},
        {"redirect to plain http elsewhere", url("/away"), 5000, true},
        {"plain http elsewhere", "http://example.com/", 5000, true},
        {"user info trick", "http://127.0.0.1@example.com/", 5000, true},
        {"other scheme", "file:///etc/passwd", 5000, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        http_->start(get(77, c.url, c.timeoutMs));
        // Each ends within its own time-out; the margin covers a loaded machine.
        auto replies = collect(1, milliseconds(c.timeoutMs + 5000));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].id, 77u);
        EXPECT_NE(replies[0].status, 0);
        if (c.refusedHere) {
            EXPECT_EQ(replies[0].status, CurlHttp::kRefused);
        }
        EXPECT_EQ(http_->inFlight(), 0u);
    }
}

TEST_F(CurlHttpTest, RefusalArrivesWithTheNextPollWithoutNetwork) {
    http_->start(get(3, "http://example.com/"));
    EXPECT_EQ(http_->inFlight(), 0u);
    std::vector<AsyncReply> out;
    http_->poll(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].status, CurlHttp::kRefused);
}

TEST_F(CurlHttpTest, CancelAllDropsEveryReply) {
    http_->start(get(1, url("/slow")));
    http_->start(get(2, "http://example.com/"));
    http_->cancelAll();
    EXPECT_EQ(http_->inFlight(), 0u);
    EXPECT_TRUE(collect(1, milliseconds(300)).empty());
}

// A certificate and key no authority vouches for, in one PEM file.
bool write_self_signed(const fs::path& pem) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key != nullptr && cert != nullptr;
    if (ok) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    FILE* f = ok ? std::fopen(pem.c_str(), "w") : nullptr;
    ok = f != nullptr && PEM_write_X509(f, cert) == 1 &&
         PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (f != nullptr) std::fclose(f);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

TEST(CurlHttpTls, RefusesACertificateNobodyVouchesFor) {
    char tmpl[] = "/tmp/fortivo-tls-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    fs::path pem = fs::path(tmpl) / "server.pem";
    ASSERT_TRUE(write_self_signed(pem));

    httplib::SSLServer server(pem.c_str(), pem.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello world", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(milliseconds(1));

    std::vector<AsyncReply> out;
    {
        CurlHttp http;
        HttpRequest r;
        r.id = 4;
        r.url = "https://127.0.0.1:" + std::to_string(port) + "/hello";
        http.start(r);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (out.empty() && std::chrono::steady_clock::now() < deadline) {
            http.poll(out);
            http.wait(10);
        }
    }
    server.stop();
    thread.join();
    fs::remove_all(tmpl);

    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].status, CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_TRUE(out[0].body.empty());
}

TEST(FakeHttp, AnswersOnlyWhenToldAndWritesDownloads) {
    char tmpl[] = "/tmp/fortivo-fakehttp-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    fs::path target = fs::path(tmpl) / "pic.png";

    FakeHttp http;
    HttpRequest a;
    a.id = 1;
    a.url = "https://content.test/feed?x=1";
    HttpRequest b;
    b.id = 2;
    b.method = HttpRequest::Method::GetToFile;
    b.url = "https://content.test/pic";
    b.toFile = target.string();
    http.start(a);
    http.start(b);

    std::vector<AsyncReply> out;
    http.poll(out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(http.answerMatching("nowhere", 200, ""));
    EXPECT_TRUE(http.answerMatching("/pic", 200, "PNG"));
    EXPECT_TRUE(http.fail(1));
    EXPECT_FALSE(http.fail(1));
    EXPECT_TRUE(http.pending().empty());
    EXPECT_EQ(http.requests().size(), 2u);

    http.poll(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, 2u);
    EXPECT_EQ(out[0].status, 0);
    EXPECT_EQ(out[0].body, target.string());
    EXPECT_EQ(file_read_all(target), "PNG");
    EXPECT_EQ(out[1].id, 1u);
    EXPECT_EQ(out[1].status, 7);

    http.start(a);
    EXPECT_TRUE(http.answer(1, 200, "late"));
    http.cancelAll();
    out.clear();
    http.poll(out);
    EXPECT_TRUE(out.empty());
    fs::remove_all(tmpl);
}

}  // namespace
}  // namespace fortivo
