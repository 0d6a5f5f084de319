/*
 * Provides the desktop side of the app's services: wall and steady time, facts about the machine,
 * opening of links and an analytics file. A link is checked against the allowed schemes and the
 * private servers, then handed to a spawned opener whose process id is kept. Later calls of
 * takeFailed collect the openers that have ended and return the addresses that failed, so a
 * failure after the start is known only then.
 */
#include "desktop_services.hpp"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <utility>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "datetime.hpp"
#include "ini_file.hpp"
#include "settings.hpp"

extern char** environ;

namespace fortivo {

bool link_allowed(const std::string& url) {
    static constexpr const char* kSchemes[] = {"http://", "https://", "market://", "itms-apps://"};
    if (url.find_first_of(" \t\r\n") != std::string::npos) return false;
    for (const char* s : kSchemes) {
        const std::string p = s;
        if (url.size() > p.size()) {
            bool same = true;
            for (std::size_t i = 0; i < p.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(url[i])) == p[i];
            if (same) return true;
        }
    }
    return false;
}

std::string link_origin(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return "";
    std::string scheme = url.substr(0, sep);
    // Without a path, query or fragment the search gives npos; the huge count that results is cut
    // by substr to the rest of the text.
    std::string authority = url.substr(sep + 3, url.find_first_of("/?#", sep + 3) - (sep + 3));
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    for (char& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : authority)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const auto close = authority.rfind(']');
    const auto colon = authority.rfind(':');
    // The colons inside an IPv6 host's brackets are not a port separator: "[::1]" gets the default
    // port, "[::1]:8080" keeps its own.
    const bool hasPort = colon != std::string::npos && (close == std::string::npos || colon > close);
    if (!hasPort) authority += scheme == "https" ? ":443" : scheme == "http" ? ":80" : "";
    return scheme + "://" + authority;
}

bool link_allowed(const std::string& url, std::span<const std::string> privateServers) {
    if (!link_allowed(url)) return false;
    const std::string origin = link_origin(url);
    for (const auto& server : privateServers)
        if (link_origin(server) == origin) return false;
    return true;
}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

// The local calendar fields are counted as if they were UTC, so the result follows the wall clock,
// daylight saving jumps included, and is not Unix time.
std::int64_t SystemClock::localSeconds() const {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    DateTime d{lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec,
               lt.tm_wday};
    return seconds_from_datetime(d);
}

DateTime SystemClock::now() const { return datetime_from_seconds(localSeconds()); }

// Measured on the steady clock, so a change of the system date does not move it.
std::int64_t SystemClock::millisSinceStart() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

DesktopDevice::DesktopDevice(SystemProfile system, Size display, std::string language,
                             std::string region, bool online)
    : system_(system),
      display_(display),
      language_(std::move(language)),
      region_(std::move(region)),
      online_(online) {}

std::string DesktopDevice::systemVersion() const {
    utsname u{};
    if (uname(&u) != 0) return "0";
    std::string r = u.release;
    std::size_t n = 0;
    while (n < r.size() && std::isdigit(static_cast<unsigned char>(r[n]))) ++n;
    // Only the leading digits of the kernel release are kept: "6.8.0-generic" gives "6".
    return n ? r.substr(0, n) : "0";
}

std::string DesktopDevice::deviceName() const {
    utsname u{};
    return uname(&u) == 0 ? std::string(u.sysname) + " " + u.machine : "Desktop";
}

// The first variable that names a real locale wins; an empty value, "C" or "POSIX" passes the
// choice to the next one. The result may still carry an encoding, as in "it_IT.UTF-8".
static std::string localeName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return v;
    }
    return "en_GB";
}

// Takes the letters up to the first other character, so "it_IT.UTF-8" gives "it".
std::string DesktopDevice::environmentLanguage() {
    std::string l = localeName();
    std::string lang;
    for (char c : l) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lang.empty() ? "en" : lang;
}

// Takes the letters after the underscore, so "it_IT.UTF-8" gives "IT"; a locale without an
// underscore gives an empty region.
std::string DesktopDevice::environmentRegion() {
    std::string l = localeName();
    auto u = l.find('_');
    std::string region;
    if (u != std::string::npos)
        for (std::size_t i = u + 1; i < l.size() && std::isalpha(static_cast<unsigned char>(l[i])); ++i)
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(l[i])));
    return region;
}

void StderrLog::line(const std::string& text) { std::cerr << text << '\n'; }

std::string link_opener() { return setting("LinkOpener", "xdg-open"); }

DesktopLinks::DesktopLinks(Log& log, std::vector<std::string> privateServers, std::string opener)
    : log_(log), privateServers_(std::move(privateServers)), opener_(std::move(opener)) {}

// Openers still running are not waited for: the app's end leaves them to init.
DesktopLinks::~DesktopLinks() { reap(); }

bool DesktopLinks::open(const std::string& url, const std::string& /*target*/) {
    if (!link_allowed(url, privateServers_)) return false;
    log_.write({"LINK", "OPEN", url});
    // The argument vector needs writable characters, so it points into local copies.
    std::string opener = opener_;
    std::string arg = url;
    char* argv[] = {opener.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself and does not report through errno. Success
    // means only that a process was started; how it ended is learned in reap().
    if (const int e = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ); e != 0) {
        failed(url, opener_ + ": " + std::strerror(e));
        return false;
    }
    children_.push_back({pid, url});
    return true;
}

void DesktopLinks::failed(const std::string& url, const std::string& why) {
    log_.write({"LINK", "NOT OPENED", url, why});
    failed_.push_back(url);
}

// With WNOHANG a result of 0 means still running, and the child stays listed. A child that has
// ended is collected once and leaves the list, so its failure is recorded once.
void DesktopLinks::reap() {
    std::erase_if(children_, [this](const Child& c) {
        int status = 0;
        const pid_t r = waitpid(c.pid, &status, WNOHANG);
        if (r == 0) return false;
        if (r < 0) return true;  // no longer ours to wait for
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            failed(c.url, opener_ + " exited with " + std::to_string(WEXITSTATUS(status)));
        else if (WIFSIGNALED(status))
            failed(c.url, opener_ + " ended by signal " + std::to_string(WTERMSIG(status)));
        return true;
    });
}

std::vector<std::string> DesktopLinks::takeFailed() {
    // Openers that ended since the last call are collected first, so their failures are part of
    // this answer; the exchange leaves the list empty for the next one.
    reap();
    return std::exchange(failed_, {});
}

void LocalAnalytics::start(const std::string& /*trackingId*/) { started_ = true; }

void LocalAnalytics::append(const std::string& line) {
    if (!started_) return;
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
    // Closing flushes the buffered line, so a write error shows in the stream's state before it is
    // tested. Lines that arrive before start() are dropped.
    out.close();
    if (!out) save_failure_report({file_, "the line cannot be appended"});
}

void LocalAnalytics::screenView(const std::string& name) { append("SCREEN " + name); }

void LocalAnalytics::event(const std::string& category, const std::string& action,
                           const std::string& label, long value) {
    append("EVENT " + category + " >>> " + action + " >>> " + label + " >>> " +
           std::to_string(value));
}

}  // namespace fortivo
