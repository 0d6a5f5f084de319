/*
 * Animates a round icon button through two values that step() moves by 0.2: a scale for growing in
 * and shrinking out, and a flash opacity. A press only starts the flash; a release calls the
 * subclass's fire(). paint() reads both values, and TipoDraw picks the draw pass that calls it.
 */
#include "CERCHIO_BUTTON.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kDalBordo = 41;
constexpr double kMezzoTasto = 30, kRaggio = 28;
constexpr double kPasso = 0.2;

// Snapping within 1e-9 makes the fifth step from 0 exactly 1 despite rounding.
double step_up(double v) { return v + kPasso > 1 - 1e-9 ? 1 : v + kPasso; }
double step_down(double v) { return v - kPasso < 1e-9 ? 0 : v - kPasso; }
}  // namespace

void CERCHIO_BUTTON::create() {
    const ShellGlobals& g = global(*this);
    CerchioX = g.AreaSinistra - kDalBordo;
    CerchioY = BarraSuH + g.HeaderH;
    ColoreIcona = g.ColoreHeader;
    onPress = [this](Engine&) { flashSale_ = true; };
    onTap = [this](Engine&) { fire(); };
}

void CERCHIO_BUTTON::step() {
    // Shrinking wins and clears Appari, so resetting Scompari alone does not grow the button back.
    if (Scompari == 1) {
        Appari = 0;
        scala_ = step_down(scala_);
    } else if (Appari == 1) {
        scala_ = step_up(scala_);
        if (scala_ >= 1) Appari = 0;
    }
    // The flag holds until flash_ reaches 1, so even a brief press flashes fully before fading.
    if (flashSale_) {
        flash_ = step_up(flash_);
        if (flash_ >= 1) flashSale_ = false;
    } else if (flash_ > 0) {
        flash_ = step_down(flash_);
    }
}

Rect CERCHIO_BUTTON::rect() const {
    return {CerchioX - kMezzoTasto, CerchioY - kMezzoTasto, CerchioX + kMezzoTasto, CerchioY + kMezzoTasto};
}

void CERCHIO_BUTTON::paint(Canvas& c) const {
    draw_disc(c, CerchioX, CerchioY, kRaggio * scala_, ColoreCerchio);
    draw_icon(c, SpriteIcona, CerchioX, CerchioY, scala_, ColoreIcona);
    if (flash_ <= 0) return;
    // While the flash shows, the colours swap.
    draw_disc(c, CerchioX, CerchioY, kRaggio * scala_, global(*this).ColoreHeader, flash_);
    draw_icon(c, SpriteIcona, CerchioX, CerchioY, scala_, ColoreCerchio, flash_);
}

void CERCHIO_BUTTON::draw(Canvas& c) {
    if (TipoDraw == "DRAW") paint(c);
}

void CERCHIO_BUTTON::drawOverlay(Canvas& c) {
    if (TipoDraw == "GUI") paint(c);
}

}  // namespace fortivo
