/*
 * Picks the next screen as soon as it is created, after setting StanzaPrecedente to home, so the
 * screen that follows already finds it there.
 */
#include "INI_MESSAGGI.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/screen_ids.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

void INI_MESSAGGI::create() {
    ShellGlobals& g = global(*this);
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    engine().gotoScreen(g.ControllaMail == 1 ? Screen::RICHIESTE_LOAD : Screen::MAIN_HOME);
}

void INI_MESSAGGI::draw(Canvas& c) { draw_loading_text(c, engine(), "Loading..."); }

}  // namespace fortivo
