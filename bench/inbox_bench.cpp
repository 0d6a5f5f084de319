#include <benchmark/benchmark.h>

#include <string>

#include "shell/globals.hpp"
#include "social/RICHIESTE.hpp"
#include "social/coach_widgets.hpp"
#include "support/bench_app.hpp"

namespace fortivo::bench {
namespace {

constexpr int kCards = 20;
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" )"
    R"(height="100" fill="#58c1b6"/><circle cx="50" cy="40" r="20" fill="#fff"/></svg>)";
const char* const kTags[] = {"vuoi", "accettato", "valuta", "tre"};

// The inbox with 20 cards of every kind, half way down its scroll, drawn off-screen with
// the pictures of the cards there loaded.
void BM_InboxFrame(benchmark::State& state, const Profile& profile) {
    ScreenApp app("en", profile);
    app.step(5);
    Engine& e = app.engine();
    auto* social = dynamic_cast<FakeSocialNetwork*>(e.services().social.get());
    social->setStatus(SocialNetwork::kAuthorised);
    std::string data;
    for (int i = 0; i < kCards; ++i)
        data += std::string(i ? "," : "") + R"({"id":")" + std::to_string(i + 1) + R"(_10001",)" +
                R"("from":{"name":"Friend )" + std::to_string(i + 1) + R"(","id":")" +
                std::to_string(20001 + i) + R"("},"message":"Help me get in shape, becomes my )" +
                R"(SocialCoach!","data":")" + kTags[i % 4] + R"("})";
    social->graph["me/apprequests"] = "{\"data\":[" + data + "]}";
    global(e).Auth = 1;
    const Size s = e.screenSize(Screen::RICHIESTE);
    e.setScreenSize(Screen::RICHIESTE, s.w, RICHIESTE_RICEVUTE::altezza(kCards));
    e.gotoScreen(Screen::RICHIESTE);
    app.step(5);
    e.view().y = RICHIESTE_RICEVUTE::altezza(kCards) / 2;
    // Cards build their pictures near the view, and the pictures are decoded beside the
    // frame thread: step, answering their loads, until every picture there has arrived.
    auto loaded = [&] {
        const auto pictures = e.all<FOTO_PROFILO>();
        if (pictures.empty()) return false;
        for (auto* f : pictures)
            if (f->picture().empty()) return false;
        return true;
    };
    for (int i = 0; i < 300 && !loaded(); ++i) {
        app.step(1);
        while (app.http().answerMatching("/picture", 200, kPicture)) {}
    }
    app.step(5);
    if (!loaded()) state.SkipWithError("the pictures did not load");
    for (auto _ : state) app.step(1);
}
BENCHMARK_PROFILES(BM_InboxFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo::bench
