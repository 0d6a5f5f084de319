#include "CHIUDI.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/screens/USCITA.hpp"

namespace fortivo {

namespace {
constexpr double kCentroY = 45, kDalBordo = 5;
constexpr double kRaggio = 27, kMezzoTasto = 30;
constexpr double kScalaIcona = 1;
// The release corner: right of the sheet's middle + 145, above 95.
constexpr double kAngoloX = 145, kAngoloY = 95;
constexpr double kPasso = 0.2;
constexpr const char* kIcona = "ICONA_CHIUDI";

double step_up(double v) { return v + kPasso > 1 - 1e-9 ? 1 : v + kPasso; }
double step_down(double v) { return v - kPasso < 1e-9 ? 0 : v - kPasso; }
}  // namespace

void CHIUDI::create() {
    const ShellGlobals& g = global(*this);
    cx_ = g.Larghezza / 2 + g.GlobalMezzoOverlay - kDalBordo;
    cy_ = kCentroY;
    RoomDefinita = g.StanzaPrecedente;
    setAlarm(0, 1);
}

void CHIUDI::alarm(int) {
    armato_ = true;
    if (RoomDefinita == kNone || RoomDefinita == engine().currentScreen() ||
        !engine().screen(RoomDefinita))
        RoomDefinita = number_of(Screen::MAIN_HOME);
}

void CHIUDI::step() {
    if (scala_ < 1) scala_ = step_up(scala_);
    if (flashSale_) {
        flash_ = step_up(flash_);
        if (flash_ >= 1) flashSale_ = false;
    } else if (flash_ > 0) {
        flash_ = step_down(flash_);
    }
}

void CHIUDI::press(const Touch& t) {
    const ShellGlobals& g = global(*this);
    if (g.PulsantiAttivi != 1 || g.Disattivato != 0) return;
    if (std::abs(t.x - cx_) < kMezzoTasto && std::abs(t.y - (engine().view().y + cy_)) < kMezzoTasto)
        flashSale_ = true;
}

// Taps are not gated here: a drag that ends in the corner still closes the sheet.
void CHIUDI::release(const Touch& t) {
    const ShellGlobals& g = global(*this);
    if (!armato_) return;
    if (t.x > g.Larghezza / 2 + kAngoloX && t.y < engine().view().y + kAngoloY) {
        engine().services().audio->stopAll();
        engine().gotoScreen(RoomDefinita);
    }
}

void CHIUDI::backKey() {
    if (engine().onScreen(Screen::USCITA)) return;
    engine().services().audio->stopAll();
    engine().gotoScreen(back_target(engine()));
}

void CHIUDI::drawOverlay(Canvas& c) {
    draw_disc(c, cx_, cy_, kRaggio * scala_, ColoreRosaChiudi);
    draw_icon(c, kIcona, cx_, cy_, kScalaIcona * scala_, kWhite);
    if (flash_ <= 0) return;
    draw_disc(c, cx_, cy_, kRaggio * scala_, kWhite, flash_);
    draw_icon(c, kIcona, cx_, cy_, kScalaIcona * scala_, ColoreRosaChiudi, flash_);
}

}  // namespace fortivo
