/*
 * Paints an overlay sheet's surroundings on two layers. draw() fills the visible part of the
 * screen with grey, while drawOverlay() lays coloured margins, white strips and the bottom band
 * over it, leaving the middle of the sheet open for content.
 */
#include "OVERLAY_NEW.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kMargineSheet = 40;  // above and below the sheet
constexpr double kStriscia = 50;      // white strips along the sheet's edges
constexpr double kMargineDestro = 250;
}  // namespace

void OVERLAY_NEW::create() { depth = kDepth; }

// The screen's background: drawn first, under everything of the content layer.
void OVERLAY_NEW::draw(Canvas& c) {
    // Taken from the view at each draw, so the backdrop stays in place however far the screen has
    // scrolled.
    const View& v = engine().view();
    c.rect(v.x, v.y, v.x + v.w, v.y + v.h, kSfondo);
}

void OVERLAY_NEW::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double centro = g.Larghezza / 2, m = g.GlobalMezzoOverlay;
    const double fondo = g.Altezza - g.BarraSottoH - kMargineSheet;
    c.rect(0, BarraSuH, centro - m, BarraSuH + g.Altezza - g.BarraSottoH - kMargineSheet,
           ColorOvelay);
    c.rect(centro + m, BarraSuH, centro + m + kMargineDestro, fondo, ColorOvelay);
    c.rect(0, 0, g.Larghezza, BarraSuH, ColorOvelay);
    c.rect(0, fondo, g.Larghezza, fondo + kMargineSheet, ColorOvelay);
    // Starts at 40, inside the top margin that reaches down to 79, so it must be drawn after that
    // margin to stay white.
    c.rect(centro - m, kMargineSheet, centro - m + g.GlobalOverlayW, kMargineSheet + kStriscia,
           kWhite);
    c.rect(centro - m, fondo - kStriscia, centro - m + g.GlobalOverlayW, fondo, kWhite);
    BARRA_SOTTO(c, engine());
}

}  // namespace fortivo
