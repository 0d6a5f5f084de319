// The local content server for development and tests.
#include <iostream>
#include <string>

#include "content_server.hpp"
#include "http_side/server_program.hpp"

using fortivo::option_int;

namespace {

const char* kUsage =
    "usage: fortivo_content_server [--port N] [--data DIR]\n"
    "         [--fixed-status CODE] [--delay-ms N] [--drop]\n"
    "         [--bad-body empty|slash|backslash|dots|blank|symbols|long|newline]\n"
    "         [--bad-picture truncated|not-image] [--feed FILE]\n"
    "Serves today's daily codes, the articles feed and pages, and the pictures on 127.0.0.1\n"
    "(port 8788 unless given; 0 takes a free one), from DIR (default: the shipped data folder).\n";

// Returns 2 for a wrong command line, so that a script can tell it from the 1 that main returns
// when the port cannot be taken.
int usage(const std::string& why) {
    std::cerr << "fortivo_content_server: " << why << "\n" << kUsage;
    return 2;
}

bool one_of(const std::string& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
        if (v == a) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    fortivo::ContentServerOptions o;
    int port = fortivo::ContentServer::kDefaultPort;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop's ++i steps past
        // the value. False when the option is the last argument.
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
            // Reached only when nothing follows the argument: the options without a value were
            // matched above, so the branches below find theirs in v. An unknown option with
            // something after it takes that as its value and ends in the last else.
            return usage("missing value or unknown option " + a);
        } else if (a == "--port") {
            // option_int may have written port before it finds the text bad: "80x" leaves 80 there
            // and returns false. That does no harm, as usage ends the program.
            if (!option_int(v, port) || port < 0 || port > 65535) return usage("bad port " + v);
        } else if (a == "--data") {
            o.dataDir = v;
        } else if (a == "--fixed-status") {
            // 0 means off in the options struct, but it is refused here: leaving the option out is
            // the way to have it off.
            if (!option_int(v, o.fixedStatus) || o.fixedStatus < 100 || o.fixedStatus > 599)
                return usage("bad status " + v);
        } else if (a == "--delay-ms") {
            if (!option_int(v, o.delayMs) || o.delayMs < 0) return usage("bad delay " + v);
        } else if (a == "--bad-body") {
            if (!one_of(v, {"empty", "slash", "backslash", "dots", "blank", "symbols", "long", "newline"}))
                return usage("bad --bad-body kind " + v);
            o.badBody = v;
        } else if (a == "--bad-picture") {
            if (!one_of(v, {"truncated", "not-image"})) return usage("bad --bad-picture kind " + v);
            o.badPicture = v;
        } else if (a == "--feed") {
            o.feedFile = v;
        } else {
            return usage("unknown option " + a);
        }
    }

    const fortivo::StopSignals stopSignals;  // before the server starts its threads

    fortivo::ContentServer server(o);
    const int bound = server.start(port);
    if (bound < 0) {
        std::cerr << "fortivo_content_server: cannot listen on port " << port << "\n";
        return 1;
    }
    // endl flushes, so a program reading this output through a pipe sees the line before the wait
    // below begins.
    std::cout << "fortivo_content_server listening on " << server.baseAddress() << std::endl;
    stopSignals.wait();
    server.stop();
    std::cout << "fortivo_content_server stopped" << std::endl;
    return 0;
}
