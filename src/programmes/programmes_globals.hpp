#pragma once
#include <string>

namespace fortivo {

// The programmes' part of the app's globals, given their first value by the programme screens.
struct ProgrammesGlobals {
    int GlobalTotaleEsercizi = 0;
    std::string GlobalTitoloProgramma;
    std::string GlobaMusicaCorrente;
    // The exercise a card or a preview chose; the player's animations name their strips by it.
    int GlobalIdEsercizio = 0;
};

}  // namespace fortivo
