/*
 * Runs a table of login reply bodies through the network client's poll and again through
 * read_login_reply, and requires both to give the same status. Each case builds a new client over
 * a fake transport, starts a login, answers its one pending request and polls once. The HTTP
 * status is 200 throughout, so the body alone decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/social_client.hpp"

namespace fortivo {
namespace {

// 64 hex digits, a token the reader accepts; the NOT-HEX case holds one it refuses.
const std::string kToken(64, 'a');

// Every field of the login reply is taken only in its own type; a reply with any other is a
// refused login, never an error thrown out of the poll.
TEST(SocialReplies, ALoginReplyWithAFieldOfAnotherTypeIsARefusedLogin) {
    struct Case {
        std::string body;
        const char* status;
        const char* user;  // "" when no login
    };
    // One bad field spoils a reply whose status is known: DENIED alone stays DENIED, but DENIED
    // with the number 5 as token ends as FAILED. The last body but one stops inside the token
    // string, so it is no complete JSON.
    const Case cases[] = {
        {R"({"status":"AUTHORISED","token":")" + kToken + R"(","id":"10001"})", "AUTHORISED", "10001"},
        {R"({"status":"AUTHORISED","token":")" + kToken + R"(","id":10001})", "FAILED", ""},
        {R"({"status":"AUTHORISED","token":null,"id":"10001"})", "FAILED", ""},
        {R"({"status":"AUTHORISED","token":12345,"id":"10001"})", "FAILED", ""},
        {R"({"status":"AUTHORISED","token":[")" + kToken + R"("],"id":"10001"})", "FAILED", ""},
        {R"({"status":"AUTHORISED","id":"10001"})", "FAILED", ""},
        {R"({"status":"AUTHORISED","token":"NOT-HEX","id":"10001"})", "FAILED", ""},
        {R"({"status":null,"token":")" + kToken + R"(","id":"10001"})", "FAILED", ""},
        {R"({"status":7})", "FAILED", ""},
        {R"({"status":{"a":1}})", "FAILED", ""},
        {R"({"status":"DENIED"})", "DENIED", ""},
        {R"({"status":"DENIED","token":5})", "FAILED", ""},
        {R"({"status":"PENDING"})", "PENDING", ""},
        {R"({"status":"SOMETHING"})", "FAILED", ""},
        {R"(["status","AUTHORISED"])", "FAILED", ""},
        {R"({"status":"AUTHORISED","token":")" + kToken, "FAILED", ""},
        {"", "FAILED", ""},
    };
    for (const Case& c : cases) {
        RecordingLog log;
        auto owned = std::make_unique<FakeHttp>();
        // Taken before the move below; the fake keeps its address inside net, so http is usable as
        // long as net lives.
        FakeHttp& http = *owned;
        ServerSocialNetwork net({"http://127.0.0.1:1/", "10001", "pw", "", 1000}, std::move(owned), log);
        net.login({"public_profile"});
        ASSERT_EQ(http.pending().size(), 1u);
        ASSERT_TRUE(http.answer(http.pending()[0].id, 200, c.body));
        std::vector<AsyncReply> out;
        EXPECT_NO_THROW(net.poll(out)) << c.body;
        EXPECT_EQ(net.status(), c.status) << c.body;
        EXPECT_EQ(net.userId(), c.user) << c.body;
        const LoginReply r = read_login_reply(c.body);
        EXPECT_EQ(r.status, c.status) << c.body;
        // The token is set exactly in the cases that expect a user.
        EXPECT_EQ(r.token.empty(), std::string(c.user).empty()) << c.body;
    }
}

}  // namespace
}  // namespace fortivo
