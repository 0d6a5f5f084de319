/*
 * Points the globals at one programme and starts the menu transition to its calendar, animates a
 * growing, fading circle, and handles taps on two header tabs. Both tabs share one height band and
 * split the column at its middle.
 */
#include "programmes/challenge.hpp"

#include "shell/screen_ids.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr Color kVerdeChallenge{88, 193, 182};
constexpr double kCrescita = 111, kSbiadire = 0.04, kFine = 1100;
constexpr double kTabTop = 119, kTabBottom = 179;

bool sulle_tab(const Touch& t) { return strictly_inside(t.sy, kTabTop, kTabBottom); }
}  // namespace

void MENU_CHALLENGE(Engine& e) {
    ShellGlobals& g = global(e);
    g.GlobalProgrammaCorrente = "P31";
    g.GlobalRoomGenericaCorrente = "PRIMO_CHALLENGE";
    MENU_TOUCH(e, number_of(Screen::MAIN_PROGRAMMA), kVerdeChallenge);
}

void ANIMAZIONE_CHALLANGE::step() {
    // The radius ends the animation before the fade does: the tenth step reaches 1111, past 1100,
    // while alpha is still about 0.6.
    r_ += kCrescita;
    alfa_ -= kSbiadire;
    if (r_ >= kFine) destroy();
}

void ANIMAZIONE_CHALLANGE::drawOverlay(Canvas& c) {
    if (alfa_ > 0) c.circle(x, y, r_, kVerdeChallenge, alfa_);
}

void PREMI_INFO_PROGRAMMAold(Engine& e, const Touch& t) {
    if (sulle_tab(t) && t.sx < global(e).AreaSinistra / 2) global(e).GlobalYview = e.view().y;
}

void PREMI_FREQUENZA_PROGRAMMAold(Engine& e, const Touch& t) {
    const double meta = global(e).AreaSinistra / 2;
    // A tap exactly on the middle line belongs to neither tab, since both comparisons exclude it.
    if (!sulle_tab(t) || t.sx <= meta || t.sx >= global(e).AreaSinistra) return;
    global(e).GlobalYview = e.view().y;
    e.gotoScreen(number_of(Screen::PROGRAMMA_FREQUENZA));
}

}  // namespace fortivo
