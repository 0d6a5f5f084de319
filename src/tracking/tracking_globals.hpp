#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/textdata.hpp"

namespace fortivo {

// The tracking part of the app's globals.
struct TrackingGlobals {
    // A range popup is on its way or open; the charts' buttons stay quiet meanwhile, and on
    // the frame it closed, so that the release closing it does nothing else.
    int MenuRangeAperto = 0;
    std::uint64_t MenuRangeChiusoAlFrame = ~std::uint64_t{0};

    // The goals reached, by goal number ("1" to "8"), as the list file holds them.
    TextList ListaObiettivi;
    // The goal table: per row the goal id and the level key; filled by MOD_MAIN_OBIETTIVI.
    std::vector<std::array<std::string, 2>> ArrayObiettivi;
    int TotaleObiettivi = 0;
    // The row of the goal whose detail is open.
    int GlobalRigaArrayCorrente = 0;
};

}  // namespace fortivo
