// The account server's documents reply as the app reads it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "consent/account_protocol.hpp"
#include "fuzz_support.hpp"

using namespace fortivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(fuzz::as_text(data, size));
    const DocumentVersions v = read_documents_body(body);
    // A reply that isn't ok must leave all three versions at kNoone, so no half-read value gets
    // through.
    if (!v.ok && (v.ip != kNoone || v.privacy != kNoone || v.terms != kNoone)) std::abort();
    const PersonalisedReply p = read_personalised_reply(body);
    // Fields are cut from the body, so neither may come out longer than it.
    if (p.ip.size() > body.size() || p.versione.size() > body.size()) std::abort();
    return 0;
}
