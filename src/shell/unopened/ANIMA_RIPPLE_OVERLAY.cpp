/*
 * Grows a circle by Ripple's own constants and creates the sheet once, with Passato as the guard.
 * The radius passes 900 on frame 9, at 1000, one step before growth stops at 1111.
 */
#include "ANIMA_RIPPLE_OVERLAY.hpp"

#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ripple.hpp"

namespace fortivo {

namespace {
constexpr int kHandOver = 900;
}  // namespace

void ANIMA_RIPPLE_OVERLAY::step() {
    if (raggio_ < Ripple::kFullRadius) raggio_ += Ripple::kGrowth;
    if (!Passato && raggio_ > kHandOver) {
        Passato = true;
        engine().create<ANIMA_OVERLAY>(x, y)->Stanza = number_of(Screen::ANTEPRIMA);
    }
}

void ANIMA_RIPPLE_OVERLAY::drawOverlay(Canvas& c) {
    c.circle(x, y, raggio_, kWhite);
    paint_right_column(c, engine());
}

}  // namespace fortivo
