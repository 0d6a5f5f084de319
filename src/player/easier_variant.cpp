/*
 * Fades a picture in over the exercise once it is under way and out again near its end. The fade
 * logic knows only the seconds left or the repetitions done, and its result tells the host whether
 * to live on. The host finds the picture in its alarm, feeds the shared counters to the logic in
 * each step and destroys itself when told that the fade is over.
 */
#include <algorithm>

#include "player/player.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kPictureStep = 0.2;
constexpr double kBackdropStep = 0.05;
constexpr double kBackdropMax = 0.2;
constexpr double kRightMargin = 227;  // backdrop width + 10
constexpr double kTop = 742;          // 1024 - 282
constexpr double kGone = 1e-9;
}  // namespace

bool EasierVariant::step(int secondsLeft, int repetitionsDone) {
    // True keeps the host alive; with no picture to show it stays and draws nothing.
    if (!active_) return true;
    bool inside = false, leaving = false;
    if (TipoEsecuzione == "Ripetizioni") {
        // With a target of 10 the picture comes in from 2 to 8 repetitions, holds at 9 and leaves
        // from 10.
        inside = repetitionsDone > 1 && repetitionsDone < NumeroRipetizioni - 1;
        leaving = repetitionsDone > NumeroRipetizioni - 1;
    } else {
        // With 30 seconds it comes in from 27 to 8, holds at 7 and leaves below that.
        inside = secondsLeft < SecondiEsecuzione - 2 && secondsLeft > 7;
        leaving = secondsLeft < 7;
    }
    if (inside) {
        picture_ = std::min(1.0, picture_ + kPictureStep);
        backdrop_ = std::min(kBackdropMax, backdrop_ + kBackdropStep);
    } else if (leaving) {
        picture_ -= kPictureStep;
        backdrop_ = std::max(0.0, backdrop_ - kBackdropStep);
        // Repeated steps of 0.2 may leave a tiny remainder instead of 0, hence the tolerance.
        if (picture_ <= kGone) return false;
    }
    return true;
}

void SENONCELAFAI::create() {
    const ShellGlobals& g = global(*this);
    picture_ = ExerciseAssets(global<ProgrammesGlobals>(*this).GlobalIdEsercizio).SENONCELAFAI();
    x = g.Larghezza - kRightMargin;
    y = kTop;
    setAlarm(0, 1);
}

void SENONCELAFAI::alarm(int i) {
    if (i != 0) return;
    activate(engine().canvas().exists(picture_));
    ready_ = true;
}

void SENONCELAFAI::step() {
    if (!ready_) return;
    const ShellGlobals& g = global(*this);
    if (!EasierVariant::step(g.GlobalSecondoCorrente, g.GlobalRipetizioniEffettuate)) destroy();
}

void SENONCELAFAI::drawOverlay(Canvas& c) {
    if (!active() || pictureAlpha() <= 0) return;
    c.rect(x, y, x + kBackdropW, y + kBackdropH, kBlack, backdropAlpha());
    PictureStyle st;
    st.alpha = pictureAlpha();
    c.picture(picture_, 0, x, y, st);
}

}  // namespace fortivo
