#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "content/content_server.hpp"
#include "platform/curl_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/social_client.hpp"
#include "social/social_server.hpp"
#include "support/budgets.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using std::chrono::steady_clock;

long rss_kb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 20 000 requests that differ only in their target leave no trace in a server: its memory
// grows by less than 10 MB.
template <class Server>
void distinct_requests_leave_no_trace(Server& server, const char* what) {
    httplib::Client cli("127.0.0.1", server.port());
    cli.set_keep_alive(true);
    for (int i = 0; i < 500; ++i) cli.Get("/warm/" + std::to_string(i));
    const long before = rss_kb();
    for (int i = 0; i < 20000; ++i) cli.Get("/" + std::string(200, 'p') + "/" + std::to_string(i) + "?q=" + std::to_string(i));
    const long grown = rss_kb() - before;
    std::printf("%s: 20000 distinct requests, memory grown by %ld KB\n", what, grown);
    if (test::kBudgetsChecked) { EXPECT_LT(grown, 10 * 1024) << what; }
}

TEST(ServerGrowth, DistinctRequestsLeaveNoTraceInTheSocialOrContentServer) {
    SocialServerOptions so;
    so.database = ":memory:";
    SocialServer social(so);
    ASSERT_GT(social.start(0), 0);
    distinct_requests_leave_no_trace(social, "social");
    EXPECT_TRUE(social.requests().empty());  // no record without the test option
    social.stop();

    ContentServer content{ContentServerOptions{}};
    ASSERT_GT(content.start(0), 0);
    distinct_requests_leave_no_trace(content, "content");
    EXPECT_EQ(content.totalRequests(), 20500);
    content.stop();
}

// An app-requests dialog names its recipients in one "to": a thousand friends are sent to, more
// than the documented cap is refused at once, and a logged-in client is answered meanwhile.
TEST(ServerGrowth, AnAppRequestToAThousandFriendsGoesAndOneToTooManyIsRefusedAtOnce) {
    test::TempDir dir;
    nlohmann::json seed = {{"accounts", nlohmann::json::array()}, {"friendships", nlohmann::json::array()}};
    seed["accounts"].push_back({{"id", "10001"}, {"password", "pw-ada"}, {"first_name", "Ada"}});
    for (int i = 0; i < 1000; ++i) {
        const std::string id = std::to_string(20000 + i);
        seed["accounts"].push_back({{"id", id}, {"password", "pw"}, {"first_name", "F"}});
        seed["friendships"].push_back({"10001", id});
    }
    std::ofstream(dir.path() / "seed.json") << seed.dump();
    SocialServerOptions o;
    o.database = ":memory:";
    o.minimumHashCost = true;
    o.seed = (dir.path() / "seed.json").string();
    SocialServer server(o);
    ASSERT_GT(server.start(0), 0) << server.error();
    httplib::Client cli("127.0.0.1", server.port());
    auto login = cli.Post("/login", "account=10001&password=pw-ada&permissions=public_profile", "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    const std::string token = nlohmann::json::parse(login->body)["token"];
    const httplib::Headers h{{"X-Fortivo-Token", token}};
    std::string thousand;
    for (int i = 0; i < 1000; ++i) thousand += (i ? "," : "") + std::to_string(20000 + i);
    auto sent = cli.Post("/apprequests", h, "to=" + thousand + "&message=m&data=vuoi", "application/x-www-form-urlencoded");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 200);
    EXPECT_EQ(nlohmann::json::parse(sent->body)["to"].size(), 1000u);

    std::string many;
    for (int i = 0; i < 120000; ++i) many += (i ? "," : "") + std::to_string(100000 + i);
    // Over the cap nothing is looked up: what is left is carrying the body (840 KB for 120 000),
    // where looking up each recipient would take seconds.
    const std::pair<std::size_t, long long> cases[] = {{SocialServerOptions::kMaxRecipients + 1, 100}, {120000, 500}};
    for (const auto& [n, budgetMs] : cases) {
        const std::string body = "to=" + many.substr(0, n * 7 - 1) + "&data=vuoi";
        // The best of three tries: a busy machine only ever adds time.
        long long ms = 1 << 30;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto t0 = steady_clock::now();
            auto refused = cli.Post("/apprequests", h, body, "application/x-www-form-urlencoded");
            ms = std::min<long long>(ms, std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - t0).count());
            ASSERT_TRUE(refused) << n;
            EXPECT_EQ(refused->status, 400) << n;
        }
        std::printf("%zu recipients refused in %lld ms\n", n, ms);
        if (test::kBudgetsChecked) { EXPECT_LT(ms, budgetMs) << n; }
    }
    auto me = cli.Get("/me", h);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->status, 200);
    server.stop();
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

std::string login_token(httplib::Client& cli) {
    auto r = cli.Post("/login", "account=10001&password=pw-ada&permissions=public_profile",
                      "application/x-www-form-urlencoded");
    return r && r->status == 200 ? nlohmann::json::parse(r->body).value("token", "") : "";
}
int me_status(httplib::Client& cli, const std::string& token) {
    auto r = cli.Get("/me", httplib::Headers{{"X-Fortivo-Token", token}});
    return r ? r->status : 0;
}

