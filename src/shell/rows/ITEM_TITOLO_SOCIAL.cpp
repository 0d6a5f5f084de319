/*
 * Draws a wrapped, translucent title centred a little below the middle of its plate and counts the
 * lines it takes; both build on stile(), so the count follows the font and wrap width that are
 * drawn.
 */
#include "ITEM_TITOLO_SOCIAL.hpp"

#include <cmath>

#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"

namespace fortivo {

namespace {
constexpr double kAlfa = 0.4;
constexpr double kSottoMezzo = 7;
constexpr double kMargineDx = 50, kInterlinea = 30;
}  // namespace

void ITEM_TITOLO_SOCIAL::create() { LarghezzaTitolo = global(*this).AreaSinistra - kMargineDx; }

TextStyle ITEM_TITOLO_SOCIAL::stile() const {
    return {.font = Carattere == 2 ? FontTitoloLista2 : FontTitoloLista1,
            .color = ColoreFont,
            .alpha = kAlfa,
            .valign = VAlign::Middle,
            .wrapWidth = LarghezzaTitolo,
            .lineSep = kInterlinea};
}

int ITEM_TITOLO_SOCIAL::righe(Canvas& c) const {
    if (TestoTitolo == "none") return 0;
    TextStyle riga = stile();
    riga.wrapWidth = -1;
    // Both heights include the first line, so they differ by 30 for each line that wrapping adds:
    // 60 more gives lround(2) + 1 = 3.
    const double extra = c.measureText(TestoTitolo, stile()).h - c.measureText(TestoTitolo, riga).h;
    return 1 + static_cast<int>(std::lround(extra / kInterlinea));
}

void ITEM_TITOLO_SOCIAL::draw(Canvas& c) {
    if (TestoTitolo == "none") return;
    c.text(x, y + AltezzaPlacca / 2 + kSottoMezzo, TestoTitolo, stile());
}

}  // namespace fortivo
