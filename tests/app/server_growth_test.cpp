#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/content_server.hpp"
#include "social/social_server.hpp"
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
    EXPECT_LT(grown, 10 * 1024) << what;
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
    for (const std::size_t n : {SocialServerOptions::kMaxRecipients + 1, std::size_t{120000}}) {
        std::string to = many.substr(0, n * 7 - 1);
        const auto t0 = steady_clock::now();
        auto refused = cli.Post("/apprequests", h, "to=" + to + "&data=vuoi", "application/x-www-form-urlencoded");
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - t0).count();
        ASSERT_TRUE(refused) << n;
        EXPECT_EQ(refused->status, 400) << n;
        EXPECT_LT(ms, 100) << n;
    }
    auto me = cli.Get("/me", h);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->status, 200);
    server.stop();
}

}  // namespace
}  // namespace fortivo
