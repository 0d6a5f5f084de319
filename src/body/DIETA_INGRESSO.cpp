/*
 * Does its work in create and hands straight on: the globals and the next screen's height are set
 * before gotoScreen, so they are in place when the week is built.
 */
#include "DIETA_INGRESSO.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr double kAltezzaSettimana = 1030;
}  // namespace

void DIETA_INGRESSO::create() {
    ShellGlobals& g = global(*this);
    Engine& e = engine();
    g.GlobalProgrammaCorrente = g.GlobalDietaCorrente;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    // Only the height changes; the width is read back and passed on as it is.
    e.setScreenSize(Screen::DIETA_PERSONALIZZATA_SETTIMANA,
                    e.screenSize(Screen::DIETA_PERSONALIZZATA_SETTIMANA).w, kAltezzaSettimana);
    e.gotoScreen(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
}

}  // namespace fortivo
