/*
 * Leaves an overlay sheet by two routes: a release in the corner goes to RoomDefinita, while the
 * back key asks back_target() at that moment. create() places the button and makes one tap area
 * for the press flash and another for the release. The alarm it sets then checks the target and
 * arms the corner, and step() advances the growth and flash that drawOverlay() paints.
 */
#include "CHIUDI.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"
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
    // The press flashes the button under the tap gates; the release closes from the corner,
    // open to the display's edges, without them: a drag that ends there still closes the sheet.
    auto* tasto = engine().create<TapArea>(0, 0);
    tasto->area = {cx_ - kMezzoTasto, cy_ - kMezzoTasto, cx_ + kMezzoTasto, cy_ + kMezzoTasto};
    tasto->onPress = [this](Engine&) { flashSale_ = true; };
    auto* angolo = engine().create<TapArea>(0, 0);
    angolo->area = {g.Larghezza / 2 + kAngoloX, -1, g.Larghezza + 1, kAngoloY};
    angolo->gated = false;
    angolo->onTap = [this](Engine& e) {
        if (!armato_) return;
        e.services().audio->stopAll();
        e.gotoScreen(RoomDefinita);
    };
    // RoomDefinita can still be replaced after create(); the check waits for this alarm so that it
    // sees the final value, and armato_ blocks releases until then.
    setAlarm(0, 1);
}

void CHIUDI::alarm(int) {
    armato_ = true;
    // A target that is unset, is this same screen or has no screen in the engine would leave the
    // sheet nowhere to go, so home takes its place.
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
