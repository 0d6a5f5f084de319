#pragma once
#include <array>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"

namespace fortivo {

// The older right column: seven bands in fixed menu colours.
struct ColoriBarraDx {
    std::array<Color, 7> Colori;
};
ColoriBarraDx COLORI_BARRA_DX_CREATE();
// Draws the bands at x = centroX + 186 (centroX: the calling screen's centre).
void COLORI_BARRA_DX(Canvas& c, Engine& e, const ColoriBarraDx& colori, double centroX);

}  // namespace fortivo
