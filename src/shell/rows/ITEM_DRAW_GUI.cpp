#include "ITEM_DRAW_GUI.hpp"

namespace fortivo {

void ITEM_DRAW_GUI::create() {
    RigaTesto::create();
    setAlarm(kAlarmDisponi, 1);
}

void ITEM_DRAW_GUI::alarm(int i) {
    if (i != kAlarmDisponi) {
        RigaTesto::alarm(i);
        return;
    }
    altezza_ = ALTEZZA_ETERODEFINITA != 0 ? ALTEZZA_ETERODEFINITA : AltezzaTesto + MargineSopraSotto;
    disposto_ = true;
}

// Drawn at its (x, y) on the display; it still takes the laid-out height and the taps when
// its text is "none".
void ITEM_DRAW_GUI::drawOverlay(Canvas& c) {
    if (!disposto_ || TestoItem == "none") return;
    drawRow(c, altezza_, SCATA_TESTO_ETERODEFINITA);
}

}  // namespace fortivo
