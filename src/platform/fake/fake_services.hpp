#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.hpp"

namespace fortivo {

// A clock fixed at a start time that moves one frame (1/30 s) per advanceFrame.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(DateTime start);
    DateTime now() const override;
    std::int64_t millisSinceStart() const override;
    std::int64_t localSeconds() const override;
    void advanceFrame() override { ++frames_; }
    void set(DateTime t);
    std::uint64_t frames() const { return frames_; }

private:
    std::int64_t startSeconds_;
    std::uint64_t frames_ = 0;
};

class FakeDevice : public Device {
public:
    SystemProfile system_ = SystemProfile::Desktop;
    std::string version_ = "10";
    std::string name_ = "Test Device";
    std::string region_ = "GB";
    std::string language_ = "en";
    bool online_ = true;
    Size display_{1080, 1920};
    bool awake_ = false;

    SystemProfile system() const override { return system_; }
    std::string systemVersion() const override { return version_; }
    std::string deviceName() const override { return name_; }
    std::string region() const override { return region_; }
    std::string language() const override { return language_; }
    bool online() const override { return online_; }
    Size displaySize() const override { return display_; }
    void setKeepAwake(bool on) override { awake_ = on; }
    bool keepAwake() const override { return awake_; }
};

// Keeps every line; echoes to standard error when asked.
class RecordingLog : public Log {
public:
    explicit RecordingLog(bool echo = false) : echo_(echo) {}
    void line(const std::string& text) override;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const;
    void clear() { lines_.clear(); }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

class RecordingLinks : public Links {
public:
    bool open(const std::string& url, const std::string& target = "") override;
    // Every link opened afterwards is reported failed, as by an opener that exits with an error.
    bool failing = false;
    std::vector<std::string> takeFailed() override { return std::exchange(failed_, {}); }
    std::vector<std::string> opened;
    std::vector<std::string> targets;  // the window target of each link opened

private:
    std::vector<std::string> failed_;
};

class FakeMessageBox : public MessageBox {
public:
    void show(const std::string& text) override { shown.push_back(text); }
    bool ask(const std::string& text) override {
        shown.push_back(text);
        return answer;
    }
    std::vector<std::string> shown;
    bool answer = true;
};

// The social network for unit tests: state a test sets.
class FakeSocialNetwork : public SocialNetwork {
public:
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

    // The status a login leads to, and the JSON answers of Graph requests by path (a path
    // without one is never answered).
    std::string loginOutcome = kAuthorised;
    std::string loginUserId = "10001";
    std::map<std::string, std::string> graph;
    // Dialogs the next frame shows, as a network with dialogs of its own hands them over.
    std::vector<PlatformDialog> dialogs;
    std::vector<PlatformDialog> takeDialogs() override { return std::exchange(dialogs, {}); }
    std::vector<FormFields> feedPosts;
    // The friends an invite dialog reports as invited at the next poll (none: the dialog was
    // closed).
    std::vector<std::string> inviteRecipients;
    struct Call {
        std::string what, a, b, c;
    };
    std::vector<Call> calls;
    void setStatus(std::string s) { status_ = std::move(s); }

private:
    std::string status_ = "NONE";
    std::string userId_;
    std::vector<AsyncReply> queued_;
    std::vector<std::weak_ptr<SocialResultMap>> invites_;
};

class MemoryNotifications : public LocalNotifications {
public:
    int schedule(const DateTime& when, const std::string& title, const std::string& body,
                 const std::string& tag) override;
    std::vector<Entry> scheduled() const override { return entries_; }
    void cancel(int id) override;
    std::vector<Entry> takeDue(const DateTime& now) override;

private:
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

class FakePush : public RemotePush {
public:
    void registerDevice() override;
    std::string registrationId() const override { return registered_ ? id_ : ""; }
    void poll(std::vector<AsyncReply>& out) override;
    // A push as the device would deliver it.
    void receive(const std::string& data) override;
    std::string id_ = "PUSH-REG-0001";

private:
    bool registered_ = false;
    std::deque<AsyncReply> queue_;
};

}  // namespace fortivo
