/*
 * Places the wheel once, at creation, and turns it by a fixed angle in step() until it is
 * dismissed or the screen changes. create() goes through the virtual place(), so the overlay
 * variant changes only the centre and the layer, and both draw through paint().
 */
#include "LOADER_SPINNER.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kSottoHeader = 80, kMezzoDisplay = 512;
constexpr double kGiro = 17, kDissolvenza = 0.03;
constexpr double kRaggio = 32;
constexpr const char* kSpinner = "SPINNER";
}  // namespace

void LOADER_SPINNER::create() {
    place();
    stanza_ = engine().currentScreen();
}

void LOADER_SPINNER::place() {
    const ShellGlobals& g = global(*this);
    cx_ = g.AreaSinistra / 2;
    cy_ = BarraSuH + g.HeaderH + kSottoHeader;
}

void LOADER_SPINNER_GUI::place() {
    cx_ = global(*this).Larghezza / 2;
    cy_ = kMezzoDisplay;
}

void LOADER_SPINNER::step() {
    if (Scompari == 1) {
        // Falls from 1 by 0.03 a step: 0.01 is left after 33 steps, and the 34th goes below zero
        // and ends the wheel.
        if (dissolvenza_ > 0) dissolvenza_ -= kDissolvenza;
        if (dissolvenza_ <= 1e-9) {
            destroy();
            return;
        }
    }
    angolo_ += kGiro;
    if (engine().currentScreen() != stanza_) destroy();
}

void LOADER_SPINNER::draw(Canvas& c) { paint(c); }

void LOADER_SPINNER::paint(Canvas& c) const {
    draw_disc(c, cx_, cy_, kRaggio, kWhite);
    // Clockwise: the canvas turns counter-clockwise.
    draw_icon(c, kSpinner, cx_, cy_, 1, ColoreVerdeLoader, 1, -angolo_);
}

}  // namespace fortivo
