/*
 * Ties the body-data and diet screen ids to the controllers that run them. It works purely by side
 * effect on the registry: the screens are registered by id, the diet menu's action is stored under
 * its entry screen, and the home screen gets one more function in its list of extras.
 */
#include "body/register_body.hpp"

#include "body/DIETA_INFO.hpp"
#include "body/DIETA_INGRESSO.hpp"
#include "body/DIETA_PERSONALIZZATA_GIORNO.hpp"
#include "body/DIETA_PERSONALIZZATA_SETTIMANA.hpp"
#include "body/DIETA_SETTIMANA.hpp"
#include "body/MENU_DIETA.hpp"
#include "body/SCHEDA_DATI_METAB.hpp"
#include "body/SCRIPT_AVVERTENZE.hpp"
#include "body/dieta_righe.hpp"
#include "body/body_globals.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_body(AppRegistry& r) {
    r.screen(Screen::DIETA_INGRESSO, controller<DIETA_INGRESSO>());
    r.screen(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO, controller<DIETA_CALCOLO_FABBISOGNO_CALORICO>());
    r.screen(Screen::PROFILO, controller<PROFILO>());
    r.screen(Screen::AGGIORNA_PESO, controller<AGGIORNA_PESO>());
    r.screen(Screen::DIETA_INFO, controller<DIETA_INFO>());
    r.screen(Screen::SCRIPT_AVVERTENZE, controller<SCRIPT_AVVERTENZE>());
    r.screen(Screen::DIETA_PERSONALIZZATA_SETTIMANA, controller<DIETA_PERSONALIZZATA_SETTIMANA>());
    r.screen(Screen::DIETA_PERSONALIZZATA_GIORNO, controller<DIETA_PERSONALIZZATA_GIORNO>(), ColoreDietaSfondo);
    r.screen(Screen::DIETA_SETTIMANA, controller<DIETA_SETTIMANA>());
    r.screen(Screen::DIETA_GIORNO, controller<DIETA_GIORNO>());
    // Stored by key, so registering again would just replace it, whereas the push_back below would
    // append a second home reset; one call per registry is enough.
    r.menuActions[Screen::DIETA_INGRESSO] = MENU_DIETA;
    // Every home visit starts the form at its top next time.
    r.screenExtras[Screen::MAIN_HOME].push_back([](Engine& e) { global<BodyGlobals>(e).fabbisogno_yview = 0; });
}

}  // namespace fortivo
