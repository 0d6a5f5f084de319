/*
 * Measures one engine frame of a long list while it is being dragged. A canned friends reply, a
 * login flag and a set of selected ids are put in place before the screen is entered, since the
 * rows are built from them. Once the rows are confirmed, a press is held through the whole timed
 * loop, so every measured frame handles a finger move as well as its drawing.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "shell/globals.hpp"
#include "social/SCEGLI_AMICI.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// One frame of the choose-coaches screen with 100 friends, a third selected, while a finger
// drags the list up and down.
void BM_ChooseCoachesScrollingFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    app.step(20);
    nlohmann::json friends = nlohmann::json::array();
    for (int i = 0; i < 100; ++i)
        friends.push_back({{"name", "Friend " + std::to_string(i)}, {"id", std::to_string(20000 + i)}});
    auto& social = static_cast<FakeSocialNetwork&>(*app.engine().services().social);
    social.setStatus("AUTHORISED");
    social.graph["me/friends"] = nlohmann::json({{"data", friends}}).dump();
    ShellGlobals& g = global(app.engine());
    g.Auth = 1;
    // Ids must match those in the reply above: 20000, 20003 and so on to 20099, 34 of the 100.
    for (int i = 0; i < 100; i += 3) g.ListaAmiciSelezionati.push_back(std::to_string(20000 + i));
    app.engine().gotoScreen(Screen::SCEGLI_AMICI);
    app.step(60);  // read, grown, read again, rows laid
    // Without all 100 rows the figure would describe a different screen, so the run is reported as
    // an error.
    if (app.engine().all<PULSANTE_SCELGO>().size() != 100) {
        state.SkipWithError(("the rows were not laid on " + app.engine().current().name).c_str());
        return;
    }
    app.engine().view().y = 3000;
    double y = 700, dy = -12;
    app.engine().inputPress(200, y);
    app.step(1);
    for (auto _ : state) {
        // The turn is checked before the move, so y overshoots by less than one step: from 700 it
        // falls to 196, turns to 208, climbs to 808 and turns back to 796.
        if (y < 200 || y > 800) dy = -dy;
        y += dy;
        app.engine().inputMove(200, y);
        app.engine().frame();
    }
    app.engine().inputRelease(200, y);
}
BENCHMARK_PROFILES(BM_ChooseCoachesScrollingFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
