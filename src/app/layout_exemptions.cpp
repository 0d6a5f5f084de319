#include "app/layout_exemptions.hpp"

namespace fortivo {

namespace {

constexpr Color kBianco{255, 255, 255};

const ColourPairExemption kColourPairs[] = {
    {kBianco, {146, 217, 97}, "the question cards' title band and green buttons: white on the cards' green"},
};

const ScreenExemption kScreens[] = {
    {"DEBUG_TOTALE", FindingKind::Small, "a developer screen: its dump of every global is read on a desktop"},
};

}  // namespace

LayoutExemptions layout_exemptions() { return {kColourPairs, kScreens}; }

}  // namespace fortivo
