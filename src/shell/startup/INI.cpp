/*
 * Fills the globals in create, before analytics and the registry's hooks run, then leaves on two
 * alarms: the first sets the bar height and reports the entry, the second opens the next screen.
 */
#include "INI.hpp"

#include "platform/engine.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

void INI::create() {
    Engine& e = engine();
    // The loading text is placed from Larghezza and Altezza, and INI_GLOBALI leaves both as set
    // here.
    INI_GEOMETRIA(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    INI_GLOBALI(e);
    ANALYTICS_INI(e);
    // ATTIVA_DEBUG: the developer mode needs nothing at start.
    if (const AppRegistry* r = global(e).registry) {
        r->hooks.run(Hook::PushListener, e);
        r->hooks.run(Hook::DocumentFetch, e);
    }
    setAlarm(0, 3);
}

void INI::alarm(int i) {
    Engine& e = engine();
    if (i == 0) {
        global(e).BarraSottoH = e.services().device->system() == SystemProfile::Desktop ? 90 : 0;
        ANALYTICS_EVENTO(e, "ENTER");
        setAlarm(1, 10);
    } else if (i == 1) {
        e.gotoScreen(Screen::GDPR_CORREGGI_UUID_PASSWORD_VALUTA);
    }
}

void INI::draw(Canvas& c) { draw_loading_text(c, engine(), "loading..."); }

}  // namespace fortivo
