#include "MAIN_HOME.hpp"

#include "platform/engine.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void MAIN_HOME::create() {
    ShellGlobals& g = global(*this);
    engine().create<SCRIPT_VIEW_SX>(0, 0);
    // A dialog left open by the back key must not leave home blocked.
    g.Disattivato = 0;
    // Power saving back on: releases the display the get-ready screen kept awake.
    engine().services().device->setKeepAwake(false);
    ANALYTICS_SCREEN_VIEW(engine());
    add_screen_extras(engine(), g.registry, Screen::MAIN_HOME);
}

void MAIN_HOME::roomEnd() { global(*this).StanzaPrecedente = number_of(Screen::MAIN_HOME); }

void MAIN_HOME::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, 0, g.Larghezza, 79, ColoreApp);
    TextStyle st;
    st.font = "OpenSans14bold";
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(g.Larghezza / 2, 40, MOD_GLOBAL_DATA(engine()).TitoloAPP, st);
}

}  // namespace fortivo
