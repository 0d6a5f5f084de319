// The content server's request handling: the network side's parser, then the routes, on the
// shipped content data.
#include <cstdint>
#include <cstdlib>

#include "content/content_server.hpp"
#include "fuzz_support.hpp"

using namespace fortivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ContentServer* server = [] {
        auto* s = new ContentServer(ContentServerOptions{});
        if (s->start(0) <= 0) std::abort();
        return s;
    }();
    const auto request = http_side_parse(fuzz::as_text(data, size), HttpSideOptions{});
    if (!request) return 0;
    const HttpSideReply reply = server->handleRequest(*request);
    if (reply.status < 100 || reply.status > 599) std::abort();
    return 0;
}
