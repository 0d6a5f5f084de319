#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "http.hpp"
#include "services.hpp"

namespace fortivo {

// The app's id on the social network, the setting SocialAppId; the local social server takes
// the same by default. Its scores are read at "<id>/scores".
inline constexpr const char* kSocialAppIdDefault = "300000000000001";
std::string social_app_id();

// The social server's login reply as the app reads it: the status it names and, for an
// authorised login, the token and the user id in their forms. Any field of another type, a
// token or id out of form, or no status: the status is FAILED and nothing else is taken.
struct LoginReply {
    std::string status;
    std::string token, id;  // only for AUTHORISED
};
LoginReply read_login_reply(const std::string& body);

// The social network of this build, reached over HTTP: logs in with the configured account
// and password, keeps the login token in memory only and sends it with every Graph request.
// The feed and invite dialogs are the layer's own, shown by the engine over the app: what will
// be posted or who is invited, with Post and Cancel; the app-requests dialog is carried out at
// once, as the network's frictionless one.
class ServerSocialNetwork : public SocialNetwork {
public:
    struct Config {
        std::string base;      // SocialServerBaseAddress, ending in "/"
        std::string account;   // SocialAccount
        std::string password;  // SocialPassword; never logged
        std::string pictures;  // SocialPictureEndpoint: "<user id>/picture" follows it
        int timeoutMs = 20000;
    };
    // The settings SocialServerBaseAddress, SocialAccount and SocialPassword.
    static Config fromSettings();

    ServerSocialNetwork(Config config, std::unique_ptr<Http> http, Log& log);

    void login(const std::vector<std::string>& permissions) override;
    void logout() override;
    std::string status() const override { return status_; }
    std::string userId() const override { return userId_; }
    void graphRequest(RequestId id, const std::string& path, const std::string& method,
                      const FormFields& params) override;
    void poll(std::vector<AsyncReply>& out) override;
    void sendAppRequest(const FormFields& params) override;
    void deleteRequest(const std::string& requestId) override;
    void feedDialog(const FormFields& post) override;
    void inviteDialog(const std::string& title, const std::string& message,
                      const std::string& picture, std::weak_ptr<SocialResultMap> result) override;
    std::string profilePictureUrl(const std::string& userId) const override;
    std::vector<PlatformDialog> takeDialogs() override { return std::exchange(dialogs_, {}); }

    Http& http() { return *http_; }

private:
    // A form POST with the login token; its request id.
    RequestId postWithToken(const std::string& path, const FormFields& fields);
    void fillInvite(const AsyncReply& h, const std::weak_ptr<SocialResultMap>& result);

    Config config_;
    std::unique_ptr<Http> http_;
    Log& log_;
    std::string status_ = "NONE";
    std::string userId_;
    std::string token_;
    RequestId nextId_ = 1;
    RequestId loginId_ = 0;
    // A 401 says the token is gone (expired, or pushed out by newer logins): it is dropped and
    // the login made again with the same permissions, once until the app logs in itself.
    std::vector<std::string> permissions_;
    void startLogin();
    bool loggedInAgain_ = false;
    // Our HTTP request -> the caller's request, and whether its reply is one object whose
    // fields are taken (me, a user); the lists' replies are left to their readers.
    std::map<RequestId, std::pair<RequestId, bool>> graph_;
    std::map<RequestId, std::weak_ptr<SocialResultMap>> invites_;  // invite dialogs in flight
    std::vector<AsyncReply> ready_;
    std::vector<PlatformDialog> dialogs_;
    // A dialog answered after this network is gone does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace fortivo
