// The local account server for development and tests.
#include <cstdlib>
#include <iostream>
#include <string>

#include "account_server.hpp"
#include "http_side/server_program.hpp"

using fortivo::option_int;

namespace {

const char* kUsage =
    "usage: fortivo_account_server [--port N] [--db FILE] [--password-file FILE]\n"
    "         [--privacy-version V] [--terms-version V]\n"
    "         [--fixed-status CODE] [--delay-ms N] [--drop]\n"
    "The password comes from FORTIVO_ACCOUNT_SERVER_PASSWORD or from --password-file,\n"
    "a file only you can read (chmod 600). Serves the consent records on 127.0.0.1 (port 8787\n"
    "unless given; 0 takes a free one) from an SQLite file (default fortivo_account.db).\n";

// Returns 2 for a bad command line, so a script can tell it from the 1 that main returns when the
// server cannot start.
int usage(const std::string& why) {
    std::cerr << "fortivo_account_server: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fortivo::AccountServerOptions o;
    int port = fortivo::AccountServer::kDefaultPort;
    // Read before the arguments, so a password option on the command line replaces the one from
    // the environment.
    if (const char* p = std::getenv("FORTIVO_ACCOUNT_SERVER_PASSWORD")) o.password = p;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. At the end of the line it returns false and leaves both out and i alone.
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
        } else if (!value(v)) {
            // Options without a value have to be matched above this branch, since from here on one
            // argument is already consumed. An unknown word in last place also ends here, hence
            // the double wording.
            return usage("missing value or unknown option " + a);
        } else if (a == "--port") {
            // 0 is let through because start() then takes a free port.
            if (!option_int(v, port) || port < 0 || port > 65535) return usage("bad port " + v);
        } else if (a == "--db") {
            o.database = v;
        } else if (a == "--password-file") {
            std::string why;
            if (!fortivo::read_password_file(v, o.password, why)) return usage(why);
        } else if (a == "--password") {
            // Kept for old scripts: every local user can read a process's arguments.
            std::cerr << "fortivo_account_server: warning: --password shows the password to every "
                         "local user; use FORTIVO_ACCOUNT_SERVER_PASSWORD or --password-file\n";
            o.password = v;
        } else if (a == "--privacy-version") {
            o.privacyVersion = v;
        } else if (a == "--terms-version") {
            o.termsVersion = v;
        } else if (a == "--fixed-status") {
            // 0 stays valid, as it switches the fixed answer off.
            if (!option_int(v, o.fixedStatus) || o.fixedStatus < 0 || o.fixedStatus > 599)
                return usage("bad status " + v);
        } else if (a == "--delay-ms") {
            if (!option_int(v, o.delayMs) || o.delayMs < 0) return usage("bad delay " + v);
        } else {
            return usage("unknown option " + a);
        }
    }
    // Checked only after the loop, so the password may come from any source and in any position. A
    // variable that is set but empty counts as no password.
    if (o.password.empty()) return usage("an access password is required");

    const fortivo::StopSignals stopSignals;  // before the server starts its threads

    fortivo::AccountServer server(o);
    const int bound = server.start(port);
    if (bound < 0) {
        std::cerr << "fortivo_account_server: cannot open " << o.database << " or listen on port "
                  << port << "\n";
        return 1;
    }
    // Prints the port really bound, which differs from the requested one after --port 0. std::endl
    // flushes, so a script reading through a pipe sees the address at once.
    std::cout << "fortivo_account_server listening on http://" << o.host << ":" << bound << "/"
              << std::endl;
    stopSignals.wait();
    server.stop();
    std::cout << "fortivo_account_server stopped" << std::endl;
    return 0;
}
