#include "programmes/register_programmes.hpp"

#include "shell/registry.hpp"

namespace fortivo {

void register_programmes(AppRegistry& r) {
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::MAIN_PROGRAMMA, Screen::MAIN_GIORNO_SINGOLO, Screen::MAIN_GIORNO_PROGRAMMA,
                     Screen::MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO, Screen::ELENCO_ESERCIZI,
                     Screen::ANTEPRIMA, Screen::ANTEPRIMA_ELENCO, Screen::INFO_NEW,
                     Screen::PROGRAMMA_FREQUENZA})
        r.screen(s);
}

}  // namespace fortivo
