/*
 * Fades a panel in over the old screen, then slides it away over the next one. step holds the
 * panel still until it is opaque, changes the screen once and then moves panelX_, from which
 * drawOverlay places the panel, its shadow and its header. The object is persistent, so it
 * survives the change it starts.
 */
#include "ANIMA_BACK.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/ripple.hpp"

namespace fortivo {

namespace {
constexpr double kTopBarH = 79;
constexpr double kArrowPatchAlpha = 0.3;
constexpr double kShadowAlphas[] = {0.4, 0.3, 0.2, 0.1};
}  // namespace

void BackSlide::create() { persistent = true; }

double BackSlide::panelWidth() const {
    const ShellGlobals& g = global(*this);
    return fullWidth_ ? g.Larghezza : g.AreaSinistra;
}

void BackSlide::step() {
    if (alphaQuarters_ < 4) ++alphaQuarters_;
    if (alphaQuarters_ < 4) return;
    if (!Passato) {
        Passato = true;
        engine().gotoScreen(Stanza);
    }
    // With a width of 450, seven moves of 71 reach 497, and the next step destroys the panel.
    if (panelX_ < panelWidth()) panelX_ += kSlideStep;
    else destroy();
}

void BackSlide::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = panelWidth();
    const double px = panelX_;
    c.rect(px, 0, px + w, g.Altezza, ColoreRettangolo, panelAlpha());
    for (int i = 0; i < 4; ++i) {
        const double lx = px - 1 - i;
        c.rect(lx, 0, lx + 1, g.Altezza, kBlack, kShadowAlphas[i]);
    }
    const double hy = kTopBarH;
    const double hh = g.HeaderH;
    c.rect(px, hy, px + w, hy + hh, ColoreRettangolo);
    c.rect(px, hy, px + hh, hy + hh, kWhite, kArrowPatchAlpha);
    draw_icon(c, back_arrow_picture(engine()), px + hh / 2, hy + hh / 2, 1, kWhite);
    c.text(px + hh + 10, hy + hh / 2, TestoHeader, TitoloBianco);
    if (!fullWidth_) paint_right_column(c, engine());
}

}  // namespace fortivo
