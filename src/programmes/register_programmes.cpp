/*
 * Ties the id of each programme screen to the controller made for its class, in the registry the
 * caller passes in.
 */
#include "programmes/register_programmes.hpp"

#include "programmes/ANTEPRIMA.hpp"
#include "programmes/ELENCO_ESERCIZI.hpp"
#include "programmes/INFO_NEW.hpp"
#include "programmes/MAIN_GIORNO_PROGRAMMA.hpp"
#include "programmes/MAIN_GIORNO_SINGOLO.hpp"
#include "programmes/MAIN_PROGRAMMA.hpp"
#include "shell/registry.hpp"

namespace fortivo {

// Some classes have no header of their own in the list above and come in through another screen's
// header. A new screen needs an id in Screen, a class visible here and its own line below.
void register_programmes(AppRegistry& r) {
    r.screen(Screen::MAIN_PROGRAMMA, controller<MAIN_PROGRAMMA>());
    r.screen(Screen::ANTEPRIMA, controller<ANTEPRIMA>());
    r.screen(Screen::ANTEPRIMA_ELENCO, controller<ANTEPRIMA_ELENCO>());
    r.screen(Screen::MAIN_GIORNO_SINGOLO, controller<MAIN_GIORNO_SINGOLO>());
    r.screen(Screen::MAIN_GIORNO_PROGRAMMA, controller<MAIN_GIORNO_PROGRAMMA>());
    r.screen(Screen::MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO,
             controller<MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO>());
    r.screen(Screen::ELENCO_ESERCIZI, controller<ELENCO_ESERCIZI>());
    r.screen(Screen::INFO_NEW, controller<INFO_NEW>());
    r.screen(Screen::PROGRAMMA_FREQUENZA, controller<PROGRAMMA_FREQUENZA>());
}

}  // namespace fortivo
