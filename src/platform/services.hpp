#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio.hpp"
#include "canvas.hpp"
#include "http.hpp"
#include "types.hpp"

namespace fortivo {

enum class SystemProfile { Desktop, Android, Ios };

struct DateTime {
    int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int weekday = 0;  // 0 Sunday .. 6 Saturday
};

class Device {
public:
    virtual ~Device() = default;
    virtual SystemProfile system() const = 0;
    virtual std::string systemVersion() const = 0;
    virtual std::string deviceName() const = 0;
    virtual std::string region() const = 0;
    virtual std::string language() const = 0;
    virtual bool online() const = 0;
    virtual Size displaySize() const = 0;
    virtual void setKeepAwake(bool on) = 0;
    virtual bool keepAwake() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    virtual std::int64_t millisSinceStart() const = 0;
    // Seconds since 1970 of the local time now, as if the local zone were UTC.
    virtual std::int64_t localSeconds() const = 0;
    virtual void advanceFrame() {}  // stepped clocks move one frame
};

// Seedable generator for the app's own draws, and the operating system's secure source.
class Random {
public:
    explicit Random(std::uint64_t seed) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    double real() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    static int secureRange(int lo, int hi);  // inclusive
private:
    std::mt19937_64 gen_;
};

class Log {
public:
    virtual ~Log() = default;
    // Upper-case parts joined by " >>> ".
    void write(std::initializer_list<std::string> parts);
    virtual void line(const std::string& text) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    // Opens http, https and store addresses; returns false for any other, and for one the
    // opener could not be started for.
    virtual bool open(const std::string& url, const std::string& target = "") = 0;
    // The links that did not open since the last call (the opener could not start, or it
    // failed), in order; the engine asks once a frame and tells the user.
    virtual std::vector<std::string> takeFailed() { return {}; }
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text) = 0;            // does not wait
    virtual bool ask(const std::string& text) = 0;             // waits for the user
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start(const std::string& trackingId) = 0;
    virtual bool started() const = 0;
    virtual void screenView(const std::string& name) = 0;
    virtual void event(const std::string& category, const std::string& action,
                       const std::string& label, long value) = 0;
};

// A dialog of the platform's own over the app (the social network's feed and invite dialogs):
// the app runs on beneath it and takes no input while it shows. `answered` gets true for the
// confirm button, false for cancel or the back key.
struct PlatformDialog {
    std::string title, text, confirm, cancel;
    std::function<void(bool confirmed)> answered;
};

// A map the social network fills between frames; its owner watches it.
using SocialResultMap = std::map<std::string, std::string>;

// The social network as the app sees it. The login status changes between frames and the app
// polls it; Graph requests are answered as engine replies to their owner by request id.
class SocialNetwork {
public:
    static constexpr const char* kAuthorised = "AUTHORISED";
    static constexpr const char* kIdle = "IDLE";
    static constexpr const char* kFailed = "FAILED";
    static constexpr const char* kDenied = "DENIED";

    virtual ~SocialNetwork() = default;
    virtual void login(const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    // kAuthorised, kIdle, kFailed, kDenied; any other text: the login is in progress.
    virtual std::string status() const = 0;
    virtual std::string userId() const = 0;
    // Reached through Engine::socialRequest, which checks the path first. The answer comes
    // back from poll() as a Social reply with the same id: body the JSON text, data its top-level
    // fields (see social_reply_fields).
    virtual void graphRequest(RequestId id, const std::string& path, const std::string& method,
                              const FormFields& params) = 0;
    virtual void poll(std::vector<AsyncReply>& out) = 0;
    // The dialogs opened since the last call, for the engine to show; it asks once a frame.
    virtual std::vector<PlatformDialog> takeDialogs() { return {}; }
    // The app-requests dialog with its parameters (to, data, message, frictionless, title);
    // its outcome is not reported.
    virtual void sendAppRequest(const FormFields& params) = 0;
    virtual void deleteRequest(const std::string& requestId) = 0;
    // The feed dialog with its keys in order; its outcome is not reported.
    virtual void feedDialog(const FormFields& post) = 0;
    // The app-invite dialog. When the user sends invitations, the network later puts "to"
    // (the invited ids as a text list) into the result map, unless its owner has let it go.
    virtual void inviteDialog(const std::string& title, const std::string& message,
                              const std::string& picture,
                              std::weak_ptr<SocialResultMap> result) = 0;
    virtual std::string profilePictureUrl(const std::string& userId) const = 0;
};

// Ids in the network's form: digits for users, digits and "_" for requests.
bool social_user_id(const std::string& id);
bool social_request_id(const std::string& id);
// Paths are built only from me, me/friends, me/apprequests, me/scores, <id>/scores and ids.
bool social_path_allowed(const std::string& path);
// A reply's top-level fields as text: strings as they are, numbers and booleans written out,
// objects by their "name" (hometown, location); lists and nameless objects are left out.
std::map<std::string, std::string> social_reply_fields(const std::string& json);

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    struct Entry {
        int id = 0;
        DateTime when;
        std::string title, body, tag;
    };
    virtual int schedule(const DateTime& when, const std::string& title, const std::string& body,
                         const std::string& tag) = 0;
    virtual std::vector<Entry> scheduled() const = 0;
    virtual void cancel(int id) = 0;
    // The entries whose time has come by `now`, in the order of their times: they leave the
    // schedule, to be delivered once. The engine asks once a frame.
    virtual std::vector<Entry> takeDue(const DateTime& now) = 0;
};

class RemotePush {
public:
    virtual ~RemotePush() = default;
    virtual void registerDevice() = 0;
    virtual std::string registrationId() const = 0;
    // Registrations and received pushes as replies with id 0 (broadcast).
    virtual void poll(std::vector<AsyncReply>& out) = 0;
    // The app starts (or starts again); a device's service then reports its registration.
    virtual void appStarted() {}
    // A received push with this data text, reported at the next poll like any other; a local
    // notification the user taps arrives this way with its tag.
    virtual void receive(const std::string& data) = 0;
};

struct Paths {
    std::filesystem::path data;     // the user's files
    std::filesystem::path content;  // read-only content data
    std::filesystem::path assets;   // pictures and their catalogue
    std::filesystem::path sounds;   // generated clips
};

// Everything the engine and the app reach outside themselves.
struct Services {
    Paths paths;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Http> http;
    std::unique_ptr<Device> device;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Log> log;
    std::unique_ptr<Links> links;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<RemotePush> push;
    Random random{1};
};

}  // namespace fortivo
