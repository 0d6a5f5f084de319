#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/tap_area.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// How one touch is made: the gates it meets and where it lands on the area.
struct Case {
    const char* name;
    int PulsantiAttivi, Disattivato;
    bool secondary;
    double fx, fy;  // 0 and 1 are the area's edges
    bool actsIfGated, actsIfTapsOnOnly, actsIfNot;
};
const Case kCases[] = {
    {"inside, gates open", 1, 0, false, 0.5, 0.5, true, true, true},
    {"a dialog up", 1, 1, false, 0.5, 0.5, false, true, true},
    {"taps off", 0, 0, false, 0.5, 0.5, false, false, true},
    {"secondary button", 1, 0, true, 0.5, 0.5, false, false, true},
    {"on the left edge", 1, 0, false, 0, 0.5, false, false, false},
    {"on the right edge", 1, 0, false, 1, 0.5, false, false, false},
    {"on the top edge", 1, 0, false, 0.5, 0, false, false, false},
    {"on the bottom edge", 1, 0, false, 0.5, 1, false, false, false},
    {"outside", 1, 0, false, -0.5, 0.5, false, false, false},
};

// Every declared tap area of every built screen: a press and a release act only inside its
// strict edges and band, and a gated one only through both gates (or the taps-on gate where a
// dialog does not shut it) with the primary button.
TEST(TapAreas, EveryScreensTapAreasActOnlyInsideAndThroughTheirGates) {
    std::vector<Screen> built;
    {
        test::TestApp probe(test::TestOptions{.startApp = false});
        for (const SchermataRegistrata& s : global(probe.engine()).registry->screens)
            if (s.build) built.push_back(s.id);
    }
    std::set<std::string> withAreas;
    for (Screen id : built) {
        test::TestApp app(test::TestOptions{.startApp = false});
        app.startAt(id);
        app.step(40);
        Engine& e = app.engine();
        ShellGlobals& g = global(e);
        std::vector<TapArea*> areas = e.all<TapArea>();
        if (!areas.empty()) withAreas.insert(e.current().name);
        int acted = 0;
        for (TapArea* a : areas) {
            a->onTap = a->onTap ? [&acted](Engine&) { ++acted; } : std::function<void(Engine&)>{};
            a->onPress = a->onPress ? [&acted](Engine&) { ++acted; } : std::function<void(Engine&)>{};
        }
        for (TapArea* a : areas) {
            const Rect r = a->rect();
            const int handlers = (a->onTap ? 1 : 0) + (a->onPress ? 1 : 0);
            const double ox = a->content ? 0 : e.view().x, oy = a->content ? 0 : e.view().y;
            for (const Case& c : kCases) {
                SCOPED_TRACE(std::string(e.current().name) + ": " + c.name);
                g.PulsantiAttivi = c.PulsantiAttivi;
                g.Disattivato = c.Disattivato;
                Touch t;
                t.x = ox + r.x1 + c.fx * (r.x2 - r.x1);
                t.y = oy + r.y1 + c.fy * (r.y2 - r.y1);
                t.sx = t.x - e.view().x;
                t.sy = t.y - e.view().y;
                t.secondary = c.secondary;
                // A row scrolled under the chrome around its list takes no tap.
                const bool shown = !a->band || (t.sy > a->band->first && t.sy < a->band->second);
                acted = 0;
                a->press(t);
                a->release(t);
                const bool acts = a->gated                           ? (a->dialogGate ? c.actsIfGated : c.actsIfTapsOnOnly)
                                  : a->primaryOnly && c.secondary ? false
                                                                  : c.actsIfNot;
                EXPECT_EQ(acted, shown && acts ? handlers : 0);
            }
        }
        g.PulsantiAttivi = 1;
        g.Disattivato = 0;
    }
    // Among them the choose-coaches bar, Skip and the home tiles.
    for (const char* name : {"SCEGLI_AMICI", "ESECUZIONE", "MAIN_HOME"})
        EXPECT_TRUE(withAreas.count(name)) << name;
}

// A round area takes taps strictly inside the disc of its rectangle, not in the corners the
// square around it would take.
TEST(TapAreas, ARoundAreaTakesTapsOnlyInsideItsRim) {
    struct Punto {
        double x, y;
        bool dentroQuadrato, dentroDisco;
    };
    // The area: from (100, 200) to (150, 250), centre (125, 225), radius 25.
    const Punto kPunti[] = {
        {125, 225, true, true},    // the centre
        {104, 204, true, false},   // a corner of the square
        {142, 242, true, true},    // on the diagonal, inside the rim (17 * sqrt 2 < 25)
        {150, 225, false, false},  // on the rim and the square's edge
        {125, 201, true, true},    // just inside the top of the rim
    };
    for (bool round : {false, true}) {
        int acted = 0;
        test::TestApp app(test::TestOptions{.startApp = false});
        const int screen = app.addTestScreen("R", [&](Engine& e) {
            auto* a = e.create<TapArea>(0, 0);
            a->area = {100, 200, 150, 250};
            a->round = round;
            a->onTap = [&acted](Engine&) { ++acted; };
        });
        app.engine().start(screen);
        app.step();
        for (const Punto& p : kPunti) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + (round ? " round" : " square"));
            acted = 0;
            app.tap(p.x, p.y);
            EXPECT_EQ(acted, (round ? p.dentroDisco : p.dentroQuadrato) ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace fortivo
