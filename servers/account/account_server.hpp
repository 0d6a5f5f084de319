#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "http_side/http_side.hpp"

namespace fortivo {

struct AccountServerOptions {
    std::string host = "127.0.0.1";
    std::string database = "fortivo_account.db";  // ":memory:" keeps nothing
    std::string password;                          // required: requests without it get 403
    std::string privacyVersion = "1";
    std::string termsVersion = "1";
    // Test options: answer every request with this status and store nothing (0: off),
    // wait before handling, or drop the connection without an answer.
    int fixedStatus = 0;
    int delayMs = 0;
    bool dropConnection = false;
    // Test option: a request whose address or body holds `holding` waits `ms` before it is
    // handled, in place of delayMs (the first that matches), so that a test can choose the
    // order in which the server handles requests sent together.
    struct DelayedRequests {
        std::string holding;
        int ms = 0;
    };
    std::vector<DelayedRequests> delays;
    // Against slow or greedy clients: the whole head and body of a request within the
    // deadline, a cap on the connections of one client address and on all of them.
    int requestDeadlineMs = 10000;
    int maxConnectionsPerAddress = 16;
    int maxConnections = 768;
};

// The local account server: the document-version page, the insert page and the
// multi-where update page over SQLite. Table and field names come only from its
// own whitelist; every value is bound as a parameter. Connections are served
// asynchronously by a few threads, so a slow client holds up nobody else.
class AccountServer {
public:
    static constexpr int kDefaultPort = 8787;

    explicit AccountServer(AccountServerOptions options);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Opens the database and listens on port (0: a free one); returns the port, or -1.
    int start(int port = 0);
    // Stops listening, ends waiting requests without storing them, closes the database.
    void stop();
    int port() const;
    // What the server answers a request, as its network side asks it (fuzzing).
    HttpSideReply handleRequest(const HttpSideRequest& request);

    void setFixedStatus(int status);
    void setDelayMs(int ms);
    void setDropConnection(bool on);

    using Row = std::map<std::string, std::string>;  // NULL columns left out
    // Every row of a whitelisted table, in insertion order; empty for any other name.
    std::vector<Row> rows(const std::string& table) const;

    // The whitelist: each table's fields.
    static const std::map<std::string, std::vector<std::string>>& tables();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The server's password from a file only its owner may read (mode 0600 or stricter, owned by
// the user running the server), without its final line break. False, with the reason, for
// any other file.
bool read_password_file(const std::string& path, std::string& password, std::string& why);

}  // namespace fortivo
