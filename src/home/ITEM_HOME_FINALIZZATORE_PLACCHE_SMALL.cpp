/*
 * Draws a shadow of three lines, each 1 high and fainter than the one above.
 */
#include "home/ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kOmbra[] = {0.15, 0.1, 0.05};
}  // namespace

void ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL::create() {
    HomeTile::create();
    // Cleared after the base create(), so that no handler set there survives.
    onTap = nullptr;  // it takes no taps
    altezza = 1;
}

void ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL::draw(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        // The lines start at y + 1; the last is 1 shorter at each end, which softens the corners.
        const double inset = i == 2 ? 1 : 0, ly = y + i + 1;
        c.rect(x + inset, ly, x + w_ - inset, ly + 1, kBlack, kOmbra[i]);
    }
}

}  // namespace fortivo
