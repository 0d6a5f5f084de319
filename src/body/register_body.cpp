#include "body/register_body.hpp"

#include "body/DIETA_INGRESSO.hpp"
#include "body/MENU_DIETA.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_body(AppRegistry& r) {
    r.screen(Screen::DIETA_INGRESSO, controller<DIETA_INGRESSO>());
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::DIETA_PERSONALIZZATA_SETTIMANA, Screen::DIETA_INFO, Screen::DIETA_GIORNO,
                     Screen::DIETA_PERSONALIZZATA_GIORNO, Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO,
                     Screen::PROFILO, Screen::AGGIORNA_PESO, Screen::DIETA_SETTIMANA,
                     Screen::SCRIPT_AVVERTENZE})
        r.screen(s);
    r.menuActions[Screen::DIETA_INGRESSO] = MENU_DIETA;
}

}  // namespace fortivo
