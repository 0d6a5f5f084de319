/*
 * Grows a sheet by shrinking two insets while two alphas climb in fifths, asks for Stanza once,
 * then fades the sheet and destroys itself. drawOverlay only reads the state step left; taking
 * half of each inset off each side keeps the sheet centred on its final place.
 */
#include "ANIMA_OVERLAY.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kSheetMargin = 40;
constexpr double kInPlace = 4;
}  // namespace

void ANIMA_OVERLAY::Inset::shrink() {
    if (value < 0) {
        value = 0;
        return;
    }
    if (value <= 0) return;
    const double s = lastStep > 1 ? value / 2 : 1;
    value -= s;
    lastStep = s;
}

void ANIMA_OVERLAY::create() { persistent = true; }

void ANIMA_OVERLAY::step() {
    if (!Passato) {
        if (tintFifths_ < 5) ++tintFifths_;
        if (sheetFifths_ < 5) ++sheetFifths_;
    }
    insetX_.shrink();
    insetY_.shrink();
    const auto inPlace = [](double v) { return v >= 0 && v < kInPlace; };
    // From 300 and 600, eight halvings leave about 1.17 and 2.34, so the change comes on frame 8,
    // and the fade starts in that same step.
    if (!Passato && tintFifths_ == 5 && sheetFifths_ == 5 && inPlace(insetX_.value) &&
        inPlace(insetY_.value)) {
        Passato = true;
        engine().gotoScreen(Stanza);
    }
    if (!Passato) return;
    tintFifths_ = 0;
    if (--sheetFifths_ <= 0) {
        sheetFifths_ = 0;
        destroy();
    }
}

void ANIMA_OVERLAY::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    // Nothing is drawn at alpha 0: a full-screen blend costs as much as a visible one.
    if (tintFifths_ > 0) c.rect(0, 0, g.Larghezza, g.Altezza, ColoreOverlay, tintAlpha());
    const double x1 = g.Larghezza / 2 - g.GlobalMezzoOverlay + insetX_.value / 2;
    const double y1 = kSheetMargin + insetY_.value / 2;
    const double w = g.GlobalOverlayW - insetX_.value;
    const double h = g.Altezza - kSheetMargin - g.BarraSottoH - kSheetMargin - insetY_.value;
    if (sheetFifths_ > 0) c.rect(x1, y1, x1 + w, y1 + h, kWhite, sheetAlpha());
    BARRA_SOTTO(c, engine());
}

}  // namespace fortivo
