/*
 * Fills the registry with the shell's screens and named row actions; nothing is created until a
 * stored function is called. Each row action is a small adapter that picks the fields it needs
 * from ArgomentiAzione and passes them to the real routine.
 */
#include "shell/register_shell.hpp"

#include "shell/app_identity.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/screens/MAIN_SINISTRA_GENERICO.hpp"
#include "shell/screens/NESSUNA_CONNESSIONE.hpp"
#include "shell/screens/USCITA.hpp"
#include "shell/startup/FB_ROOM_SIZE.hpp"
#include "shell/startup/INI.hpp"
#include "shell/startup/INI_MESSAGGI.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

void register_shell(AppRegistry& r) {
    // Dark screens behind the white loading texts of the start-up road.
    r.screen(Screen::FB_ROOM_SIZE, controller<FB_ROOM_SIZE>(), ColoreApp);
    // screen() appends to a list, so registering an id twice leaves two entries, whereas a
    // repeated rowAction name replaces the earlier one.
    r.screen(Screen::INI, controller<INI>(), ColoreApp);
    r.screen(Screen::INI_MESSAGGI, controller<INI_MESSAGGI>(), ColoreApp);
    // A plain function stands here instead of a controller, because the dialog to create is known
    // only when the screen is built.
    r.screen(Screen::MAGICA, MAGICA_BUILD, ColoreApp);
    r.screen(Screen::NESSUNA_CONNESSIONE, controller<NESSUNA_CONNESSIONE>());
    r.screen(Screen::USCITA, controller<USCITA>());
    r.screen(Screen::MAIN_SINISTRA_GENERICO, controller<MAIN_SINISTRA_GENERICO>());

    // Actions that take the row's own fields.
    r.rowAction("ROOM_GOTO", [](Engine& e, const ArgomentiAzione& a) { ROOM_GOTO(e, a.RoomGoto); });
    r.rowAction("URL_OPEN", [](Engine& e, const ArgomentiAzione& a) { URL_OPEN(e, a.QualeUrlAprire); });
    r.rowAction("GO_ROOM", [](Engine& e, const ArgomentiAzione& a) { GO_ROOM(e, a.RoomGoto); });
    r.rowAction("GO_ROOM_LINGUA_EN",
                [](Engine& e, const ArgomentiAzione& a) { GO_ROOM_LINGUA_EN(e, a.RoomGoto); });
    r.rowAction("GO_ROOM_LINGUA_ES",
                [](Engine& e, const ArgomentiAzione& a) { GO_ROOM_LINGUA_ES(e, a.RoomGoto); });
    r.rowAction("GO_ROOM_LINGUA_IT",
                [](Engine& e, const ArgomentiAzione& a) { GO_ROOM_LINGUA_IT(e, a.RoomGoto); });
    // Ignores the row's fields: this action needs only the engine.
    r.rowAction("DISTRUGGI_INI_PRINCIPALE",
                [](Engine& e, const ArgomentiAzione&) { DISTRUGGI_INI_PRINCIPALE(e); });
}

}  // namespace fortivo
