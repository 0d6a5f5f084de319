#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "social/RICHIESTE.hpp"
#include "support/budgets.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The inbox with 60 000 requests waiting, on the real canvas: it asks for as many as it has
// cards, and its frames keep to the frame target (p99 5 ms, none over 16 ms).
TEST(InboxFrames, SixtyThousandRequestsKeepTheFramesWithinTheTarget) {
    test::TestApp app{test::TestOptions{.startApp = false}};
    app.services().canvas = std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr);
    ShellGlobals& g = global(app.engine());
    g.GlobalLingua = "en";
    g.Auth = 1;
    app.social().setStatus("AUTHORISED");
    std::string reply = R"({"data": [)";
    for (int i = 0; i < 60000; ++i)
        reply += std::string(i ? "," : "") + R"({"id": ")" + std::to_string(i + 1) +
                 R"(_10001", "from": {"name": "Bruno Conti", "id": "10002"}, "message": "Help me get in shape!", "data": "vuoi"})";
    reply += "]}";
    app.social().graph["me/apprequests"] = reply;
    // The frames in which the fake network answers a read do the server's work: not counted.
    std::vector<FrameCost> costs;
    std::size_t calls = 0;
    app.engine().setFrameCostObserver([&](const FrameCost& c) {
        if (app.social().calls.size() == calls) costs.push_back(c);
        calls = app.social().calls.size();
    });
    app.startAt(Screen::RICHIESTE);
    app.step(300);
    app.engine().setFrameCostObserver(nullptr);
    EXPECT_EQ(app.engine().count<POP_RICHIESTA>(), RICHIESTE_RICEVUTE::kCarteMassime);
    ASSERT_FALSE(app.social().calls.empty());
    EXPECT_EQ(app.social().calls.back().c, "limit=200");
    std::vector<double> ms;
    for (const auto& c : costs) {
        ms.push_back(c.updateMs + c.drawMs);
        if (ms.back() > 16) std::printf("frame %llu: update %.2f draw %.2f\n", static_cast<unsigned long long>(c.frame), c.updateMs, c.drawMs);
    }
    std::sort(ms.begin(), ms.end());
    const double p99 = ms[ms.size() * 99 / 100];
    if (test::kBudgetsChecked) {
        EXPECT_LE(p99, 5.0);
        EXPECT_LE(ms.back(), 16.0);
    }
    std::printf("inbox frames: %zu, p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", ms.size(),
                ms[ms.size() / 2], p99, ms.back());
}

}  // namespace
}  // namespace fortivo
