#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

struct TxtMainHome {
    std::string TxtMainElenco, TxtSottoElenco;
};
TxtMainHome TXT_MAIN_HOME(Engine& e);

// The home column from QuiY down: the programme tiles and the exercise-list tile, at the
// places the full column gives them; returns the column's bottom.
double MOD_MAIN_HOME(Engine& e, double QuiY);

}  // namespace fortivo
