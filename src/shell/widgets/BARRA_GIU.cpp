/*
 * Fills the lowest BarraSottoH units of the view in white, and draws nothing when that height is
 * zero or less.
 */
#include "BARRA_GIU.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"

namespace fortivo {

void BARRA_GIU::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    if (g.BarraSottoH <= 0) return;
    const double fondo = engine().view().h;
    c.rect(0, fondo - g.BarraSottoH, g.Larghezza, fondo, kWhite);
}

}  // namespace fortivo
