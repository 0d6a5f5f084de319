// The social server's request handling: the network side's parser, then the routes, on an
// in-memory database with two friends, passwords at the hash's minimum cost. A request whose
// token header is "T" carries a live login's token.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_support.hpp"
#include "social/social_server.hpp"

using namespace fortivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string token;
    static SocialServer* server = [] {
        const auto seed = fuzz::scratch() / "seed.json";
        fuzz::put(seed, R"({"accounts": [{"id": "10001", "password": "pw-a", "first_name": "Ada"},
                                           {"id": "10002", "password": "pw-b", "first_name": "Bo"}],
                             "friendships": [["10001", "10002"]], "scores": {"10001": 5}})");
        SocialServerOptions o;
        o.database = ":memory:";
        o.seed = seed.string();
        o.minimumHashCost = true;
        auto* s = new SocialServer(o);
        if (s->start(0) <= 0) std::abort();
        HttpSideRequest login;
        login.method = "POST";
        login.target = "/login";
        login.body = "account=10001&password=pw-a&permissions=public_profile,user_friends,email";
        const auto j = nlohmann::json::parse(s->handleRequest(login).text, nullptr, false);
        if (!j.is_object() || !j.contains("token")) std::abort();
        token = j["token"].get<std::string>();
        return s;
    }();
    auto request = http_side_parse(fuzz::as_text(data, size), HttpSideOptions{});
    if (!request) return 0;
    if (auto t = request->headers.find("x-fortivo-token"); t != request->headers.end() && t->second == "T")
        t->second = token;
    const HttpSideReply reply = server->handleRequest(*request);
    if (reply.status < 100 || reply.status > 599) std::abort();
    return 0;
}
