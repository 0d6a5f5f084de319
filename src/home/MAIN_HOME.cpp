#include "MAIN_HOME.hpp"

#include "home/MOD_MAIN_HOME.hpp"
#include "platform/engine.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kInizioColonna = 249;
}  // namespace

void MAIN_HOME::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    // A dialog left open by the back key must not leave home blocked.
    g.Disattivato = 0;
    // Power saving back on: releases the display the get-ready screen kept awake.
    e.services().device->setKeepAwake(false);

    QuiY = MOD_MAIN_HOME(e, kInizioColonna);
    AltezzaRoom = QuiY + g.BarraSottoH;
    // The rest of the visit still runs in a first pass that grows the screen.
    b.finish(AltezzaRoom, Fit::Tall);
    ANALYTICS_SCREEN_VIEW(e);
    g.ColoreHeader = ColoreApp;
    add_screen_extras(e, g.registry, Screen::MAIN_HOME);
}

// A rebuild for the column's height is no leaving.
void MAIN_HOME::roomEnd() {
    if (!engine().rebuildPending()) global(*this).StanzaPrecedente = number_of(Screen::MAIN_HOME);
}

}  // namespace fortivo
