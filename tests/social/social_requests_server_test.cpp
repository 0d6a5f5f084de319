/*
 * Starts a social server on a loopback port for each test and checks app requests, name lookups
 * and public pictures over real HTTP. The fixture seeds four accounts, logs in through /login for
 * tokens, and offers helpers that send a request and read an inbox. Tests judge both the replies
 * and the server's own record of requests, where back() is the latest one. The last test drives
 * the same server through the app's client instead of raw calls, so it has to pump the transport
 * by hand until replies arrive.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/curl_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/social_client.hpp"
#include "social/social_server.hpp"
#include "support/test_app.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::social_requests_server_test {
namespace {

using json = nlohmann::json;

// Ada and Bruno are friends, so are Ada and Carla; Dario knows nobody.
constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-a", "first_name": "Ada", "last_name": "Rossi"},
    {"id": "10002", "password": "pw-b", "first_name": "Bruno"},
    {"id": "10003", "password": "pw-c", "first_name": "Carla"},
    {"id": "10004", "password": "pw-d", "first_name": "Dario"}
  ],
  "friendships": [["10001", "10002"], ["10001", "10003"]]
})";

// Each test gets a server, a folder and an in-memory database of its own, so requests stored by
// one test are not seen by the next.
class SocialRequests : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir_.path() / "seed.json") << kSeed;
        std::filesystem::create_directories(dir_.path() / "pics");
        std::ofstream(dir_.path() / "pics" / "10002.png", std::ios::binary) << "PNG-BYTES";
        // Lies one level above the pictures folder, where a picture id holding "../" would lead if
        // it were used as a path.
        std::ofstream(dir_.path() / "secret.png") << "SECRET";
        SocialServerOptions o;
        o.recordRequests = true;
        o.database = ":memory:";
        o.seed = (dir_.path() / "seed.json").string();
        o.pictures = (dir_.path() / "pics").string();
        o.minimumHashCost = true;  // what the tests check is not the hash's strength
        server_ = std::make_unique<SocialServer>(o);
        // Port 0 lets the system pick a free port, so parallel runs do not collide. A failure here
        // is fatal, and googletest then skips the test body.
        ASSERT_GT(server_->start(0), 0) << server_->error();
        // Built after start(), because the port is known from then on.
        cli_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    }
    // Logs in afresh at each call, which adds a request to the server's record; tests that count
    // requests must allow for it.
    std::string token(const char* account, const char* password) {
        auto r = cli_->Post("/login",
                            std::string("account=") + account + "&password=" + password +
                                "&permissions=public_profile,user_friends",
                            "application/x-www-form-urlencoded");
        return json::parse(r->body)["token"];
    }
    // Puts the recipients into the form body as given, so tests can pass empty entries and
    // trailing commas. The message is percent-encoded by hand and is expected back as "Hi coach".
    httplib::Result send(const std::string& tok, const std::string& to, const char* data = "vuoi") {
        return cli_->Post("/apprequests", {{"X-Fortivo-Token", tok}},
                          "to=" + to + "&data=" + data + "&message=Hi%20coach&frictionless=1",
                          "application/x-www-form-urlencoded");
    }
    json inbox(const std::string& tok) {
        return json::parse(cli_->Get("/me/apprequests", {{"X-Fortivo-Token", tok}})->body)["data"];
    }

    // Members are destroyed in reverse order: the client, then the server, and last the folder the
    // server was given.
    test::TempDir dir_;
    std::unique_ptr<SocialServer> server_;
    std::unique_ptr<httplib::Client> cli_;
};

TEST_F(SocialRequests, RequestsGoToFriendsOnlyAndReachTheirInbox) {
    const std::string a = token("10001", "pw-a"), b = token("10002", "pw-b"),
                      d = token("10004", "pw-d");
    // Dario is no friend of Ada: skipped and recorded, the friends get theirs.
    ASSERT_EQ(send(a, "10002,10004,,10003,")->status, 200);
    // Read straight after the send, since any further call to the server could become the new last
    // record. Refused ids are listed with a comma after each, hence "10004,".
    EXPECT_EQ(server_->requests().back().refused, "10004,");
    EXPECT_EQ(inbox(d).size(), 0u);
    const json got = inbox(b);
    ASSERT_EQ(got.size(), 1u);
    const std::string id = got[0]["id"];
    // Each recipient gets a request with an id of its own that ends in the recipient's account, so
    // one friend deleting theirs leaves the other's in place.
    EXPECT_TRUE(id.ends_with("_10002")) << id;
    // Compares the whole object, so an extra field in the reply fails the test as well as a
    // missing one.
    EXPECT_EQ(got[0], json({{"id", id},
                            {"from", {{"name", "Ada Rossi"}, {"id", "10001"}}},
                            {"message", "Hi coach"},
                            {"data", "vuoi"}}));
    EXPECT_EQ(inbox(token("10003", "pw-c")).size(), 1u);
    // A dialog with nobody valid stores nothing.
    for (const char* to : {"10004,", "", ",", "abc,10004"}) {
        // With no friend left in the list the whole call fails with 400, while the mixed list
        // above succeeded with 200 and left Dario out.
        EXPECT_EQ(send(a, to)->status, 400) << to;
        EXPECT_EQ(inbox(d).size(), 0u);
    }
    // The sender is the token's account, whatever the body says.
    ASSERT_EQ(cli_->Post("/apprequests", {{"X-Fortivo-Token", b}},
                         "to=10001&from=10003&data=accettato", "application/x-www-form-urlencoded")
                  ->status,
              200);
    // The body claimed 10003, but the token belongs to 10002 and wins.
    EXPECT_EQ(inbox(a)[0]["from"]["id"], "10002");
    EXPECT_EQ(cli_->Post("/apprequests", "to=10002&data=vuoi", "application/x-www-form-urlencoded")
                  ->status,
              401);
}

TEST_F(SocialRequests, OnlyTheRecipientDeletesARequest) {
    const std::string a = token("10001", "pw-a"), b = token("10002", "pw-b");
    ASSERT_EQ(send(a, "10002")->status, 200);
    const std::string id = inbox(b)[0]["id"];
    // Three refusals are told apart: 403 for a valid token of someone else, even the sender, 401
    // for no token, and 404 below once the request is gone.
    EXPECT_EQ(cli_->Delete("/" + id, {{"X-Fortivo-Token", a}})->status, 403);
    EXPECT_EQ(cli_->Delete("/" + id)->status, 401);
    EXPECT_EQ(inbox(b).size(), 1u);
    EXPECT_EQ(cli_->Delete("/" + id, {{"X-Fortivo-Token", b}})->status, 200);
    EXPECT_EQ(inbox(b).size(), 0u);
    EXPECT_EQ(cli_->Delete("/" + id, {{"X-Fortivo-Token", b}})->status, 404);
    // A copy kept in a local, because last refers into it. The last record is the DELETE answered
    // with 404: failed calls are recorded too, with the caller's account.
    const auto requests = server_->requests();
    ASSERT_FALSE(requests.empty());
    const auto& last = requests.back();
    EXPECT_EQ(last.method, "DELETE");
    EXPECT_EQ(last.path, "/" + id);
    EXPECT_EQ(last.account, "10002");
}

TEST_F(SocialRequests, NamesOfTheCallerFriendsAndRequestPeersOnly) {
    const std::string b = token("10002", "pw-b"), d = token("10004", "pw-d");
    // Returns the name on a 200 and otherwise the status as text, so one comparison covers both
    // outcomes.
    auto name = [&](const std::string& tok, const std::string& id) {
        auto r = cli_->Get("/" + id, {{"X-Fortivo-Token", tok}});
        return r->status == 200 ? json::parse(r->body)["name"].get<std::string>()
                                : std::to_string(r->status);
    };
    EXPECT_EQ(name(b, "10002"), "Bruno");
    EXPECT_EQ(name(b, "10001"), "Ada Rossi");
    // The same answer as for 10009, an id without an account, so a caller cannot tell a stranger
    // from an id that does not exist.
    EXPECT_EQ(name(b, "10003"), "404");  // a friend's friend
    EXPECT_EQ(name(b, "10009"), "404");
    EXPECT_EQ(name(d, "10001"), "404");
    EXPECT_EQ(cli_->Get("/10001")->status, 401);
}

TEST_F(SocialRequests, PublicPicturesComeOnlyFromThePictureFolder) {
    struct Case {
        const char* path;
        const char* type;
    };
    // Only the first path names a stored picture. The others still answer 200, with an SVG in its
    // place: Ada has an account but no file, and %2F decodes to a slash, so ..%2Fsecret would mean
    // secret.png above the folder if it were joined as a path.
    for (const Case c : {Case{"/public/10002/picture", "image/png"},
                         Case{"/public/10001/picture", "image/svg+xml"},
                         Case{"/public/..%2F..%2Fx/picture", "image/svg+xml"},
                         Case{"/public/..%2Fsecret/picture", "image/svg+xml"},
                         Case{"/public//picture", "image/svg+xml"},
                         Case{"/public/10002.png/picture", "image/svg+xml"}}) {
        auto r = cli_->Get(c.path);
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, 200) << c.path;
        EXPECT_EQ(r->get_header_value("Content-Type"), c.type) << c.path;
        EXPECT_EQ(r->body.find("SECRET"), std::string::npos) << c.path;
    }
    EXPECT_EQ(cli_->Get("/public/10002/picture")->body, "PNG-BYTES");
    // An id without an account gets the drawn picture too, not a 404.
    EXPECT_NE(cli_->Get("/public/7/picture")->body.find("<svg"), std::string::npos);
    // The fault options apply here too.
    server_->setFixedStatus(503);
    EXPECT_EQ(cli_->Get("/public/10002/picture")->status, 503);
}

// The app's social layer over loopback: the dialog, a DELETE by Graph path and by call, the
// picture address.
TEST_F(SocialRequests, TheAppLayerSendsAndDeletes) {
    RecordingLog log;
    // Builds a logged-in client and pumps it for at most 400 rounds until the login is authorised.
    // Running out of rounds is not reported here; the status assertions after both calls catch it.
    auto client = [&](const char* account, const char* password) {
        ServerSocialNetwork::Config c;
        c.base = "http://127.0.0.1:" + std::to_string(server_->port()) + "/";
        c.account = account;
        c.password = password;
        auto http = std::make_unique<CurlHttp>();
        // The network takes ownership of the transport, yet the test must still wait on it, so a
        // plain pointer is kept. It is valid only while the network returned beside it lives.
        CurlHttp* raw = http.get();
        auto net = std::make_unique<ServerSocialNetwork>(c, std::move(http), log);
        net->login({"public_profile", "user_friends"});
        std::vector<AsyncReply> out;
        for (int i = 0; i < 400 && net->status() != SocialNetwork::kAuthorised; ++i) {
            raw->wait(5);
            net->poll(out);
        }
        return std::pair{std::move(net), raw};
    };
    auto [ada, adaHttp] = client("10001", "pw-a");
    auto [bruno, brunoHttp] = client("10002", "pw-b");
    ASSERT_EQ(ada->status(), SocialNetwork::kAuthorised);
    ASSERT_EQ(bruno->status(), SocialNetwork::kAuthorised);
    EXPECT_EQ(ada->profilePictureUrl("10002"),
              "http://127.0.0.1:" + std::to_string(server_->port()) + "/public/10002/picture");
    // An id that would alter the path yields an empty address instead of a URL.
    EXPECT_EQ(ada->profilePictureUrl("../x"), "");

    // Pumps the client until the server has recorded the given total of requests, then 20 rounds
    // more, as the server's record does not show whether the reply has reached the client. The
    // total is absolute: callers read the count just before sending and pass n + 1.
    auto settle = [&](ServerSocialNetwork& n, CurlHttp& h, std::size_t requests) {
        std::vector<AsyncReply> out;
        for (int i = 0; i < 400 && server_->requests().size() < requests; ++i) {
            h.wait(5);
            n.poll(out);
        }
        for (int i = 0; i < 20; ++i) {
            h.wait(5);
            n.poll(out);
        }
        return out;
    };
    auto n = server_->requests().size();
    ada->sendAppRequest({{"to", "10002,10003,"}, {"data", "valuta"}, {"message", "1 to 3?"},
                         {"frictionless", "1"}, {"title", "Evaluation Request"}});
    settle(*ada, *adaHttp, n + 1);
    const json got = inbox(token("10002", "pw-b"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["data"], "valuta");
    EXPECT_EQ(got[0]["message"], "1 to 3?");

    // By Graph path, with its reply; then by call.
    n = server_->requests().size();
    // The 7 is chosen by the caller and comes back in the reply, which is how an answer is matched
    // to its question.
    bruno->graphRequest(7, got[0]["id"], "DELETE", {});
    const auto replies = settle(*bruno, *brunoHttp, n + 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].id, RequestId{7});
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_EQ(server_->requests().back().path, "/" + got[0]["id"].get<std::string>());
    EXPECT_EQ(inbox(token("10002", "pw-b")).size(), 0u);
    const json forCarla = inbox(token("10003", "pw-c"));
    ASSERT_EQ(forCarla.size(), 1u);
    // Read again, because the inbox and token calls since the last count went to the same server.
    n = server_->requests().size();
    // This call takes no request id, so the refusal is checked on the server's side: the DELETE
    // arrived and Carla's inbox still holds her request.
    bruno->deleteRequest(forCarla[0]["id"]);  // not his: refused, kept
    settle(*bruno, *brunoHttp, n + 1);
    EXPECT_EQ(server_->requests().back().method, "DELETE");
    EXPECT_EQ(inbox(token("10003", "pw-c")).size(), 1u);
}

}  // namespace
}  // namespace fortivo::social_requests_server_test
