#include "programmes/register_programmes.hpp"

#include "programmes/ANTEPRIMA.hpp"
#include "programmes/MAIN_PROGRAMMA.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_programmes(AppRegistry& r) {
    r.screen(Screen::MAIN_PROGRAMMA, controller<MAIN_PROGRAMMA>());
    r.screen(Screen::ANTEPRIMA, controller<ANTEPRIMA>());
    r.screen(Screen::ANTEPRIMA_ELENCO, controller<ANTEPRIMA_ELENCO>());
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::MAIN_GIORNO_SINGOLO, Screen::MAIN_GIORNO_PROGRAMMA,
                     Screen::MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO, Screen::ELENCO_ESERCIZI,
                     Screen::INFO_NEW, Screen::PROGRAMMA_FREQUENZA})
        r.screen(s);
}

}  // namespace fortivo
