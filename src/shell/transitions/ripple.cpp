/*
 * Grows a circle frame by frame, calls covered() once at full radius, then fades and destroys
 * itself; drawOverlay only reads that state.
 */
#include "ripple.hpp"

#include "shell/globals.hpp"

namespace fortivo {

void Ripple::create() { persistent = true; }

void Ripple::step() {
    ++frame_;
    if (raggio_ < kFullRadius) raggio_ += kGrowth;
    // From radius 1, ten steps of 111 give 1111, so covered() and the first fade both fall on
    // frame 10; at 2 tenths a frame the ripple ends on frame 14.
    if (raggio_ < kFullRadius) return;
    if (!Passato) {
        Passato = true;
        covered();
    }
    alphaTenths_ -= fadeTenths();
    if (alphaTenths_ <= 0) {
        alphaTenths_ = 0;
        destroy();
    }
}

void RippleToScreen::roomEnd() {
    if (!passato() && !engine().rebuildPending()) destroy();
}

void Ripple::drawOverlay(Canvas& c) {
    if (alphaTenths_ > 0) c.circle(x, y, raggio_, ColoreCerchio, alpha());
    paintOver(c);
}

void paint_right_column(Canvas& c, Engine& e) {
    const ShellGlobals& g = global(e);
    c.rect(g.AreaSinistra, 0, g.Larghezza, g.Altezza, kWhite);
}

}  // namespace fortivo
