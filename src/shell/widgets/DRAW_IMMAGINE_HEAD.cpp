#include "DRAW_IMMAGINE_HEAD.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

void DRAW_IMMAGINE_HEAD(Canvas& c, Engine& e, const ImmagineHeadData& d) {
    if (d.ImmagineHead == "none") return;
    const ShellGlobals& g = global(e);
    // Half the view's movement: on the display the band moves up at half speed.
    const double top = e.view().y / 2 + BarraSuH + g.HeaderH;
    c.rect(0, top, g.AreaSinistra, top + d.AltezzaImmagineHead, d.ColoreImmagineHead, 0.5);
    draw_centred(c, d.ImmagineHead, g.AreaSinistra / 2, top + d.AltezzaImmagineHead / 2, 1, kWhite);
}

}  // namespace fortivo
