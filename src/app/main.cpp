#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.hpp"
#include "app/runner.hpp"

int main(int argc, char** argv) {
    using namespace fortivo;
    // Rasters and clips are large blocks that come and go: each gets its own mapping, given
    // back when freed, instead of the heap growing to the largest mix of them ever held.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // The HTTP library brings in a second TLS library, for protocols the app never sends;
    // its set-up at load time (about 1 MB resident) is left out. Before any thread starts.
    setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parse_options(args);
    if (!parsed.options) {
        std::cerr << "fortivo: " << parsed.error << " (see --help)\n";
        return 2;
    }
    if (!parsed.notice.empty()) std::cerr << "fortivo: " << parsed.notice << '\n';
    const Options& o = *parsed.options;
    if (o.help) {
        std::cout << usage_text();
        return 0;
    }
    return run_app(o);
}
