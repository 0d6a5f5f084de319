/*
 * Logs in to a social server over HTTP, holds the token it gives and sends the app's social
 * requests with it. Calls only start requests; poll() later matches each HTTP reply by id to the
 * login, an invite or a Graph request. HTTP ids come from a counter of this class, and graph_ maps
 * them back to the callers' own ids. Dialogs are queued with an answer callback that sends the
 * post once the user confirms, so the callback has to check the session again.
 */
#include "social_client.hpp"

#include <nlohmann/json.hpp>

#include "settings.hpp"
#include "textdata.hpp"

namespace fortivo {

namespace {
constexpr const char* kDefaultBase = "http://127.0.0.1:8789/";
constexpr const char* kTokenHeader = "X-Fortivo-Token: ";

// Takes 1 to 128 lower-case hex digits. The token is put into a header line as it stands, so a
// space or line break must not get through.
bool token_form(const std::string& t) {
    if (t.empty() || t.size() > 128) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// For requests refused before anything is sent; id is the caller's, and the non-zero status marks
// the failure.
AsyncReply failed(RequestId id) {
    AsyncReply r;
    r.kind = AsyncReply::Kind::Social;
    r.id = id;
    r.status = 1;
    return r;
}
}  // namespace

// A reply counts only if it is a JSON object with a known status; anything else reads as kFailed.
// Token and id are handed on only with kAuthorised. For example, status "AUTHORISED" with token
// "ab12" but no id leaves r.id empty, which social_user_id refuses, so the login has failed.
LoginReply read_login_reply(const std::string& body) {
    LoginReply failedLogin{SocialNetwork::kFailed, "", ""};
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return failedLogin;
    // A field present must be a text; a missing token or id is refused below for AUTHORISED.
    const auto text = [&](const char* key, std::string& out) {
        const auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    LoginReply r;
    if (!text("status", r.status) || !text("token", r.token) || !text("id", r.id)) return failedLogin;
    if (r.status == SocialNetwork::kAuthorised)
        return token_form(r.token) && social_user_id(r.id) ? r : failedLogin;
    // "PENDING" has no constant: it is passed on as it is, and readers of status() take such other
    // text as a login in progress.
    if (r.status == SocialNetwork::kIdle || r.status == SocialNetwork::kDenied || r.status == SocialNetwork::kFailed || r.status == "PENDING")
        return {r.status, "", ""};
    return failedLogin;
}

std::string social_app_id() { return setting("SocialAppId", kSocialAppIdDefault); }

ServerSocialNetwork::Config ServerSocialNetwork::fromSettings() {
    Config c;
    c.base = setting("SocialServerBaseAddress", kDefaultBase);
    // Paths are appended directly, so both addresses need the closing slash. base is finished
    // first because the default for pictures is built from it: a base ending in "/api" becomes
    // "/api/", and pictures "/api/public/".
    if (!c.base.empty() && c.base.back() != '/') c.base += '/';
    c.account = setting("SocialAccount", "");
    c.password = setting("SocialPassword", "");
    c.pictures = setting("SocialPictureEndpoint", c.base + "public/");
    if (!c.pictures.empty() && c.pictures.back() != '/') c.pictures += '/';
    return c;
}

ServerSocialNetwork::ServerSocialNetwork(Config config, std::unique_ptr<Http> http, Log& log)
    : config_(std::move(config)), http_(std::move(http)), log_(log) {
    // The same default as in fromSettings(), for a config filled in another way; base must already
    // end in a slash here.
    if (config_.pictures.empty()) config_.pictures = config_.base + "public/";
}

// Without an account the login fails at once; a login in flight reads "OPENING".
void ServerSocialNetwork::login(const std::vector<std::string>& permissions) {
    if (config_.account.empty() || config_.password.empty()) {
        status_ = kFailed;
        return;
    }
    if (loginId_ != 0) return;  // the one in flight answers for this one too
    // Kept for the login that poll() may start by itself, which has no caller to pass them.
    permissions_ = permissions;
    // A login asked for by the caller allows one automatic login again.
    loggedInAgain_ = false;
    startLogin();
}

void ServerSocialNetwork::startLogin() {
    const std::vector<std::string>& permissions = permissions_;
    std::string perms;
    for (const auto& p : permissions) perms += (perms.empty() ? "" : ",") + p;
    HttpRequest r;
    // poll() knows the login's answer by this id, and a non-zero loginId_ also marks a login as in
    // flight, which keeps a second from starting.
    r.id = loginId_ = nextId_++;
    r.method = HttpRequest::Method::Post;
    r.url = config_.base + "login";
    r.body = form_encode({{"account", config_.account}, {"password", config_.password},
                          {"permissions", perms}});
    r.timeoutMs = config_.timeoutMs;
    status_ = "OPENING";
    http_->start(r);
}

// Ends the session on this side only; nothing is sent. With the token empty, later Graph requests
// are answered as failed.
void ServerSocialNetwork::logout() {
    token_.clear();
    userId_.clear();
    status_ = "NONE";
}

void ServerSocialNetwork::graphRequest(RequestId id, const std::string& path,
                                       const std::string& method, const FormFields& params) {
    // DELETE is accepted only for a lone id, so "me/scores" can be read and posted to but not
    // deleted.
    const bool remove = method == "DELETE" && social_request_id(path);
    // The one write a Graph request makes: the caller's score.
    const bool post = method == "POST" && path == "me/scores";
    if (token_.empty() || (method != "GET" && !remove && !post) || !social_path_allowed(path)) {
        // A refused request still gets an answer: it waits in ready_ for the next poll(), so its
        // owner is not left waiting.
        ready_.push_back(failed(id));
        return;
    }
    HttpRequest r;
    r.id = nextId_++;
    if (remove) r.method = HttpRequest::Method::Delete;
    if (post) {
        r.method = HttpRequest::Method::Post;
        r.url = config_.base + path;
        r.body = form_encode(params);
    } else {
        // Parameters go into the address here, while the score post carries them in its body.
        r.url = config_.base + path + (params.empty() ? "" : "?" + form_encode(params));
    }
    r.headers = {kTokenHeader + token_};
    r.timeoutMs = config_.timeoutMs;
    // The flag says whether to split the reply into fields: true for "me" or a lone id, false for
    // a path with a slash such as "me/friends", whose reply carries the body alone.
    graph_[r.id] = {id, path.find('/') == std::string::npos};
    http_->start(r);
}

void ServerSocialNetwork::poll(std::vector<AsyncReply>& out) {
    std::vector<AsyncReply> in;
    http_->poll(in);
    for (AsyncReply& h : in) {
        if (h.id == loginId_) {
            loginId_ = 0;
            // The HTTP code is not looked at, since the body's own status field tells how the
            // login went; a transport failure reads as kFailed.
            const LoginReply lr = h.status == 0 ? read_login_reply(h.body) : LoginReply{kFailed, "", ""};
            status_ = lr.status;
            if (lr.status == kAuthorised) {
                token_ = lr.token;
                userId_ = lr.id;
            }
            continue;
        }
        if (auto inv = invites_.find(h.id); inv != invites_.end()) {
            fillInvite(h, inv->second);
            invites_.erase(inv);
            continue;
        }
        auto it = graph_.find(h.id);
        // Replies to feed posts, app requests and deletions are in none of the maps and end here.
        if (it == graph_.end()) continue;
        AsyncReply r;
        r.kind = AsyncReply::Kind::Social;
        r.id = it->second.first;
        r.httpCode = h.httpCode;
        // Only a delivered HTTP 200 gives 0. A transport failure keeps its own status, and any
        // other code becomes 1: status 0 with code 404 gives 1, while httpCode still says 404.
        r.status = h.status == 0 && h.httpCode == 200 ? 0 : (h.status != 0 ? h.status : 1);
        // On a 401 one new login is started with the kept permissions. loggedInAgain_ stops an
        // endless round of refusals and logins until a Graph request succeeds or login() is
        // called. Further 401s in the same batch find the token empty and start nothing. The
        // refused request is not repeated; its owner gets the failed reply.
        if (h.status == 0 && h.httpCode == 401 && !token_.empty() && !loggedInAgain_ && loginId_ == 0) {
            log_.write({"SOCIAL", "TOKEN REFUSED", "LOGIN AGAIN"});
            token_.clear();
            loggedInAgain_ = true;
            startLogin();
        }
        if (r.status == 0) {
            loggedInAgain_ = false;
            r.body = std::move(h.body);
            // Reads r.body, because h.body has just been moved from.
            if (it->second.second) r.data = social_reply_fields(r.body);
        }
        graph_.erase(it);
        out.push_back(std::move(r));
    }
    for (auto& r : ready_) out.push_back(std::move(r));
    ready_.clear();
}

// Sent at once, as the network's frictionless dialog would; the reply is not read.
void ServerSocialNetwork::sendAppRequest(const FormFields& params) {
    log_.write({"SOCIAL", "APP REQUESTS DIALOG"});
    if (token_.empty()) return;
    HttpRequest r;
    // The id is stored nowhere, which is why poll() passes over the reply.
    r.id = nextId_++;
    r.method = HttpRequest::Method::Post;
    r.url = config_.base + "apprequests";
    r.body = form_encode(params);
    r.headers = {kTokenHeader + token_};
    r.timeoutMs = config_.timeoutMs;
    http_->start(r);
}

void ServerSocialNetwork::deleteRequest(const std::string& requestId) {
    // requestId becomes the whole path, so only digits with inner underscores may pass; anything
    // else is ignored before the log is written.
    if (token_.empty() || !social_request_id(requestId)) return;
    log_.write({"SOCIAL", "DELETE REQUEST", requestId});
    HttpRequest r;
    r.id = nextId_++;
    r.method = HttpRequest::Method::Delete;
    r.url = config_.base + requestId;
    r.headers = {kTokenHeader + token_};
    r.timeoutMs = config_.timeoutMs;
    http_->start(r);
}

// Callers must check the token first, as whatever token_ holds is sent. The returned id lets an
// invite find its reply; a feed post has no use for it.
RequestId ServerSocialNetwork::postWithToken(const std::string& path, const FormFields& fields) {
    HttpRequest r;
    r.id = nextId_++;
    r.method = HttpRequest::Method::Post;
    r.url = config_.base + path;
    r.body = form_encode(fields);
    r.headers = {kTokenHeader + token_};
    r.timeoutMs = config_.timeoutMs;
    http_->start(r);
    return r.id;
}

namespace {
constexpr const char* kPost = "Post";
constexpr const char* kCancel = "Cancel";

// The first value under key; a missing key and an empty value look the same to the caller.
std::string field(const FormFields& f, const std::string& key) {
    for (const auto& [k, v] : f)
        if (k == key) return v;
    return "";
}
}  // namespace

// The user sees what will be posted; Post sends it with its keys in order (the reply is not
// read), Cancel sends nothing. Neither outcome reaches the caller, as on the network.
void ServerSocialNetwork::feedDialog(const FormFields& post) {
    log_.write({"SOCIAL", "FEED DIALOG", std::to_string(post.size())});
    if (token_.empty()) return;
    PlatformDialog d;
    d.title = "Post to your feed";
    // Missing or empty fields add no blank line: a name and a link without a description show as
    // two lines.
    for (const char* key : {"name", "description", "link"})
        if (const std::string v = field(post, key); !v.empty())
            d.text += (d.text.empty() ? "" : "\n") + v;
    d.confirm = kPost;
    d.cancel = kCancel;
    // The answer can come after this object is gone, so alive_ is watched through a weak pointer
    // and tested before any member is touched. post is copied because the caller's reference may
    // not last that long.
    d.answered = [this, alive = std::weak_ptr<int>(alive_), post](bool confirmed) {
        if (alive.expired()) return;
        log_.write({"SOCIAL", "FEED DIALOG", confirmed ? "POSTED" : "CANCELLED"});
        // Tested again, as a logout may have come while the dialog was showing.
        if (confirmed && !token_.empty()) postWithToken("me/feed", post);
    };
    dialogs_.push_back(std::move(d));
}

// The user sees the message and who gets it; Post invites the contacts (or the server's
// setting cancels), Cancel leaves the result map without "to", the caller's cancelled path.
// Only digit ids reach the result map.
void ServerSocialNetwork::inviteDialog(const std::string& title, const std::string& message,
                                       const std::string& picture,
                                       std::weak_ptr<SocialResultMap> result) {
    log_.write({"SOCIAL", "INVITE DIALOG"});
    if (token_.empty()) return;
    PlatformDialog d;
    d.title = "Invite friends to " + title;
    d.text = message + "\nTo: your contacts who do not use " + title + " yet";
    d.confirm = kPost;
    d.cancel = kCancel;
    d.answered = [this, alive = std::weak_ptr<int>(alive_), title, message, picture,
                  result = std::move(result)](bool confirmed) {
        if (alive.expired()) return;
        log_.write({"SOCIAL", "INVITE DIALOG", confirmed ? "POSTED" : "CANCELLED"});
        if (!confirmed || token_.empty()) return;
        const RequestId id = postWithToken(
            "me/invites", {{"title", title}, {"message", message}, {"picture", picture}});
        // poll() finds the result map through this entry when the reply comes. The map is held
        // weakly, so its owner stays free to drop it meanwhile.
        invites_[id] = result;
    };
    dialogs_.push_back(std::move(d));
}

void ServerSocialNetwork::fillInvite(const AsyncReply& h,
                                     const std::weak_ptr<SocialResultMap>& result) {
    // On any failure the map is left untouched, which its owner sees just as it sees a cancel.
    if (h.status != 0 || h.httpCode != 200) return;
    const auto j = nlohmann::json::parse(h.body, nullptr, false);
    if (!j.is_object() || !j.contains("to") || !j["to"].is_array()) return;
    TextList to;
    // Entries of another type or form are skipped: from ["12", 34, "a"] only "12" is kept, since
    // 34 is a number and not a text.
    for (const auto& id : j["to"])
        if (id.is_string() && social_user_id(id.get<std::string>())) to.push_back(id.get<std::string>());
    auto map = result.lock();
    // With no id left "to" is not set at all, so an empty list is never reported as invitations
    // sent.
    if (map && !to.empty()) (*map)["to"] = list_write(to);
}

// The id becomes part of the address, so it must be digits: "12" gives the pictures address
// followed by "12/picture", while "me" gives empty text.
std::string ServerSocialNetwork::profilePictureUrl(const std::string& userId) const {
    return social_user_id(userId) ? config_.pictures + userId + "/picture" : std::string();
}

}  // namespace fortivo
