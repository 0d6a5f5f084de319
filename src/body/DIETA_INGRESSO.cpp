#include "DIETA_INGRESSO.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr int DIETA_PERSONALIZZATA_SETTIMANA_ROOM = 50;
constexpr double kAltezzaSettimana = 1030;
}  // namespace

void DIETA_INGRESSO::create() {
    Globals& g = global(*this);
    Engine& e = engine();
    g.GlobalProgrammaCorrente = g.GlobalDietaCorrente;
    g.StanzaPrecedente = MAIN_HOME_ROOM;
    e.setScreenSize(DIETA_PERSONALIZZATA_SETTIMANA_ROOM,
                    e.screenSize(DIETA_PERSONALIZZATA_SETTIMANA_ROOM).w, kAltezzaSettimana);
    e.gotoScreen(DIETA_PERSONALIZZATA_SETTIMANA_ROOM);
}

}  // namespace fortivo
