#pragma once
#include <memory>
#include <string>
#include <vector>

#include "http_side/http_side.hpp"
#include "platform/social_client.hpp"

namespace fortivo {

struct SocialServerOptions {
    HttpSideOptions http;
    std::string database = "fortivo_social.db";  // ":memory:" keeps nothing
    std::string seed;                            // a JSON file of accounts and friendships
    // Grants the hometown, birthday and location fields, which no login permission covers.
    bool grantAllFields = false;
    // Folder of the public profile pictures, <user id>.png or <user id>.svg.
    std::string pictures;
    // The app whose scores <app id>/scores lists; the app's setting SocialAppId.
    std::string appId = kSocialAppIdDefault;
    // Test options: answer every request with this status (0: off), wait before handling,
    // or drop the connection without an answer.
    int fixedStatus = 0;
    int delayMs = 0;
    bool dropConnection = false;
    // A login's token expires after this long unused (--token-expiry-days); an account keeps at
    // most kTokensPerAccount tokens, its oldest going first.
    long long tokenExpirySeconds = 30LL * 24 * 3600;
    static constexpr std::size_t kTokensPerAccount = 8;
    // Test option: passwords hashed at the hash's minimum cost (tests with many accounts, fuzzing).
    bool minimumHashCost = false;
    // Test option: keep the last kRecordMax requests handled, for requests().
    bool recordRequests = false;
    static constexpr std::size_t kRecordMax = 10000;
    // The most recipients one app-requests dialog may name: more than any friend list the app
    // shows; a longer "to" is refused with 400.
    static constexpr std::size_t kMaxRecipients = 5000;
};

// The social network of this build. Accounts with digit ids, their profile fields and a
// password kept as a hash; friendships. A login with account and password gives a random
// token; every other request carries it in the X-Fortivo-Token header, and the acting account
// is taken from the token alone. `me` answers only the fields asked and covered by the login's
// permissions: public_profile covers id, names and gender, email the e-mail.
// App requests go only from the token's account to its friends, and only their recipient
// may delete them; public pictures need no token. Scores: me/scores stores the token's
// account's, <app id>/scores lists its own and, with user_friends, its friends'.
// me/feed keeps a feed post with its account; me/invites invites the account's contacts who do
// not use the app and answers their ids as "to", or "cancelled" when the account is set so.
class SocialServer {
public:
    static constexpr int kDefaultPort = 8789;
    static constexpr const char* kTokenHeader = "X-Fortivo-Token";

    explicit SocialServer(SocialServerOptions options);
    ~SocialServer();
    SocialServer(const SocialServer&) = delete;
    SocialServer& operator=(const SocialServer&) = delete;

    // Opens the database, imports the seed and listens on port (0: a free one); the port, or -1.
    int start(int port = 0);
    void stop();
    int port() const;
    // What the server answers a request, as its network side asks it (fuzzing).
    HttpSideReply handleRequest(const HttpSideRequest& request);
    // Why start failed.
    const std::string& error() const;

    void setFixedStatus(int status);
    void setDelayMs(int ms);
    void setDropConnection(bool on);
    void setGrantAllFields(bool on);
    // What a login of that account leads to: authorised, idle, failed, denied or pending.
    bool setLoginOutcome(const std::string& account, const std::string& outcome);

    // Feed posts with the posting account and their fields in order; invites sent.
    struct FeedPost {
        std::string account;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    std::vector<FeedPost> feedPosts() const;
    struct Invite {
        std::string sender, recipient, title, message;
    };
    std::vector<Invite> invites() const;
    // "send" (the default) or "cancelled": what the account's invite dialogs do.
    bool setInviteOutcome(const std::string& account, const std::string& outcome);

    // The requests handled, without tokens or passwords, when recordRequests is set.
    struct Recorded {
        std::string method, path, query, account;
        std::string refused;  // app-request recipients turned away, each followed by ","
    };
    std::vector<Recorded> requests() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fortivo
