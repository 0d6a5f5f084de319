/*
 * Moves the user between screens: view set-up at screen start, back keys, row actions and the
 * dialog host. STANZA_PRECEDENTE records a screen as it ends, and BACK later reads that number
 * through back_target.
 */
#include "navigation.hpp"

#include "shell/globals.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void SCRIPT_VIEW_SX::roomStart() {
    const ShellGlobals& g = global(*this);
    View& v = engine().view();
    v.x = viewX();
    v.w = g.Larghezza;
    v.h = 1024;
    v.visible = true;
    engine().setOverlaySize(g.Larghezza, 1024);
}

double SCRIPT_VIEW_CENTRATA::viewX() const {
    if (engine().services().device->system() == SystemProfile::Desktop) return 0;
    // Centres the view in a 768-wide layout: with Larghezza 576, x is (768 - 576) / 2 = 96.
    return (768 - global(*this).Larghezza) / 2;
}

int back_target(Engine& e) {
    const int p = global(e).StanzaPrecedente;
    // A number the engine has no screen for also leads home, so the back key always gets a usable
    // target.
    if (p == kNone || p == e.currentScreen() || !e.screen(p)) return number_of(Screen::MAIN_HOME);
    return p;
}

void BACK::backKey() {
    engine().services().audio->stopAll();
    engine().gotoScreen(back_target(engine()));
}

void BACK_HOME::backKey() {
    engine().services().audio->stopAll();
    engine().gotoScreen(Screen::MAIN_HOME);
}

void STANZA_PRECEDENTE::roomEnd() { global(*this).StanzaPrecedente = engine().currentScreen(); }

void ROOM_GOTO(Engine& e, int RoomGoto) { e.gotoScreen(RoomGoto); }

void URL_OPEN(Engine& e, const std::string& QualeUrlAprire) {
    e.services().links->open(QualeUrlAprire);
}

void GO_ROOM(Engine& e, int room) { e.gotoScreen(room); }
void GO_ROOM(Engine& e, Screen room) { e.gotoScreen(room); }

void GO_ROOM_LINGUA_EN(Engine& e, int room) {
    // The language is set before the screen change is requested, so the target screen finds it in
    // place.
    global(e).GlobalLingua = "en";
    e.gotoScreen(room);
}
void GO_ROOM_LINGUA_ES(Engine& e, int room) {
    global(e).GlobalLingua = "es";
    e.gotoScreen(room);
}
void GO_ROOM_LINGUA_IT(Engine& e, int room) {
    global(e).GlobalLingua = "it";
    e.gotoScreen(room);
}

void MAGICA_BUILD(Engine& e) {
    const ShellGlobals& g = global(e);
    // With no dialog chosen the host stays empty, without a log line or a move home. A row must
    // set OGGETTO_MAGICO before it opens this screen.
    if (g.OGGETTO_MAGICO == kNone) return;
    if (g.registry) {
        auto it = g.registry->dialogs.find(g.OGGETTO_MAGICO);
        if (it != g.registry->dialogs.end()) {
            it->second(e);
            return;
        }
    }
    // A dialog this build does not hold yet: say so once and go home.
    e.log().write({std::string(screen_name(Screen::MAGICA)), "DIALOGO NON DISPONIBILE",
                   std::to_string(g.OGGETTO_MAGICO)});
    e.gotoScreen(Screen::MAIN_HOME);
}

}  // namespace fortivo
