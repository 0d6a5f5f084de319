#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

struct TxtMainHome {
    std::string TXT_MAIN_PROGRAM, TXT_TITOLO_ALTRI_PROGRAMMI, TxtTitoloConsiglli, TxtTitoloStrumenti,
        TxtTitoloSceltiPerTe, TxtAlimentazione, TxtSottoAlimentazione, TxtConsigli, TxtRegaloFan,
        TxtMainStats, TxtSottoStats, TxtMainElenco, TxtSottoElenco;
};
TxtMainHome TXT_MAIN_HOME(Engine& e);

// The home column from QuiY down, in its fixed order: the main programme's header and small
// tiles, the other programmes, the daily tiles when they belong, the diet, tips, statistics
// and exercise-list tiles, the other-apps grid and, in developer mode, the developer tile.
// Returns the column's bottom.
double MOD_MAIN_HOME(Engine& e, double QuiY);

}  // namespace fortivo
