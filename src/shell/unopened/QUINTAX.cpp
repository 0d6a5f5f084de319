/*
 * Paints a full-height rectangle whose right edge moves 71 units further each step.
 */
#include "QUINTAX.hpp"

#include "shell/globals.hpp"

namespace fortivo {

void QUINTAX::drawOverlay(Canvas& c) {
    c.rect(0, 0, larghezza_, global(*this).Altezza, Color{0, 128, 0});
}

}  // namespace fortivo
