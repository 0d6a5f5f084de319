/*
 * Plays a social network over HTTP. Accounts, friendships, requests, posts, invites and scores are
 * kept in SQLite; login tokens and the record of requests only in memory. start opens the
 * database, loads the seed and then starts the network side, whose workers call Impl::handle. That
 * takes the one mutex, finds the token's login, records the request and picks the route, so the
 * route methods run with the lock held and must not take it themselves. login alone lets it go,
 * while it checks a password.
 */
#include "social_server.hpp"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <semaphore>
#include <set>
#include <thread>
#include <sstream>

#include "platform/http.hpp"
#include "platform/services.hpp"

namespace fortivo {

namespace {

using json = nlohmann::json;

// importSeed pastes these names into its SQL as columns, so they must match the accounts table and
// must not come from input.
const char* const kProfileFields[] = {"email",    "first_name", "last_name", "gender",
                                      "hometown", "birthday",   "location"};
// login has a branch for each of these but "authorised". A new outcome needs its own branch there,
// or it would log the user in.
const std::set<std::string> kOutcomes = {"authorised", "idle", "failed", "denied", "pending"};

// Strips spaces only, not tabs or line breaks. Text of nothing but spaces gives an empty string.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Two digits a byte, high half first: 0x3f gives "3f", and 32 bytes give 64 characters.
std::string hex(const unsigned char* p, std::size_t n) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += d[p[i] >> 4];
        out += d[p[i] & 15];
    }
    return out;
}

HttpSideReply json_reply(int status, const json& j) {
    HttpSideReply r;
    r.status = status;
    r.text = j.dump();
    r.contentType = "application/json";
    return r;
}

// What a token stands for. issued decides which login is dropped when an account has too many,
// used decides expiry. Both are on the steady clock, so setting the system time does not expire or
// prolong a login.
struct Login {
    std::string account;
    std::set<std::string> permissions;
    std::chrono::steady_clock::time_point issued, used;
};

}  // namespace

struct SocialServer::Impl {
    SocialServerOptions options;
    std::unique_ptr<HttpSide> http;
    // The three switches are atomic because the setters change them without the mutex while
    // requests run.
    std::atomic<int> fixedStatus{0};
    std::atomic<bool> drop{false};
    std::atomic<bool> grantAll{false};
    std::string error;

    mutable std::mutex mutex;  // the database, the tokens and the record
    // Null before start and after stop; the public methods that read or change rows check it.
    sqlite3* db = nullptr;
    std::map<std::string, Login> tokens;
    std::atomic<int> loginsWaiting{0};  // verifying or waiting to, each on a network thread
    // Half the hardware threads, but at least one: 8 give 4 places, and a count of 0, which means
    // unknown, gives 1.
    std::counting_semaphore<> hashSlots{std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2)};
    std::deque<Recorded> record;

    bool openDatabase();
    bool importSeed(const std::string& path);
    // Feed posts and invites.
    bool openSharingTables();
    bool importSharingSeed(const json& seed);
    HttpSideReply postFeed(const Login& who, const std::string& body);
    HttpSideReply sendInvites(const Login& who, const std::string& body);
    bool run(const std::string& sql, const std::vector<std::string>& values);
    std::optional<std::map<std::string, std::string>> account(const std::string& id);
    std::vector<std::pair<std::string, std::string>> friends(const std::string& id);

    HttpSideReply handle(const HttpSideRequest& r);
    // Expects the lock held, releases it during the password check, and returns with it held
    // again.
    HttpSideReply login(const std::string& body, std::unique_lock<std::mutex>& lock);
    HttpSideReply me(const Login& who, const std::string& query);
    HttpSideReply myFriends(const Login& who);

    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::vector<std::string>& values);
    std::string name(const std::string& id);
    bool related(const std::string& a, const std::string& b);
    HttpSideReply sendRequests(const Login& who, const std::string& body);
    HttpSideReply myRequests(const Login& who, const std::string& query);
    HttpSideReply deleteRequest(const Login& who, const std::string& id);
    HttpSideReply userName(const Login& who, const std::string& id);
    HttpSideReply picture(const std::string& path);
    HttpSideReply scores(const Login& who);
    HttpSideReply storeScore(const Login& who, const std::string& body);
};

// For statements without result rows: the values are bound as text to the question marks in order,
// and anything but SQLITE_DONE is false, so a SELECT that finds a row would count as failed. An
// UPDATE or DELETE that matches nothing still gives true.
bool SocialServer::Impl::run(const std::string& sql, const std::vector<std::string>& values) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (std::size_t i = 0; i < values.size() && ok; ++i)
        ok = sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].data(),
                               static_cast<int>(values[i].size()), SQLITE_TRANSIENT) == SQLITE_OK;
    if (ok) ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

