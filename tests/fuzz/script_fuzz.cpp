// The headless script reader.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/script.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fortivo::ScriptParse p = fortivo::parse_script(std::string(fortivo::fuzz::as_text(data, size)));
    // A parse error has to fit on one line: an error text that holds a newline aborts, which the
    // fuzzer reports as a crash.
    if (!p.error.empty() && p.error.find('\n') != std::string::npos) std::abort();
    return 0;
}
