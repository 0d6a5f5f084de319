/*
 * Tests a touch against a strip 60 units high, 10 above the bottom bar, and starts the menu ripple
 * on a hit. The view's offset is added to the bounds because the touch is compared in content
 * coordinates.
 */
#include "PREMI_CHIUDI.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

bool PREMI_CHIUDI(Engine& e, const Touch& t) {
    const ShellGlobals& g = global(e);
    const View& v = e.view();
    const double fondo = v.y + v.h - g.BarraSottoH;
    if (!strictly_inside(t.y, fondo - 70, fondo - 10) ||
        !strictly_inside(t.x, v.x + 10, v.x + g.AreaSinistra - 10))
        return false;
    MENU_TOUCH(e, number_of(Screen::MAIN_HOME), ColoreRosaChiudi);
    return true;
}

}  // namespace fortivo
