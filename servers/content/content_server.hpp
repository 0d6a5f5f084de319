#pragma once
#include <map>
#include <memory>
#include <string>

#include "http_side/http_side.hpp"

namespace fortivo {

// What the content server serves, for the per-route test settings.
enum class ContentRoute { ShirtCode, VideoCode, PresenterCode, VideoPicture, ShirtPicture, Feed, Article, ArticlePhoto };

struct ContentServerOptions {
    HttpSideOptions http;  // loopback hosts only; bodies of at most 16 KiB
    std::string dataDir;  // empty: the folder shipped beside the server's sources
    // Test options for the whole server: answer with this status and an HTML error page
    // (0: off), wait before answering, or drop the connection without an answer.
    int fixedStatus = 0;
    int delayMs = 0;
    bool dropConnection = false;
    // A broken code in place of every code page's code: "empty", "slash", "backslash",
    // "dots", "blank", "symbols", "long" (500 characters), "newline" (a trailing line break).
    std::string badBody;
    // Broken pictures: "truncated" (the first half of the file) or "not-image".
    std::string badPicture;
    std::string feedFile;  // served as the feed, as it stands
};

// The local content server: today's codes of the three daily pages per language, the
// articles feed and its pages, and the pictures, all from its data folder. A code or an
// article number is taken from a request only when it is 1-64 of [A-Za-z0-9_-] (a number:
// digits); file paths are made of nothing else.
class ContentServer {
public:
    static constexpr int kDefaultPort = 8788;

    explicit ContentServer(ContentServerOptions options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Listens on port (0: a free one); returns the port, or -1.
    int start(int port = 0);
    void stop();
    int port() const;
    // What the server answers a request, as its network side asks it (fuzzing).
    HttpSideReply handleRequest(const HttpSideRequest& request);
    std::string baseAddress() const;  // "http://host:port/"

    // The whole server.
    void setFixedStatus(int status);
    void setDelayMs(int ms);
    void setDropConnection(bool on);
    void setBadBody(const std::string& kind);
    void setBadPicture(const std::string& kind);
    // One route; a route's own setting wins over the server's.
    void setFixedStatus(ContentRoute route, int status);
    void setDelayMs(ContentRoute route, int ms);
    void setDropConnection(ContentRoute route, bool on);
    // One code page's code or raw body for a language ("IT", "ES", "EN"; "" for the shirt).
    void setCode(ContentRoute page, const std::string& lingua, const std::string& code);
    void setBody(ContentRoute page, const std::string& lingua, const std::string& body);

    // Requests received per path (the target without its query), for the paths it serves.
    int requests(const std::string& path) const;
    int totalRequests() const;

    // Today's code of a page from the data folder, as the server's local date chooses it.
    std::string todaysCode(ContentRoute page, const std::string& lingua) const;

    static bool valid_code(const std::string& code);
    static std::string default_data_dir();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fortivo
