/*
 * Measures a rest or a timed execution in frames and shows what is left, or shows the repetitions
 * of a counted one. A countdown reads its length in its first alarm, not at creation, and then
 * publishes the rounded seconds in a shared global before it takes off a frame. Two more alarms
 * take turns to sound the tick and to allow the next one. The counter keeps no number of its own
 * and draws the shared repetition count. In debug mode a touch tool alters these same values.
 */
#include "player/countdowns.hpp"

#include <cmath>
#include <string>

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr int kFps = 30;
constexpr int kTickIn = 15, kTickRest = 16;
constexpr int kTickPriority = 10;
constexpr const char* kTick = "clock";
constexpr const char* FontNumeri = "RobotoThinNumeri71";
constexpr double kRestDigitsY = 1024.0 / 4 + 17, kRestRingY = 1024.0 / 4 + 33;
constexpr double kExecX = 118, kExecDigitsY = 171, kExecRingY = 188;
constexpr double kExecScale = 0.7;  // the execution's digits fit inside their smaller ring
constexpr double kCounterScale = 0.9 * kExecScale;
constexpr double kDebugTop = 80;
constexpr int kDebugAllReps = 300;

void cifre(Canvas& c, double x, double y, const std::string& s, double scale) {
    TextStyle st;
    st.font = FontNumeri;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.xscale = st.yscale = scale;
    c.text(x, y, s, st);
}
}  // namespace

// Rounding moves the change of digit to the half second: 45 frames read as 2 and 44 as 1. A
// 10-second countdown shows 10 for 16 frames (300 to 285) and already shows 0 with 14 left.
int secondi_di(int frames) { return static_cast<int>(std::lround(frames / double(kFps))); }

void Countdown::create() {
    AVVIA_DEBUG_SALTA(engine());
    STARTATO = 1;
    CLOCK = 0;
    setAlarm(0, 1);
}

void Countdown::alarm(int i) {
    ShellGlobals& g = global(*this);
    switch (i) {
        case 0:
            S = secondi();
            g.GlobalSecondoCorrente = S;
            timer = kFps * S;
            creaCerchio();
            armed_ = true;
            break;
        case 1:
            engine().services().audio->play(kTick, kTickPriority, false);
            setAlarm(2, kTickRest);
            break;
        case 2:
            CLOCK = 0;
            break;
        default:
            break;
    }
}

void Countdown::step() {
    // A length of 0 never counts or ticks; the alarm has already published its 0.
    if (!armed_ || S == 0) return;
    global(*this).GlobalSecondoCorrente = secondi_di(timer);
    // The timer passes through -1 once, which clears STARTATO, and from the next step on it is
    // held at 0.
    if (STARTATO == 1) --timer;
    else timer = 0;
    if (timer < 0) STARTATO = 0;
    if (CLOCK == 0) {
        CLOCK = 1;
        setAlarm(1, kTickIn);
    }
}

void TIMER_PREPARATI::creaCerchio() {
    // The greater depth puts the ring behind the digits.
    engine().create<CERCHIO_AZZURRO>(global(*this).Larghezza / 2, kRestRingY)->depth = depth + 1;
}

void TIMER_PREPARATI::drawOverlay(Canvas& c) {
    if (!armed_) return;
    cifre(c, global(*this).Larghezza / 2, kRestDigitsY, std::to_string(secondi_di(timer)), 1);
}

void TIMER_ESECUZIONE::creaCerchio() {
    engine().create<CERCHIO_VERDE>(kExecX, kExecRingY)->depth = depth + 1;
}

void TIMER_ESECUZIONE::draw(Canvas& c) {
    if (!armed_) return;
    cifre(c, kExecX, kExecDigitsY, std::to_string(secondi_di(timer)), kExecScale);
}

void CONTATORE_ESECUZIONE::create() {
    AVVIA_DEBUG_SALTA(engine());
    setAlarm(0, 1);
}

void CONTATORE_ESECUZIONE::alarm(int i) {
    if (i == 0) engine().create<CERCHIO_VERDE>(kExecX, kExecRingY)->depth = depth + 1;
}

void CONTATORE_ESECUZIONE::draw(Canvas& c) {
    const int fatte = global(*this).GlobalRipetizioniEffettuate;
    cifre(c, kExecX, kExecDigitsY, std::to_string(fatte) + "/" + std::to_string(NumeroRipetizioni),
          kCounterScale);
}

void CERCHIO_AZZURRO::drawOverlay(Canvas& c) {
    draw_icon(c, "CERCHIO_AZZURRO", x, y, 1, kWhite, 1, angolo);
}

void CERCHIO_VERDE::draw(Canvas& c) { draw_icon(c, "CERCHIO_VERDE", x, y, 1, kWhite, 1, angolo); }

void AVVIA_DEBUG_SALTA(Engine& e) {
    // Outside debug mode no tool is created, so touches are left alone.
    if (global(e).GlobalDebug == 1) e.create<DEBUG_SALTA>(0, 0);
}

void DEBUG_SALTA::release(const Touch& t) {
    ShellGlobals& g = global(*this);
    if (t.secondary) {
        g.GlobalRipetizioniEffettuate = kDebugAllReps;
        return;
    }
    ++g.GlobalRipetizioniEffettuate;
    if (t.sy >= kDebugTop) return;
    // One frame is left rather than none, so that the countdown publishes 0 and clears STARTATO by
    // its usual path.
    for (TIMER_PREPARATI* p : engine().all<TIMER_PREPARATI>()) p->timer = 1;
    for (TIMER_ESECUZIONE* p : engine().all<TIMER_ESECUZIONE>()) p->timer = 1;
}

}  // namespace fortivo
