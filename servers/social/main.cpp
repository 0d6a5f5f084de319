// The local social server for development and tests.
#include <iostream>
#include <string>

#include "social_server.hpp"
#include "http_side/server_program.hpp"

using fortivo::option_int;

namespace {

const char* kUsage =
    "usage: fortivo_social_server [--port N] [--db FILE] [--seed FILE] [--pictures DIR]\n"
    "         [--app-id ID] [--grant-all-fields] [--token-expiry-days N] [--fixed-status CODE]\n"
    "         [--delay-ms N] [--drop]\n"
    "Serves the social accounts, logins and profiles on 127.0.0.1 (port 8789 unless given;\n"
    "0 takes a free one) from an SQLite file (default fortivo_social.db); --seed adds the\n"
    "accounts and friendships of a seed file (servers/social/seed.json for development);\n"
    "--pictures holds the public profile pictures as <user id>.png or <user id>.svg;\n"
    "--app-id is the app whose scores <id>/scores lists, digits only (default the app's own\n"
    "SocialAppId default, 300000000000001: give the same id as FORTIVO_SOCIAL_APP_ID);\n"
    "a login's token expires after --token-expiry-days unused (default 30), and an account\n"
    "keeps its newest 8 tokens.\n";

// Returns 2, so that a wrong command line differs from the 1 of a server that did not start.
int usage(const std::string& why) {
    std::cerr << "fortivo_social_server: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fortivo::SocialServerOptions o;
    int port = fortivo::SocialServer::kDefaultPort;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i onto it; false when there is none.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--drop") {
            o.dropConnection = true;
        } else if (a == "--grant-all-fields") {
            o.grantAllFields = true;
        } else if (!value(v)) {
            // Only an argument with nothing after it gets here, as the options without a value are
            // matched above. The branches below can rely on v.
            return usage("missing value or unknown option " + a);
        } else if (a == "--port") {
            if (!option_int(v, port) || port < 0 || port > 65535) return usage("bad port " + v);
        } else if (a == "--db") {
            o.database = v;
        } else if (a == "--seed") {
            o.seed = v;
        } else if (a == "--pictures") {
            o.pictures = v;
        } else if (a == "--app-id") {
            // The id becomes part of a route, "/<id>/scores", so it must pass the same check as a
            // user id.
            if (!fortivo::social_user_id(v)) return usage("bad app id " + v);
            o.appId = v;
        } else if (a == "--fixed-status") {
            // Unlike a real status, 0 is accepted and leaves the fixed answer off.
            if (!option_int(v, o.fixedStatus) || o.fixedStatus < 0 || o.fixedStatus > 599)
                return usage("bad status " + v);
        } else if (a == "--delay-ms") {
            if (!option_int(v, o.delayMs) || o.delayMs < 0) return usage("bad delay " + v);
        } else if (a == "--token-expiry-days") {
            int days = 0;
            if (!option_int(v, days) || days < 1) return usage("bad token expiry " + v);
            // The LL makes this a long long product: 30 days give 2592000 seconds, while an int
            // would overflow from 24856 days on.
            o.tokenExpirySeconds = days * 86400LL;
        } else {
            return usage("unknown option " + a);
        }
    }

    // A new thread inherits the signal mask of its creator, so made later than start, this would
    // leave the workers open to being ended by the signal.
    const fortivo::StopSignals stopSignals;  // before the server starts its threads

    fortivo::SocialServer server(o);
    const int bound = server.start(port);
    if (bound < 0) {
        // start has left the reason here, whether the database, the seed, the hashing library or
        // the port failed.
        std::cerr << "fortivo_social_server: " << server.error() << "\n";
        return 1;
    }
    // Prints bound, not port: with --port 0 only the former is the real number.
    std::cout << "fortivo_social_server listening on http://" << o.http.host << ":" << bound << "/"
              << std::endl;
    stopSignals.wait();
    server.stop();
    std::cout << "fortivo_social_server stopped" << std::endl;
    return 0;
}