bool SocialServer::Impl::openDatabase() {
    if (sqlite3_open_v2(options.database.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed all
        // the same.
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    // Waits up to two seconds when another process has the file locked, instead of failing at
    // once.
    sqlite3_busy_timeout(db, 2000);
    // IF NOT EXISTS keeps the data of an earlier run. dialogs uses AUTOINCREMENT so that its
    // numbers are not reused, because request ids are built from them.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, email TEXT, first_name TEXT, "
        "last_name TEXT, gender TEXT, hometown TEXT, birthday TEXT, location TEXT, "
        "password_hash TEXT NOT NULL, login_outcome TEXT NOT NULL DEFAULT 'authorised');"
        "CREATE TABLE IF NOT EXISTS friendships (a TEXT NOT NULL, b TEXT NOT NULL, "
        "PRIMARY KEY (a, b));"
        "CREATE TABLE IF NOT EXISTS dialogs (n INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT);"
        "CREATE TABLE IF NOT EXISTS app_requests (id TEXT PRIMARY KEY, sender TEXT NOT NULL, "
        "recipient TEXT NOT NULL, data TEXT, message TEXT, title TEXT);"
        "CREATE TABLE IF NOT EXISTS scores (account TEXT PRIMARY KEY, score INTEGER NOT NULL);";
    return sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK &&
           openSharingTables();
}

// {"accounts": [{"id", "password", profile fields, "login"}], "friendships": [["id", "id"]],
//  "scores": {"id": score}}
bool SocialServer::Impl::importSeed(const std::string& path) {
    // Runs at each start that opens the network side, on top of what the file already holds. There
    // is no transaction, so the rows stored before a bad entry stay although the start fails.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value, which is not an object; so a missing
    // file, an empty one and a broken one end in the same error.
    const json j = json::parse(text.str(), nullptr, false);
    if (!in || !j.is_object()) {
        error = "cannot read the seed " + path;
        return false;
    }
    for (const json& a : j.value("accounts", json::array())) {
        const std::string id = a.value("id", "");
        const std::string password = a.value("password", "");
        const std::string outcome = a.value("login", "authorised");
        if (!social_user_id(id) || password.empty() || !kOutcomes.count(outcome)) {
            error = "a seed account needs a digit id, a password and a known login outcome";
            return false;
        }
        // The resulting text carries its own salt and cost, so login needs only this string to
        // verify, and hashes made at either cost can stand side by side.
        char hash[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(hash, password.c_str(), password.size(),
                              options.minimumHashCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              options.minimumHashCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
            error = "out of memory hashing a password";
            return false;
        }
        std::vector<std::string> v = {id};
        // Lists just the fields the seed has. With only an email the statement becomes "INSERT OR
        // REPLACE INTO accounts (id, email, password_hash, login_outcome) VALUES (?, ?, ?, ?)".
        // REPLACE drops the old row whole, so a field missing from the seed becomes NULL, and an
        // outcome set by setLoginOutcome returns to the seed's.
        std::string sql = "INSERT OR REPLACE INTO accounts (id";
        std::string marks = "?";
        for (const char* f : kProfileFields) {
            if (!a.contains(f) || !a[f].is_string()) continue;
            sql += std::string(", ") + f;
            marks += ", ?";
            v.push_back(a[f].get<std::string>());
        }
        sql += ", password_hash, login_outcome) VALUES (" + marks + ", ?, ?)";
        // The order of v must follow the order of the columns: the id, the fields found, then the
        // hash and the outcome.
        v.push_back(hash);
        v.push_back(outcome);
        if (!run(sql, v)) {
            error = "cannot store a seed account";
            return false;
        }
    }
    for (const json& f : j.value("friendships", json::array())) {
        if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_string()) continue;
        const std::string a = f[0], b = f[1];
        // Stored in both directions, so that the other queries need to look at column a only.
        // IGNORE lets the same seed be loaded again.
        run("INSERT OR IGNORE INTO friendships (a, b) VALUES (?, ?)", {a, b});
        run("INSERT OR IGNORE INTO friendships (a, b) VALUES (?, ?)", {b, a});
    }
    const json scores = j.value("scores", json::object());
    if (!scores.is_object()) {
        error = "the seed's scores are an object of ids and whole numbers";
        return false;
    }
    for (const auto& [id, score] : scores.items()) {
        if (!social_user_id(id) || !score.is_number_integer()) {
            error = "a seed score needs a digit id and a whole number";
            return false;
        }
        // Bound as text, but the column's INTEGER type makes SQLite store a number, so that
        // sorting puts 100 above 20. REPLACE sets a player's score back to the seed's at the next
        // start.
        run("INSERT OR REPLACE INTO scores (account, score) VALUES (?, ?)",
            {id, std::to_string(score.get<long long>())});
    }
    // Last, because the contacts are checked against the accounts stored above.
    return importSharingSeed(j);
}

// Empty for an unknown id and for a failed statement. A NULL column is left out of the map, which
// is how me() knows that a field is not set. The map holds the password hash too, so a caller must
// pick the fields it sends out and not pass on the whole.
std::optional<std::map<std::string, std::string>> SocialServer::Impl::account(const std::string& id) {
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "SELECT id, email, first_name, last_name, gender, hometown, birthday, location, "
        "password_hash, login_outcome FROM accounts WHERE id = ?";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    sqlite3_bind_text(st, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
    std::optional<std::map<std::string, std::string>> out;
    if (sqlite3_step(st) == SQLITE_ROW) {
        out.emplace();
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (const unsigned char* t = sqlite3_column_text(st, c))
                (*out)[sqlite3_column_name(st, c)] = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
    return out;
}

// COALESCE is needed because joining text with NULL gives NULL in SQL. A person with only a first
// name comes out as "Ann ", which trim cuts to "Ann". The JOIN leaves out friendships with an id
// that has no account.
std::vector<std::pair<std::string, std::string>> SocialServer::Impl::friends(const std::string& id) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "SELECT accounts.id, COALESCE(first_name, '') || ' ' || COALESCE(last_name, '') FROM "
        "friendships JOIN accounts ON accounts.id = friendships.b WHERE friendships.a = ? "
        "ORDER BY accounts.id";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return out;
    sqlite3_bind_text(st, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                         trim(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    sqlite3_finalize(st);
    return out;
}

// The password is verified outside the lock, on at most half the machine's cores; logins wait
// for a place on at most all but two of the network side's threads (which outnumber the cores),
// so that a flood of logins always leaves other requests a thread and a core. A login beyond
// that is answered 503.
HttpSideReply SocialServer::Impl::login(const std::string& body, std::unique_lock<std::mutex>& lock) {
    std::map<std::string, std::string> f;
    // emplace keeps the first value of a repeated key; a missing one reads as empty below.
    for (const auto& [k, v] : form_decode(body)) f.emplace(k, v);
    const std::string id = f["account"], password = f["password"];
    // The row is copied while the lock is held, so nothing after the unlock touches the database.
    auto a = social_user_id(id) ? account(id) : std::nullopt;
    // Hashing is slow by design, and under the lock it would hold up every other request.
    lock.unlock();
    bool verified = false;
    if (a && !password.empty()) {
        // The count includes this login. With 9 workers the limit is 7, so an eighth at the same
        // time gets the 503, which leaves two threads for other requests.
        if (++loginsWaiting > std::max(1, options.http.workers - 2)) {
            --loginsWaiting;
            lock.lock();
            return json_reply(503, {{"status", "FAILED"}, {"error", "busy"}});
        }
        // Blocks this worker until a place is free; the check above limits how many can stand
        // here.
        hashSlots.acquire();
        verified = crypto_pwhash_str_verify((*a)["password_hash"].c_str(), password.c_str(),
                                            password.size()) == 0;
        hashSlots.release();
        --loginsWaiting;
    }
    // The token map is changed below, so the lock must be back first.
    lock.lock();
    // Wrong account or password: the same answer, with no hint which.
    if (!verified) return json_reply(401, {{"status", "FAILED"}});
    // Taken from the row read before the check, so an outcome changed meanwhile counts from the
    // next login. The four below answer 200 without a token, and only once the password was right.
    const std::string outcome = (*a)["login_outcome"];
    if (outcome == "idle") return json_reply(200, {{"status", "IDLE"}});
    if (outcome == "failed") return json_reply(200, {{"status", "FAILED"}});
    if (outcome == "denied") return json_reply(200, {{"status", "DENIED"}});
    if (outcome == "pending") return json_reply(200, {{"status", "PENDING"}});
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    const std::string token = hex(raw, sizeof raw);
    const auto now = std::chrono::steady_clock::now();
    Login l{id, {}, now, now};
    // The permissions are granted as asked for, split at commas and trimmed: "email, user_friends"
    // gives two. me, myFriends and scores look them up by name.
    std::stringstream perms(f["permissions"]);
    for (std::string p; std::getline(perms, p, ',');) l.permissions.insert(trim(p));
    // An account keeps its newest kTokensPerAccount logins: another installation stays logged in.
    std::vector<std::map<std::string, Login>::iterator> mine;
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        if (it->second.account == id) mine.push_back(it);
    std::sort(mine.begin(), mine.end(), [](auto x, auto y) { return x->second.issued < y->second.issued; });
    // Makes room for the new login, oldest first. With a limit of 8 and 8 held, i = 0 passes (8 <=
    // 8) and i = 1 does not (9 <= 8), so one goes and the new token is the eighth. Erasing from a
    // std::map leaves the other iterators valid.
    for (std::size_t i = 0; i + SocialServerOptions::kTokensPerAccount <= mine.size(); ++i) tokens.erase(mine[i]);
    tokens[token] = l;
    return json_reply(200, {{"status", "AUTHORISED"}, {"token", token}, {"id", id}});
}

HttpSideReply SocialServer::Impl::me(const Login& who, const std::string& query) {
    auto a = account(who.account);
    if (!a) return json_reply(401, {{"error", "login required"}});
    std::string fields = "id";
    // A request without "fields" gets just the id; of a repeated key the last one counts.
    for (const auto& [k, v] : form_decode(query))
        if (k == "fields") fields = v;
    const bool publicProfile = who.permissions.count("public_profile") > 0;
    json out = json::object();
    std::stringstream list(fields);
    for (std::string name; std::getline(list, name, ',');) {
        name = trim(name);
        // A name stays refused unless a branch below allows it, so asking for "password_hash"
        // gives nothing. Refused, unknown and unset fields are left out of the answer, which is
        // still a 200.
        bool allowed = false;
        if (name == "id" || name == "first_name" || name == "last_name" || name == "gender")
            allowed = publicProfile;
        else if (name == "email")
            allowed = who.permissions.count("email") > 0;
        else if (name == "hometown" || name == "birthday" || name == "location")
            allowed = grantAll.load();
        auto it = a->find(name);
        if (!allowed || it == a->end()) continue;
        // These two are sent as objects, {"name": "Rome"}, the others as plain text.
        if (name == "hometown" || name == "location") out[name] = {{"name", it->second}};
        else out[name] = it->second;
    }
    return json_reply(200, out);
}

HttpSideReply SocialServer::Impl::myFriends(const Login& who) {
    json data = json::array();
    // Without the permission the answer is an empty list, not an error.
    if (who.permissions.count("user_friends"))
        for (const auto& [id, name] : friends(who.account)) data.push_back({{"id", id}, {"name", name}});
    return json_reply(200, {{"data", data}});
}

HttpSideReply SocialServer::Impl::handle(const HttpSideRequest& r) {
    const auto q = r.target.find('?');
    // Without a "?" q is npos, and substr then takes the whole target.
    const std::string path = r.target.substr(0, q);
    const std::string query = q == std::string::npos ? "" : r.target.substr(q + 1);
    // Held until the reply is built, so requests are handled one after another, apart from the
    // password checks in login.
    std::unique_lock lock(mutex);
    std::optional<Login> who;
    // The network side has put header names in lower case; a direct caller of handleRequest must
    // do the same.
    if (auto h = r.headers.find("x-fortivo-token"); h != r.headers.end())
        if (auto t = tokens.find(h->second); t != tokens.end()) {
            // A token unused for the expiry time is gone.
            const auto now = std::chrono::steady_clock::now();
            // The time runs from the last use, not from the login, so a token in regular use does
            // not expire.
            if (now - t->second.used > std::chrono::seconds(options.tokenExpirySeconds)) {
                tokens.erase(t);
            } else {
                t->second.used = now;
                // A copy, so the route methods do not depend on the entry staying in the map.
                who = t->second;
            }
        }
    // For the record: the token's account or, for a login, the one named in its body, whether or
    // not the login succeeds.
    std::string account = who ? who->account : "";
    if (path == "/login") {
        for (const auto& [k, v] : form_decode(r.body))
            if (k == "account") account = v;
    }
    // Holds at most kRecordMax entries by dropping the oldest. A login's query is recorded as
    // blank. The last field is filled in by sendRequests.
    if (options.recordRequests) {
        if (record.size() >= SocialServerOptions::kRecordMax) record.pop_front();
        record.push_back({r.method, path, path == "/login" ? "" : query, account, ""});
    }

    // The two test switches come after the recording, so a test can still see the requests they
    // answer, and before the routes, so that these have no effect. The status of 0 does not
    // matter, as the network side writes its own head for a drop.
    if (drop) return HttpSideReply{0, "", "text/plain", true};
    if (const int s = fixedStatus.load(); s != 0) return json_reply(s, {{"error", "fixed status"}});
    if (r.method == "POST" && path == "/login") return login(r.body, lock);
    // Stands before the token check because these pictures are public.
    if (r.method == "GET" && path.starts_with("/public/") && path.ends_with("/picture"))
        return picture(path);
    // The routes below dereference who, so they must stay after this line.
    if (!who) return json_reply(401, {{"error", "login required"}});
    if (r.method == "GET" && path == "/me") return me(*who, query);
    if (r.method == "GET" && path == "/me/friends") return myFriends(*who);
    if (r.method == "POST" && path == "/apprequests") return sendRequests(*who, r.body);
    if (r.method == "GET" && path == "/me/apprequests") return myRequests(*who, query);
    if (r.method == "POST" && path == "/me/feed") return postFeed(*who, r.body);
    if (r.method == "POST" && path == "/me/invites") return sendInvites(*who, r.body);
    if (r.method == "GET" && path == "/" + options.appId + "/scores") return scores(*who);
    if (r.method == "POST" && path == "/me/scores") return storeScore(*who, r.body);
    // Request and user ids stand right after the slash with no fixed prefix, so they are tried
    // when no named route fits.
    const std::string id = path.substr(1);
    if (r.method == "DELETE" && social_request_id(id)) return deleteRequest(*who, id);
    if (r.method == "GET" && social_user_id(id)) return userName(*who, id);
    return json_reply(404, {{"error", "not found"}});
}

// Every column comes back as text, and NULL as "", so the two cannot be told apart here. A
// statement that cannot be prepared looks like one that found nothing.
std::vector<std::vector<std::string>> SocialServer::Impl::rows(
    const std::string& sql, const std::vector<std::string>& values) {
    std::vector<std::vector<std::string>> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    for (std::size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].data(),
                          static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto& row = out.emplace_back();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            // Copied at once, because SQLite's pointer is valid only until the next step or the
            // finalize.
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
    }
    sqlite3_finalize(st);
    return out;
}

std::string SocialServer::Impl::name(const std::string& id) {
    auto a = account(id);
    if (!a) return {};
    // An unset column is missing from the map, and the [] then gives an empty string; trim takes
    // away the space left over.
    return trim((*a)["first_name"] + " " + (*a)["last_name"]);
}

// Friends, or a request between them either way.
bool SocialServer::Impl::related(const std::string& a, const std::string& b) {
    // One direction is enough for friendships, which are stored both ways. A request has a sender
    // and a recipient, so the pair is bound a, b, b, a to cover both.
    return !rows("SELECT 1 FROM friendships WHERE a = ? AND b = ?", {a, b}).empty() ||
           !rows("SELECT 1 FROM app_requests WHERE (sender = ? AND recipient = ?) OR "
                 "(sender = ? AND recipient = ?)",
                 {a, b, b, a})
                .empty();
}

// The app-requests dialog: "to" is split at ",", empty pieces skipped; only friends of the
// sender get a request, the others are recorded as refused.
HttpSideReply SocialServer::Impl::sendRequests(const Login& who, const std::string& body) {
    std::map<std::string, std::string> f;
    for (const auto& [k, v] : form_decode(body)) f.emplace(k, v);
    std::vector<std::string> named;
    std::stringstream list(f["to"]);
    // "12,,15" gives "12", "" and "15". The limit counts repeated ids and strangers as well, and
    // going over it refuses the whole dialog before a row is stored.
    for (std::string id; std::getline(list, id, ',');) {
        if (id.empty()) continue;
        if (named.size() == SocialServerOptions::kMaxRecipients)
            return json_reply(400, {{"error", "too many recipients"}});
        named.push_back(std::move(id));
    }
    // The sender's friends in one query.
    std::set<std::string> friendIds, seen;
    for (const auto& row : rows("SELECT b FROM friendships WHERE a = ?", {who.account})) friendIds.insert(row[0]);
    std::vector<std::string> to;
    std::string refused;
    // Strangers are listed as often as they were named, "40,41,", with a comma after each. Of a
    // friend named twice only the first counts, so the request ids below do not clash.
    for (std::string& id : named) {
        if (!friendIds.contains(id)) refused += id + ",";
        else if (seen.insert(id).second) to.push_back(std::move(id));
    }
    // The last entry is this very request: handle added it under the lock that is still held.
    if (options.recordRequests && !record.empty()) record.back().refused = refused;
    if (to.empty()) return json_reply(400, {{"error", "no recipient"}});
    if (!run("INSERT INTO dialogs (sender) VALUES (?)", {who.account}))
        return json_reply(500, {{"error", "not stored"}});
    // Must be read before the inserts below, which change the last row id. The number joins the
    // requests of one dialog: number 7 sent to 12 and 15 stores "7_12" and "7_15".
    const std::string n = std::to_string(sqlite3_last_insert_rowid(db));
    json ids = json::array();
    for (const std::string& id : to) {
        const std::string rid = n + "_" + id;
        run("INSERT INTO app_requests (id, sender, recipient, data, message, title) VALUES "
            "(?, ?, ?, ?, ?, ?)",
            {rid, who.account, id, f["data"], f["message"], f["title"]});
        ids.push_back(id);
    }
    return json_reply(200, {{"request", n}, {"to", ids}});
}

// The oldest first; `limit` (1 to 9999) keeps the first that many, as the network's edges do.
HttpSideReply SocialServer::Impl::myRequests(const Login& who, const std::string& query) {
    // SQLite takes a negative LIMIT as no limit.
    std::string limit = "-1";
    // A value that does not fit is ignored, not refused: "0", "12a" and "10000" leave the list
    // whole. The length is checked before stoi, so stoi cannot overflow.
    for (const auto& [k, v] : form_decode(query))
        if (k == "limit" && !v.empty() && v.size() <= 4 && v.find_first_not_of("0123456789") == std::string::npos &&
            std::stoi(v) >= 1)
            limit = v;
    json data = json::array();
    for (const auto& r : rows("SELECT id, sender, message, data FROM app_requests WHERE "
                              "recipient = ? ORDER BY rowid LIMIT ?",
                              {who.account, limit}))
        data.push_back({{"id", r[0]},
                        {"from", {{"name", name(r[1])}, {"id", r[1]}}},
                        {"message", r[2]},
                        {"data", r[3]}});
    return json_reply(200, {{"data", data}});
}

// Only the recipient can delete a request, not its sender. An unknown id gives 404, another
// person's request 403.
HttpSideReply SocialServer::Impl::deleteRequest(const Login& who, const std::string& id) {
    const auto r = rows("SELECT recipient FROM app_requests WHERE id = ?", {id});
    if (r.empty()) return json_reply(404, {{"error", "not found"}});
    if (r[0][0] != who.account) return json_reply(403, {{"error", "not the recipient"}});
    run("DELETE FROM app_requests WHERE id = ?", {id});
    return json_reply(200, {{"success", true}});
}

// An unknown id and a stranger's get the same 404, so the caller cannot learn which ids exist. For
// two people who are not friends, the name is gone again once the last request between them is
// deleted.
HttpSideReply SocialServer::Impl::userName(const Login& who, const std::string& id) {
    if (!account(id) || (id != who.account && !related(who.account, id)))
        return json_reply(404, {{"error", "not found"}});
    return json_reply(200, {{"id", id}, {"name", name(id)}});
}

// public/<id>/picture: the id only as digits, the file only from the pictures folder; anything
// else gets the placeholder.
HttpSideReply SocialServer::Impl::picture(const std::string& path) {
    // "/public/" and "/picture" have 8 characters each: "/public/12/picture" has 18, so 2 are
    // taken from position 8, "12". In "/public/picture" the two share a slash and the count wraps
    // round; the result is "picture", which is no digit id and leads to the placeholder.
    const std::string id = path.substr(8, path.size() - 8 - 8);
    if (social_user_id(id) && !options.pictures.empty()) {
        // A .png is preferred when both files exist.
        for (const char* ext : {".png", ".svg"}) {
            std::ifstream in(options.pictures + "/" + id + ext, std::ios::binary);
            if (!in) continue;
            std::stringstream bytes;
            bytes << in.rdbuf();
            HttpSideReply r;
            r.text = bytes.str();
            r.contentType = std::string(ext) == ".png" ? "image/png" : "image/svg+xml";
            return r;
        }
    }
    // The placeholder goes out with status 200, so a client cannot tell a missing picture by the
    // status.
    HttpSideReply r;
    r.contentType = "image/svg+xml";
    r.text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
        "viewBox=\"0 0 100 100\"><rect width=\"100\" height=\"100\" fill=\"#c8ccd2\"/>"
        "<circle cx=\"50\" cy=\"38\" r=\"18\" fill=\"#f4f5f7\"/>"
        "<path d=\"M18 92c4-20 18-30 32-30s28 10 32 30z\" fill=\"#f4f5f7\"/></svg>";
    return r;
}

// The token's account's score and, with user_friends, its friends', highest first.
HttpSideReply SocialServer::Impl::scores(const Login& who) {
    // Passed into the SQL as '1' or '0', so that one statement serves both cases. Accounts without
    // a stored score do not appear, and equal scores are ordered by id as text, "10" before "9".
    const bool friends = who.permissions.count("user_friends") > 0;
    json data = json::array();
    for (const auto& r : rows("SELECT account, score FROM scores WHERE account = ? OR (? = '1' AND "
                              "account IN (SELECT b FROM friendships WHERE a = ?)) "
                              "ORDER BY score DESC, account",
                              {who.account, friends ? "1" : "0", who.account}))
        data.push_back({{"user", {{"name", name(r[0])}, {"id", r[0]}}}, {"score", std::stoll(r[1])}});
    return json_reply(200, {{"data", data}});
}

// "score": a whole number of up to 15 digits, optionally negative.
HttpSideReply SocialServer::Impl::storeScore(const Login& who, const std::string& body) {
    std::string score;
    for (const auto& [k, v] : form_decode(body))
        if (k == "score") score = v;
    // Takes off one minus sign only, so "--5" and "+5" fail the digit check. 15 digits fit in a
    // long long, so stoll below cannot overflow.
    const std::string digits = score.starts_with('-') ? score.substr(1) : score;
    if (digits.empty() || digits.size() > 15 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return json_reply(400, {{"error", "score must be a whole number"}});
    // The trip through stoll tidies the text: "-007" is stored as -7. The new score replaces the
    // old one even when it is lower.
    if (!run("INSERT OR REPLACE INTO scores (account, score) VALUES (?, ?)",
             {who.account, std::to_string(std::stoll(score))}))
        return json_reply(500, {{"error", "not stored"}});
    return json_reply(200, {{"success", true}});
}

// Feed posts keep their fields in the order they came; invites go to the account's contacts
// who do not use the app, unless the account is set to cancel its invite dialogs.
bool SocialServer::Impl::openSharingTables() {
    // fields holds a post's pairs as JSON text. The numbers n grow with each row, and feedPosts
    // and invites sort by them to give the order of arrival.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS feed_posts (n INTEGER PRIMARY KEY AUTOINCREMENT, "
        "account TEXT NOT NULL, fields TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS contacts (account TEXT NOT NULL, id TEXT NOT NULL, "
        "name TEXT, PRIMARY KEY (account, id));"
        "CREATE TABLE IF NOT EXISTS invites (n INTEGER PRIMARY KEY AUTOINCREMENT, "
        "sender TEXT NOT NULL, recipient TEXT NOT NULL, title TEXT, message TEXT);"
        "CREATE TABLE IF NOT EXISTS invite_outcomes (account TEXT PRIMARY KEY, "
        "outcome TEXT NOT NULL);";
    return sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// {"contacts": {"<account>": [{"id", "name"}]}}; an account's "invites": "cancelled".
bool SocialServer::Impl::importSharingSeed(const json& seed) {
    // Only "cancelled" is written. An account stored as cancelled earlier stays so when the seed
    // no longer says it.
    for (const json& a : seed.value("accounts", json::array()))
        if (a.value("invites", "send") == "cancelled")
            run("INSERT OR REPLACE INTO invite_outcomes (account, outcome) VALUES (?, 'cancelled')",
                {a.value("id", "")});
    const json contacts = seed.value("contacts", json::object());
    if (!contacts.is_object()) {
        error = "the seed's contacts must be an object";
        return false;
    }
    for (const auto& [owner, list] : contacts.items()) {
        if (!account(owner) || !list.is_array()) {
            error = "contacts belong to a seed account, as a list";
            return false;
        }
        for (const json& c : list) {
            const std::string id = c.is_object() ? c.value("id", "") : "";
            // A contact stands for somebody who does not use the app, so an id that also has an
            // account is refused.
            if (!social_user_id(id) || account(id)) {
                error = "a contact needs a digit id that no account has";
                return false;
            }
            run("INSERT OR REPLACE INTO contacts (account, id, name) VALUES (?, ?, ?)",
                {owner, id, c.value("name", "")});
        }
    }
    return true;
}

HttpSideReply SocialServer::Impl::postFeed(const Login& who, const std::string& body) {
    json fields = json::array();
    // A list of pairs, not an object, because an object would sort the keys and merge repeated
    // ones: [["message","hi"],["link","a"]].
    for (const auto& [k, v] : form_decode(body)) fields.push_back(json::array({k, v}));
    if (fields.empty()) return json_reply(400, {{"error", "empty post"}});
    if (!run("INSERT INTO feed_posts (account, fields) VALUES (?, ?)", {who.account, fields.dump()}))
        return json_reply(500, {{"error", "not stored"}});
    // The id is the account and the post's row number, such as "12_3". The row number is read
    // under the same lock as the insert, so it is this post's.
    return json_reply(200, {{"id", who.account + "_" + std::to_string(sqlite3_last_insert_rowid(db))}});
}

HttpSideReply SocialServer::Impl::sendInvites(const Login& who, const std::string& body) {
    std::map<std::string, std::string> f;
    for (const auto& [k, v] : form_decode(body)) f.emplace(k, v);
    const auto outcome = rows("SELECT outcome FROM invite_outcomes WHERE account = ?", {who.account});
    // The recipients are the sender's stored contacts, not something the request names. Sending
    // again stores new rows for the same people.
    const auto to = rows("SELECT id FROM contacts WHERE account = ? ORDER BY id", {who.account});
    // Nobody to invite: the user can only close the dialog.
    if ((!outcome.empty() && outcome[0][0] == "cancelled") || to.empty())
        return json_reply(200, {{"cancelled", true}});
    json ids = json::array();
    for (const auto& c : to) {
        run("INSERT INTO invites (sender, recipient, title, message) VALUES (?, ?, ?, ?)",
            {who.account, c[0], f["title"], f["message"]});
        ids.push_back(c[0]);
    }
    return json_reply(200, {{"to", ids}});
}

SocialServer::SocialServer(SocialServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->fixedStatus = impl_->options.fixedStatus;
    impl_->drop = impl_->options.dropConnection;
    impl_->grantAll = impl_->options.grantAllFields;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // Must come before the HttpSide is made, which takes the options as they are then. With 8
    // cores a setting of 4 becomes 9, one more than the cores; login works out its limit from the
    // raised number.
    impl_->options.http.workers = std::max(impl_->options.http.workers, cores + 1);
    // The handler finds Impl through this, so the server object must stay where it is while
    // requests run.
    impl_->http = std::make_unique<HttpSide>(
        impl_->options.http, [this](const HttpSideRequest& r) { return impl_->handle(r); });
    impl_->http->setDelayMs(impl_->options.delayMs);
}

SocialServer::~SocialServer() { stop(); }

int SocialServer::start(int port) {
    Impl& s = *impl_;
    // Already listening: the port is returned and the seed is not loaded again.
    if (s.http->port() >= 0) return s.http->port();
    // sodium_init gives 1 when it has run before, so only a negative result is a failure.
    if (sodium_init() < 0) {
        s.error = "the hashing library did not start";
        return -1;
    }
    {
        std::lock_guard lock(s.mutex);
        // A database left open by a start that failed later is used again.
        if (!s.db && !s.openDatabase()) {
            s.error = "cannot open " + s.options.database;
            return -1;
        }
        if (!s.options.seed.empty() && !s.importSeed(s.options.seed)) return -1;
    }
    // Last, so that the first request finds the tables and the seed in place.
    const int bound = s.http->start(port);
    if (bound < 0) s.error = "cannot listen on port " + std::to_string(port);
    return bound;
}

void SocialServer::stop() {
    if (!impl_) return;
    // Must come before the lock: it joins the workers, and one of them may be waiting for this
    // mutex. After it no network request can be using the database that is closed below.
    impl_->http->stop();
    std::lock_guard lock(impl_->mutex);
    if (impl_->db) sqlite3_close(impl_->db);
    impl_->db = nullptr;
    // Clients must log in again after a restart. The record is kept, so requests() still works
    // once the server has stopped.
    impl_->tokens.clear();
}

int SocialServer::port() const { return impl_->http->port(); }
const std::string& SocialServer::error() const { return impl_->error; }
void SocialServer::setFixedStatus(int status) { impl_->fixedStatus = status; }
void SocialServer::setDelayMs(int ms) { impl_->http->setDelayMs(ms); }
void SocialServer::setDropConnection(bool on) { impl_->drop = on; }
void SocialServer::setGrantAllFields(bool on) { impl_->grantAll = on; }

// False for an unknown outcome, an unknown account or a server without its database. The account
// is looked up first because an UPDATE that changes no row also succeeds. Tokens already given out
// stay valid.
bool SocialServer::setLoginOutcome(const std::string& account, const std::string& outcome) {
    if (!kOutcomes.count(outcome)) return false;
    std::lock_guard lock(impl_->mutex);
    return impl_->db && impl_->account(account) &&
           impl_->run("UPDATE accounts SET login_outcome = ? WHERE id = ?", {outcome, account});
}

std::vector<SocialServer::Recorded> SocialServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    // A copy made under the lock, so the caller can read it while new requests come in.
    return {impl_->record.begin(), impl_->record.end()};
}

// A stored "send" works like having no row at all; it is how an earlier "cancelled" is lifted.
bool SocialServer::setInviteOutcome(const std::string& account, const std::string& outcome) {
    if (outcome != "send" && outcome != "cancelled") return false;
    std::lock_guard lock(impl_->mutex);
    return impl_->db && impl_->account(account) &&
           impl_->run("INSERT OR REPLACE INTO invite_outcomes (account, outcome) VALUES (?, ?)",
                      {account, outcome});
}

std::vector<SocialServer::FeedPost> SocialServer::feedPosts() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<FeedPost> out;
    if (!impl_->db) return out;
    for (const auto& r : impl_->rows("SELECT account, fields FROM feed_posts ORDER BY n", {})) {
        FeedPost p{r[0], {}};
        // Undoes postFeed's list of pairs, so the fields come out in the order they were sent,
        // repeated keys included.
        for (const json& kv : json::parse(r[1], nullptr, false))
            if (kv.is_array() && kv.size() == 2) p.fields.emplace_back(kv[0], kv[1]);
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<SocialServer::Invite> SocialServer::invites() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<Invite> out;
    if (!impl_->db) return out;
    for (const auto& r : impl_->rows(
             "SELECT sender, recipient, title, message FROM invites ORDER BY n", {}))
        out.push_back({r[0], r[1], r[2], r[3]});
    return out;
}

// Goes past the network side, so the test delay and the size limits do not apply, and a drop comes
// back as a flag in the reply. It takes the mutex like the other requests.
HttpSideReply SocialServer::handleRequest(const HttpSideRequest& request) { return impl_->handle(request); }

}  // namespace fortivo
