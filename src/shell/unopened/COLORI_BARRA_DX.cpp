/*
 * Fills seven equal bands between the top and bottom bars from a colour table, then paints one
 * more strip in the last colour. The table size, the divisor 7 and the loop bound have to change
 * together.
 */
#include "COLORI_BARRA_DX.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kDalCentro = 186, kUltimaSu = 40;
}  // namespace

ColoriBarraDx COLORI_BARRA_DX_CREATE() {
    return {{Color{11, 155, 212}, Color{88, 193, 182}, Color{146, 217, 97}, Color{255, 187, 0},
             Color{216, 215, 72}, Color{221, 86, 130}, Color{67, 67, 67}}};
}

void COLORI_BARRA_DX(Canvas& c, Engine& e, const ColoriBarraDx& colori, double centroX) {
    const ShellGlobals& g = global(e);
    const double h = (g.Altezza - BarraSuH - g.BarraSottoH) / 7;
    const double w = g.Larghezza - g.AreaSinistra, x = centroX + kDalCentro;
    for (int i = 0; i < 7; ++i) {
        const double top = BarraSuH + h * i;
        c.rect(x, top, x + w, top + h, colori.Colori[static_cast<std::size_t>(i)]);
    }
    // This strip starts at AreaSinistra, not at centroX + 186, and 40 units above the bottom bar,
    // though it keeps the full band height h.
    const double y = g.Altezza - g.BarraSottoH - kUltimaSu;
    c.rect(g.AreaSinistra, y, g.AreaSinistra + w, y + h, colori.Colori[6]);
}

}  // namespace fortivo
