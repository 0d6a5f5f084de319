/*
 * Handles a settings row's action and drawing, adding dialog choice and message boxes to the base
 * text row.
 */
#include "ITEM_SETTING.hpp"

#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr const char* kMessaggio = "MESSAGGIO";
}

double ITEM_SETTING::rowHeight() const {
    return TestoItem == "none" ? 1 : AltezzaTesto + MargineSopraSotto;
}

void ITEM_SETTING::act() {
    // Stored before the base action runs, so that MAGICA_BUILD finds the dialog's number when the
    // host screen is built.
    if (ISTANZA_DA_CREARE != kNone && RoomGoto == number_of(Screen::MAGICA))
        global(*this).OGGETTO_MAGICO = ISTANZA_DA_CREARE;
    if (ScriptDaEseguire == kMessaggio) {
        engine().services().messageBox->show(TXT_MESSAGGIO);
        return;
    }
    RigaTesto::act();
}

void ITEM_SETTING::draw(Canvas& c) {
    if (TestoItem == "none") return;
    drawRow(c, rowHeight(), SCALA_FONT);
}

}  // namespace fortivo
