/*
 * Moves a stretched picture right by 119 units a step and destroys itself once x passes Larghezza.
 */
#include "POPOUT.hpp"

#include "shell/globals.hpp"

namespace fortivo {

void POPOUT::step() {
    x += 119;
    if (x > global(*this).Larghezza) destroy();
}

void POPOUT::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.pictureStretched(Sprite, 0, x, 0, g.Larghezza, g.Altezza);
}

}  // namespace fortivo
