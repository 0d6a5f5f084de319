#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/curl_http.hpp"
#include "social/social_server.hpp"
#include "support/test_app.hpp"

namespace fortivo::test {

// The local social server in process on a free port, seeded from JSON text.
class LocalSocialServer {
public:
    explicit LocalSocialServer(const std::string& seedJson);
    SocialServer& server() { return *server_; }
    int port() const { return server_->port(); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port()) + "/"; }
    // A token of the account, as another user's app would hold it.
    std::string token(const std::string& account, const std::string& password);
    // An app request from that account, as its dialog sends it; the HTTP status.
    int send(const std::string& token, const std::string& to, const std::string& data,
             const std::string& message = "Hi");
    // Deletes a received request as its recipient's app does; the HTTP status.
    int remove(const std::string& token, const std::string& id);
    // The account's received requests, the "data" list as JSON text.
    std::string inbox(const std::string& token);
    // The requests the server handled of this method and path from that account.
    int handled(const std::string& method, const std::string& path, const std::string& account);

private:
    TempDir dir_;
    std::unique_ptr<SocialServer> server_;
};

// How a loopback user's app is set up.
struct LoopbackSetup {
    // Logged in before the app starts (Auth 1) with these permissions; else the app logs in on
    // its way, as a user's does.
    bool loggedIn = true;
    std::vector<std::string> permissions{"public_profile", "user_friends"};
    // The app's own HTTP over loopback too; else the test app's fake answers it.
    bool http = true;
    int waitMs = 1;  // how long a frame waits for each client's replies on their way
};

// A test app whose social network (and HTTP) go over loopback to the local social server as
// the account, or whose HTTP alone does: the one set-up of every test that talks to the local
// servers.
class LoopbackUser {
public:
    LoopbackUser(LocalSocialServer& server, const std::string& account,
                 const std::string& password, TestOptions options = {}, LoopbackSetup setup = {});
    // No social account: the app's HTTP alone over loopback (to the local content server).
    explicit LoopbackUser(TestOptions options, int waitMs = 5);
    TestApp& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    // Whether the login before the start went through (always, when none was asked).
    bool loggedIn() const { return loggedIn_; }
    // One frame, then a short wait for the replies on their way.
    void frame();
    void frames(int n);
    // Frames until pred holds, at most ms of wall time; whether it held.
    bool runUntil(const std::function<bool()>& pred, int ms = 10000);

private:
    std::unique_ptr<TestApp> app_;
    CurlHttp* social_ = nullptr;
    CurlHttp* http_ = nullptr;
    int waitMs_ = 1;
    bool loggedIn_ = true;
};

}  // namespace fortivo::test
