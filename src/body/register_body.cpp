#include "body/register_body.hpp"

#include "body/DIETA_INFO.hpp"
#include "body/DIETA_INGRESSO.hpp"
#include "body/MENU_DIETA.hpp"
#include "body/SCHEDA_DATI_METAB.hpp"
#include "body/SCRIPT_AVVERTENZE.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_body(AppRegistry& r) {
    r.screen(Screen::DIETA_INGRESSO, controller<DIETA_INGRESSO>());
    r.screen(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO, controller<DIETA_CALCOLO_FABBISOGNO_CALORICO>());
    r.screen(Screen::PROFILO, controller<PROFILO>());
    r.screen(Screen::AGGIORNA_PESO, controller<AGGIORNA_PESO>());
    r.screen(Screen::DIETA_INFO, controller<DIETA_INFO>());
    r.screen(Screen::SCRIPT_AVVERTENZE, controller<SCRIPT_AVVERTENZE>());
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::DIETA_PERSONALIZZATA_SETTIMANA, Screen::DIETA_GIORNO,
                     Screen::DIETA_PERSONALIZZATA_GIORNO, Screen::DIETA_SETTIMANA})
        r.screen(s);
    r.menuActions[Screen::DIETA_INGRESSO] = MENU_DIETA;
}

}  // namespace fortivo
