/*
 * Takes the app from its first screen to the identity check. FB_ROOM_SIZE hands over to INI, which
 * prepares geometry, globals, analytics and listeners in that order, then leaves in two timed
 * steps driven by alarms 0 and 1. INI_MESSAGGI is a separate step that picks its next screen as
 * soon as it is created.
 */
#include "INI.hpp"

#include "consent/consent.hpp"
#include "platform/engine.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/start_state.hpp"

namespace fortivo {

void FB_ROOM_SIZE_SET(Engine& e) {
    for (int n : {0, 3, 4, 5, 7}) e.setScreenSize(n, 600, 650);
}

void FB_ROOM_SIZE::create() {
    if (engine().services().device->system() == SystemProfile::Desktop) FB_ROOM_SIZE_SET(engine());
    setAlarm(0, 3);
}

void FB_ROOM_SIZE::alarm(int) { engine().gotoScreen("INI"); }

void INI::create() {
    Engine& e = engine();
    INI_GEOMETRIA(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    INI_GLOBALI(e);
    ANALYTICS_INI(e);
    // ATTIVA_DEBUG: the developer mode needs nothing at start.
    e.create<NOTIFICHE_PUSH_REMOTE>(0, 0);
    // The lookup needs a connection, and the exists test keeps a second one from being started
    // beside a running one.
    if (e.services().device->online() && !e.exists<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>())
        e.create<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>(0, 0);
    setAlarm(0, 3);
}

void INI::alarm(int i) {
    Engine& e = engine();
    if (i == 0) {
        global(e).BarraSottoH = e.services().device->system() == SystemProfile::Desktop ? 90 : 0;
        ANALYTICS_EVENTO(e, "ENTER");
        // Alarm 0 arms alarm 1, so the event is sent 10 frames before the screen is left.
        setAlarm(1, 10);
    } else if (i == 1) {
        e.gotoScreen("GDPR_CORREGGI_UUID_PASSWORD_VALUTA");
    }
}

void INI::draw(Canvas& c) { draw_loading_text(c, engine(), "loading..."); }

void INI_MESSAGGI::create() {
    Globals& g = global(*this);
    // Set before leaving, so that the next screen finds home as its way back.
    g.StanzaPrecedente = MAIN_HOME_ROOM;
    engine().gotoScreen(g.ControllaMail == 1 ? std::string("RICHIESTE_LOAD") : std::string("MAIN_HOME"));
}

void INI_MESSAGGI::draw(Canvas& c) { draw_loading_text(c, engine(), "Loading..."); }

}  // namespace fortivo