// One account, Ada, on a server whose tokens expire after a second unused.
SocialServerOptions token_server_options(const test::TempDir& dir) {
    std::ofstream(dir.path() / "seed.json")
        << R"({"accounts": [{"id": "10001", "password": "pw-ada", "first_name": "Ada"}], "friendships": []})";
    SocialServerOptions o;
    o.database = ":memory:";
    o.minimumHashCost = true;
    o.seed = (dir.path() / "seed.json").string();
    o.tokenExpirySeconds = 1;
    return o;
}

// Tokens are bounded: an account keeps its newest eight, and one unused for the expiry time
// is gone; one in use stays.
TEST(ServerTokens, AnAccountKeepsItsNewestEightAndAnUnusedOneExpires) {
    test::TempDir dir;
    SocialServer server(token_server_options(dir));
    ASSERT_GT(server.start(0), 0) << server.error();
    httplib::Client cli("127.0.0.1", server.port());
    std::vector<std::string> t;
    for (int i = 0; i < 9; ++i) t.push_back(login_token(cli));
    EXPECT_EQ(me_status(cli, t[0]), 401);  // the oldest went with the ninth
    for (int i = 1; i < 9; ++i) EXPECT_EQ(me_status(cli, t[i]), 200) << i;
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_EQ(me_status(cli, t[8]), 200);  // used: kept
    }
    EXPECT_EQ(me_status(cli, t[1]), 401);  // unused for 1.8 s
    server.stop();
}

// The app's social layer, told 401 on a request, drops its token and logs in once again; the
// next request goes with the new token.
TEST(ServerTokens, A401IsAnsweredByOneNewLogin) {
    test::TempDir dir;
    SocialServerOptions o = token_server_options(dir);
    o.recordRequests = true;
    SocialServer server(o);
    ASSERT_GT(server.start(0), 0) << server.error();
    RecordingLog log;
    auto curl = std::make_unique<CurlHttp>();
    CurlHttp* http = curl.get();
    ServerSocialNetwork net({"http://127.0.0.1:" + std::to_string(server.port()) + "/", "10001", "pw-ada", "", 5000},
                            std::move(curl), log);
    auto settle = [&](const std::function<bool(std::vector<AsyncReply>&)>& done) {
        std::vector<AsyncReply> out;
        const auto end = steady_clock::now() + std::chrono::seconds(5);
        while (steady_clock::now() < end && !done(out)) {
            net.poll(out);
            http->wait(5);
        }
        return out;
    };
    auto logins = [&] {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == "/login";
        return n;
    };
    net.login({"public_profile"});
    settle([&](auto&) { return net.status() == SocialNetwork::kAuthorised; });
    ASSERT_EQ(net.status(), SocialNetwork::kAuthorised);
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // the token expires unused
    net.graphRequest(1, "me", "GET", {});
    auto first = settle([](auto& out) { return !out.empty(); });
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].httpCode, 401);
    settle([&](auto&) { return net.status() == SocialNetwork::kAuthorised; });
    EXPECT_EQ(net.status(), SocialNetwork::kAuthorised);
    EXPECT_EQ(logins(), 2);
    net.graphRequest(2, "me", "GET", {});
    auto second = settle([](auto& out) { return !out.empty(); });
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].status, 0);
    EXPECT_EQ(logins(), 2);
    server.stop();
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

// Twelve clients sending wrong-password logins without pause: a logged-in client's GET /me is
// answered within 100 ms all the while (a machine of 4 cores or more).
TEST(ServerLogins, AFloodOfWrongLoginsLeavesOtherRequestsTheirThread) {
    if (std::thread::hardware_concurrency() < 4) GTEST_SKIP() << "fewer than 4 cores";
    test::TempDir dir;
    std::ofstream(dir.path() / "seed.json")
        << R"({"accounts": [{"id": "10001", "password": "pw-ada", "first_name": "Ada"}], "friendships": []})";
    SocialServerOptions o;
    o.database = ":memory:";
    o.seed = (dir.path() / "seed.json").string();
    SocialServer server(o);
    ASSERT_GT(server.start(0), 0) << server.error();
    httplib::Client cli("127.0.0.1", server.port());
    const std::string token = login_token(cli);
    ASSERT_FALSE(token.empty());
    std::atomic<bool> stop{false};
    std::atomic<int> tries{0};
    std::vector<std::thread> flood;
    for (int i = 0; i < 12; ++i)
        flood.emplace_back([&] {
            httplib::Client c("127.0.0.1", server.port());
            while (!stop) {
                c.Post("/login", "account=10001&password=wrong", "application/x-www-form-urlencoded");
                ++tries;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
        const auto t0 = steady_clock::now();
        EXPECT_EQ(me_status(cli, token), 200);
        ms.push_back(std::chrono::duration<double, std::milli>(steady_clock::now() - t0).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop = true;
    for (auto& t : flood) t.join();
    std::sort(ms.begin(), ms.end());
    std::printf("GET /me beside 12 login floods (%d logins): median %.1f ms, slowest %.1f ms\n", tries.load(),
                ms[ms.size() / 2], ms.back());
    // Starved of threads, every request would wait for a hash; the median is what a busy machine
    // cannot push up with one late slice.
    if (test::kBudgetsChecked) { EXPECT_LT(ms[ms.size() / 2], 100); }
    server.stop();
}

}  // namespace
}  // namespace fortivo
