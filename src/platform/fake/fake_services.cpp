#include "fake_services.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include <algorithm>
#include <iostream>

#include "platform/datetime.hpp"
#include "platform/desktop_services.hpp"
#include "platform/textdata.hpp"

namespace fortivo {

SteppedClock::SteppedClock(DateTime start) : startSeconds_(seconds_from_datetime(start)) {}

void SteppedClock::set(DateTime t) {
    // Restarting the frame count makes t the exact current time, but it also takes
    // millisSinceStart() back to 0.
    startSeconds_ = seconds_from_datetime(t);
    frames_ = 0;
}

std::int64_t SteppedClock::millisSinceStart() const {
    // Multiplying before dividing keeps the rounding from adding up: frames 1, 2 and 3 give 33, 66
    // and 100 ms, where adding 33 per frame would give 99.
    return static_cast<std::int64_t>(frames_ * 1000 / 30);
}

std::int64_t SteppedClock::localSeconds() const {
    // Whole seconds only: frame 29 still reads as the start second and frame 30 as one later.
    return startSeconds_ + static_cast<std::int64_t>(frames_ / 30);
}

DateTime SteppedClock::now() const { return datetime_from_seconds(localSeconds()); }

void RecordingLog::line(const std::string& text) {
    lines_.push_back(text);
    if (echo_) std::cerr << text << '\n';
}

bool RecordingLog::contains(const std::string& part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

bool RecordingLinks::open(const std::string& url, const std::string& target) {
    // A refused link leaves no trace in any of the lists.
    if (!link_allowed(url)) return false;
    opened.push_back(url);
    targets.push_back(target);
    // A failing link still counts as opened and returns true; the failure surfaces later through
    // takeFailed().
    if (failing) failed_.push_back(url);
    return true;
}

void FakeSocialNetwork::login(const std::vector<std::string>& permissions) {
    std::string joined;
    for (const auto& p : permissions) joined += (joined.empty() ? "" : ",") + p;
    calls.push_back({"login", joined, "", ""});
    status_ = loginOutcome;
    // Any outcome other than kAuthorised also drops the user id of an earlier login.
    userId_ = loginOutcome == kAuthorised ? loginUserId : "";
}

void FakeSocialNetwork::logout() {
    calls.push_back({"logout", "", "", ""});
    status_ = "NONE";
    userId_.clear();
}

void FakeSocialNetwork::graphRequest(RequestId id, const std::string& path,
                                     const std::string& method, const FormFields& params) {
    std::string p;
    for (const auto& [k, v] : params) p += (p.empty() ? "" : "&") + k + "=" + v;
    // Recorded before the checks below, so a request that gets no answer still shows up in calls.
    calls.push_back({"graph", path, method, p});
    auto it = graph.find(path);
    if (status_ != kAuthorised || it == graph.end()) return;
    AsyncReply r;
    r.kind = AsyncReply::Kind::Social;
    r.id = id;
    r.httpCode = 200;
    r.body = it->second;
    // A list read with a limit gets no more, as from the network.
    for (const auto& [k, v] : params) {
        // Parsing without exceptions turns a body that isn't JSON into a value that fails
        // is_object(), so it passes through unchanged. It is parsed anew for each parameter
        // because a trim replaces r.body.
        auto j = nlohmann::json::parse(r.body, nullptr, false);
        const std::size_t n = std::strtoul(v.c_str(), nullptr, 10);
        // With limit=2 a "data" array of three loses its last entry, while one of two or fewer
        // keeps the body's original text.
        if (k != "limit" || !j.is_object() || !j.contains("data") || !j["data"].is_array() || j["data"].size() <= n) continue;
        j["data"].erase(j["data"].begin() + static_cast<std::ptrdiff_t>(n), j["data"].end());
        r.body = j.dump();
    }
    // Only a path without a slash, such as "me", gets its fields split out as well; "me/friends"
    // carries just the body.
    if (path.find('/') == std::string::npos) r.data = social_reply_fields(it->second);
    queued_.push_back(std::move(r));
}

void FakeSocialNetwork::poll(std::vector<AsyncReply>& out) {
    for (auto& r : queued_) out.push_back(std::move(r));
    queued_.clear();
    // Recipients are read now, not when the dialog was opened. A result map its owner has dropped
    // is skipped, and with no recipients the map is left untouched; either way the invite is used
    // up.
    for (const auto& w : invites_)
        if (auto map = w.lock(); map && !inviteRecipients.empty())
            (*map)["to"] = list_write(inviteRecipients);
    invites_.clear();
}

void FakeSocialNetwork::sendAppRequest(const FormFields& params) {
    std::map<std::string, std::string> p(params.begin(), params.end());
    // Looking up a missing field in this local map yields an empty string, so the call is recorded
    // even when fields are absent.
    calls.push_back({"request", p["to"], p["message"], p["data"]});
}

void FakeSocialNetwork::deleteRequest(const std::string& requestId) {
    calls.push_back({"delete", requestId, "", ""});
}

void FakeSocialNetwork::feedDialog(const FormFields& post) {
    std::string keys;
    for (const auto& [k, v] : post) keys += (keys.empty() ? "" : ",") + k;
    calls.push_back({"feed", keys, "", ""});
    feedPosts.push_back(post);
}

void FakeSocialNetwork::inviteDialog(const std::string& title, const std::string& message,
                                     const std::string& picture,
                                     std::weak_ptr<SocialResultMap> result) {
    calls.push_back({"invite", title, message, picture});
    invites_.push_back(std::move(result));
}

std::string FakeSocialNetwork::profilePictureUrl(const std::string& id) const {
    return "https://graph.example.invalid/" + id + "/picture";
}

int MemoryNotifications::schedule(const DateTime& when, const std::string& title,
                                  const std::string& body, const std::string& tag) {
    entries_.push_back({nextId_, when, title, body, tag});
    // Ids count up from 1 and aren't reused after a cancel, so an old id can't hit a newer entry.
    return nextId_++;
}

void MemoryNotifications::cancel(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

std::vector<LocalNotifications::Entry> MemoryNotifications::takeDue(const DateTime& now) {
    return take_due_entries(entries_, now);
}

void FakePush::registerDevice() {
    registered_ = true;
    AsyncReply r;
    r.kind = AsyncReply::Kind::Push;
    r.data["type"] = "register";
    r.data["reg_id"] = id_;
    queue_.push_back(r);
}

void FakePush::receive(const std::string& data) {
    AsyncReply r;
    r.kind = AsyncReply::Kind::Push;
    r.data["type"] = "remote";
    r.data["data"] = data;
    queue_.push_back(r);
}

void FakePush::poll(std::vector<AsyncReply>& out) {
    while (!queue_.empty()) {
        out.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
}

}  // namespace fortivo
