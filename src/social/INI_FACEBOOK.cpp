/*
 * Chooses the first screen from the stored social id, one step after creation.
 */
#include "INI_FACEBOOK.hpp"

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

void INI_FACEBOOK::create() {
    ShellGlobals& g = global(*this);
    // The login state starts at 0 in each run; CONNETTI_FACEBOOK sets it to 1 once the network
    // authorises.
    g.Auth = 0;
    IniFile ini(data_file(engine(), g.IniPrincipale));
    FACEBOOK_id = ini.readString("InfoBase", "FACEBOOK_id", "NOONE");
    setAlarm(0, 1);
}

void INI_FACEBOOK::alarm(int) {
    if (FACEBOOK_id != "NOONE") {
        // Sends the user home after the reconnect has stored the profile.
        global(*this).RoomRitorno = number_of(Screen::MAIN_HOME);
        engine().gotoScreen(Screen::CONNETTI_FACEBOOK);
    } else {
        engine().gotoScreen(Screen::MAIN_HOME);
    }
}

void INI_FACEBOOK::drawOverlay(Canvas& c) { draw_loading_text(c, engine(), "Loading..."); }

}  // namespace fortivo
