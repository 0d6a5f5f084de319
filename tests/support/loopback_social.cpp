#include "loopback_social.hpp"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/social_client.hpp"
#include "shell/globals.hpp"

namespace fortivo::test {

namespace {
httplib::Client client(int port) { return httplib::Client("127.0.0.1", port); }
}  // namespace

LocalSocialServer::LocalSocialServer(const std::string& seedJson) {
    // The unnamed stream closes at the end of this statement, so the seed is complete on disk
    // before the server gets its path.
    std::ofstream(dir_.path() / "seed.json") << seedJson;
    SocialServerOptions o;
    o.recordRequests = true;
    o.database = ":memory:";
    o.seed = (dir_.path() / "seed.json").string();
    o.minimumHashCost = true;  // what the tests check is not the hash's strength
    server_ = std::make_unique<SocialServer>(o);
    server_->start(0);
}

std::string LocalSocialServer::token(const std::string& account, const std::string& password) {
    auto r = client(port()).Post("/login",
                                 "account=" + account + "&password=" + password +
                                     "&permissions=public_profile,user_friends",
                                 "application/x-www-form-urlencoded");
    if (!r) return "";
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no object
    // and so gives the same empty token as no reply.
    const auto j = nlohmann::json::parse(r->body, nullptr, false);
    return j.is_object() ? j.value("token", "") : "";
}

int LocalSocialServer::send(const std::string& token, const std::string& to,
                            const std::string& data, const std::string& message) {
    auto r = client(port()).Post("/apprequests", {{SocialServer::kTokenHeader, token}},
                                 form_encode({{"to", to}, {"data", data}, {"message", message},
                                              {"frictionless", "1"}}),
                                 "application/x-www-form-urlencoded");
    // No HTTP status is negative, so -1 tells a missing reply from a refused request.
    return r ? r->status : -1;
}

int LocalSocialServer::remove(const std::string& token, const std::string& id) {
    auto r = client(port()).Delete("/" + id, {{SocialServer::kTokenHeader, token}});
    return r ? r->status : -1;
}

std::string LocalSocialServer::inbox(const std::string& token) {
    auto r = client(port()).Get("/me/apprequests", {{SocialServer::kTokenHeader, token}});
    if (!r) return "";
    const auto j = nlohmann::json::parse(r->body, nullptr, false);
    return j.is_object() && j.contains("data") ? j["data"].dump() : "";
}

int LocalSocialServer::handled(const std::string& method, const std::string& path,
                               const std::string& account) {
    int n = 0;
    for (const auto& r : server_->requests())
        n += r.method == method && r.path == path && r.account == account;
    return n;
}

LoopbackUser::LoopbackUser(LocalSocialServer& server, const std::string& account,
                           const std::string& password, TestOptions options, LoopbackSetup setup)
    : waitMs_(setup.waitMs) {
    // The options are a copy, and the app must stay unstarted here: the services below are swapped
    // before any screen can use them.
    options.startApp = false;
    app_ = std::make_unique<TestApp>(options);
    if (setup.http) {
        auto http = std::make_unique<CurlHttp>();
        // The pointer is taken before the move and lives as long as the service stays in its slot.
        // The fake that was there goes, so app().http() must not be used on such a user.
        http_ = http.get();
        app_->services().http = std::move(http);
    }
    ServerSocialNetwork::Config c;
    c.base = server.base();
    c.account = account;
    c.password = password;
    auto socialHttp = std::make_unique<CurlHttp>();
    social_ = socialHttp.get();
    auto net = std::make_unique<ServerSocialNetwork>(c, std::move(socialHttp), app_->log());
    if (setup.loggedIn) {
        net->login(setup.permissions);
        std::vector<AsyncReply> ignored;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The login is asynchronous: wait() lets the transfer move on and poll() lets the network
        // take its reply, for at most ten seconds.
        while (net->status() != SocialNetwork::kAuthorised && std::chrono::steady_clock::now() < end) {
            social_->wait(5);
            net->poll(ignored);
        }
        loggedIn_ = net->status() == SocialNetwork::kAuthorised;
    }
    app_->services().social = std::move(net);
    if (setup.loggedIn) global(app_->engine()).Auth = 1;
}

// Here social_ stays null and the test app's fake network stays in place, so frame() waits for the
// one client only.
LoopbackUser::LoopbackUser(TestOptions options, int waitMs) : waitMs_(waitMs) {
    options.startApp = false;
    app_ = std::make_unique<TestApp>(options);
    auto http = std::make_unique<CurlHttp>();
    http_ = http.get();
    app_->services().http = std::move(http);
}

// The step runs first so that the requests it makes are already on their way during the wait.
void LoopbackUser::frame() {
    app_->step();
    if (social_) social_->wait(waitMs_);
    if (http_) http_->wait(waitMs_);
}

void LoopbackUser::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

bool LoopbackUser::runUntil(const std::function<bool()>& pred, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        // The frame comes before the check, so even a condition that already holds costs one
        // frame.
        frame();
        if (pred()) return true;
    }
    return false;
}

}  // namespace fortivo::test
