#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop_services.hpp"

namespace fortivo {
namespace {

TEST(Links, OpenPublicPagesAndStoresButNoPrivateServer) {
    const std::vector<std::string> servers = {"http://127.0.0.1:8787/",
                                              "https://accounts.example/"};
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://www.quorbel.example/fortivo/", true},
        {"market://details?id=fortivo", true},
        {"http://127.0.0.1:8788/feed", true},  // another port, another server
        {"https://accounts.example.org/", true},
        {"file:///etc/passwd", false},
        {"https://a.example/ x", false},
        {"http://127.0.0.1:8787/", false},
        {"http://127.0.0.1:8787/uuid?pass=1", false},
        {"HTTP://127.0.0.1:8787", false},
        {"http://someone@127.0.0.1:8787/", false},
        {"https://ACCOUNTS.example:443/row", false},
        {"https://accounts.example#x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(link_allowed(c.url, servers), c.opens) << c.url;
}

TEST(Links, OriginSpellsOutThePort) {
    EXPECT_EQ(link_origin("HTTPS://Host.Example/p?q"), "https://host.example:443");
    EXPECT_EQ(link_origin("http://[::1]/"), "http://[::1]:80");
    EXPECT_EQ(link_origin("http://[::1]:8787/"), "http://[::1]:8787");
    EXPECT_EQ(link_origin("no scheme"), "");
}

}  // namespace
}  // namespace fortivo
