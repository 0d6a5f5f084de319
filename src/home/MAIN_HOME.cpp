#include "MAIN_HOME.hpp"

#include "home/MOD_MAIN_HOME.hpp"
#include "platform/engine.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"

namespace fortivo {

namespace {
constexpr double kInizioColonna = 249;
}  // namespace

void MAIN_HOME::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BARRA_LATO>(0, 0);
    e.create<BARRA_GIU>(0, 0);
    e.create<BARRA_SU>(0, 0);
    // A dialog left open by the back key must not leave home blocked.
    g.Disattivato = 0;
    // Power saving back on: releases the display the get-ready screen kept awake.
    e.services().device->setKeepAwake(false);

    QuiY = MOD_MAIN_HOME(e, kInizioColonna);
    AltezzaRoom = QuiY + g.BarraSottoH;
    if (AltezzaRoom > g.Altezza) {
        const int n = e.currentScreen();
        if (e.screenSize(n).h != AltezzaRoom) {
            e.setScreenSize(n, e.screenSize(n).w, AltezzaRoom);
            e.rebuildScreen();
        }
        e.create<SCROLL_MAIN>(0, 0);
    }
    ANALYTICS_SCREEN_VIEW(e);
    g.ColoreHeader = ColoreApp;
    add_screen_extras(e, g.registry, Screen::MAIN_HOME);
}

// A rebuild for the column's height is no leaving.
void MAIN_HOME::roomEnd() {
    if (!engine().rebuildPending()) global(*this).StanzaPrecedente = number_of(Screen::MAIN_HOME);
}

}  // namespace fortivo
