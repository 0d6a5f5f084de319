#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The statistics texts: the charts' and the statistics screen's.
struct TxtMainStatistiche {
    std::string TxtTitoloRoom, TxtMinuti, TxtCalorie, TxtPeso, TxtModificaPeso;
};
TxtMainStatistiche TXT_MAIN_STATISTICHE(Engine& e);

// The range popups' rows.
struct TxtMenuRangePeso {
    std::string TxtSettimana, TxtMese, Txt6Mesi;
};
TxtMenuRangePeso TXT_MENU_RANGE_PESO(Engine& e);

}  // namespace fortivo
