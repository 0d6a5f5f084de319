// The form decoder the account server reads queries and bodies with; what it decodes
// encodes and decodes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.hpp"
#include "platform/http.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(fortivo::fuzz::as_text(data, size));
    const fortivo::FormFields fields = fortivo::form_decode(body);
    if (fortivo::form_decode(fortivo::form_encode(fields)) != fields) std::abort();
    return 0;
}
