#pragma once
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "services.hpp"

namespace fortivo {

// True for the addresses a link may open: http, https and store pages.
bool link_allowed(const std::string& url);
// "scheme://host:port" of an address, lower case, the port spelled out; "" without a scheme.
std::string link_origin(const std::string& url);
// Also false for an address on one of the private servers (the account server): links are
// public pages only.
bool link_allowed(const std::string& url, std::span<const std::string> privateServers);

class SystemClock : public Clock {
public:
    SystemClock();
    DateTime now() const override;
    std::int64_t millisSinceStart() const override;
    std::int64_t localSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class DesktopDevice : public Device {
public:
    DesktopDevice(SystemProfile system, Size display, std::string language, std::string region,
                  bool online);
    SystemProfile system() const override { return system_; }
    std::string systemVersion() const override;
    std::string deviceName() const override;
    std::string region() const override { return region_; }
    std::string language() const override { return language_; }
    bool online() const override { return online_; }
    void setOnline(bool on) { online_ = on; }
    Size displaySize() const override { return display_; }
    void setKeepAwake(bool on) override { awake_ = on; }
    bool keepAwake() const override { return awake_; }

    // The device language and region from the environment (LANG and friends).
    static std::string environmentLanguage();
    static std::string environmentRegion();

private:
    SystemProfile system_;
    Size display_;
    std::string language_, region_;
    bool online_;
    bool awake_ = false;
};

class StderrLog : public Log {
public:
    void line(const std::string& text) override;
};

// The desktop's opener of links: the setting LinkOpener, "xdg-open" unless set.
std::string link_opener();

// Opens a link with the desktop's opener, an argument vector and no shell, and logs it
// (LINK >>> OPEN >>> address). The opener is reaped later, without waiting for it; one that
// cannot start or exits with a failure makes the link a failed one, logged with the reason.
class DesktopLinks : public Links {
public:
    DesktopLinks(Log& log, std::vector<std::string> privateServers, std::string opener);
    ~DesktopLinks() override;
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;
    bool open(const std::string& url, const std::string& target = "") override;
    std::vector<std::string> takeFailed() override;
    // Openers started and not reaped yet.
    std::size_t running() const { return children_.size(); }

private:
    struct Child {
        int pid;
        std::string url;
    };
    void failed(const std::string& url, const std::string& why);
    void reap();

    Log& log_;
    std::vector<std::string> privateServers_;
    std::string opener_;
    std::vector<Child> children_;
    std::vector<std::string> failed_;
};

// Screen views and events as lines of analytics.log in the data folder.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::filesystem::path dataDir) : file_(dataDir / "analytics.log") {}
    void start(const std::string& trackingId) override;
    bool started() const override { return started_; }
    void screenView(const std::string& name) override;
    void event(const std::string& category, const std::string& action, const std::string& label,
               long value) override;

private:
    void append(const std::string& line);
    std::filesystem::path file_;
    bool started_ = false;
};

}  // namespace fortivo
