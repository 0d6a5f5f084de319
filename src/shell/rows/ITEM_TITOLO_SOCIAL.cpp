#include "ITEM_TITOLO_SOCIAL.hpp"

#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"

namespace fortivo {

namespace {
constexpr double kAlfa = 0.4;
constexpr double kSottoMezzo = 7;
constexpr double kMargineDx = 50, kInterlinea = 30;
}  // namespace

void ITEM_TITOLO_SOCIAL::draw(Canvas& c) {
    if (TestoTitolo == "none") return;
    const TextStyle st{.font = Carattere == 2 ? FontTitoloLista2 : FontTitoloLista1,
                       .color = ColoreFont,
                       .alpha = kAlfa,
                       .valign = VAlign::Middle,
                       .wrapWidth = global(*this).AreaSinistra - kMargineDx,
                       .lineSep = kInterlinea};
    c.text(x, y + AltezzaPlacca / 2 + kSottoMezzo, TestoTitolo, st);
}

}  // namespace fortivo
