#pragma once
#include <string>

namespace fortivo {

// The programmes' part of the app's globals, given their first value by the programme screens.
struct ProgrammesGlobals {
    int GlobalTotaleEsercizi = 0;
    std::string GlobalTitoloProgramma;
    std::string GlobaMusicaCorrente;
};

}  // namespace fortivo
