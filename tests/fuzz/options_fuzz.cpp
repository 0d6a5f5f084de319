// The command line: the input is split into arguments at every NUL or line break.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (char c : fortivo::fuzz::as_text(data, size)) {
        if (c == '\0' || c == '\n') args.emplace_back();
        else args.back() += c;
    }
    const fortivo::ParseResult r = fortivo::parse_options(args);
    if (r.options.has_value() == !r.error.empty()) std::abort();
    return 0;
}
