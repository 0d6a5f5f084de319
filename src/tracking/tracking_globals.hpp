#pragma once
#include <cstdint>

namespace fortivo {

// The tracking part of the app's globals.
struct TrackingGlobals {
    // A range popup is on its way or open; the charts' buttons stay quiet meanwhile, and on
    // the frame it closed, so that the release closing it does nothing else.
    int MenuRangeAperto = 0;
    std::uint64_t MenuRangeChiusoAlFrame = ~std::uint64_t{0};
};

}  // namespace fortivo
