#include "app/layout_exemptions.hpp"

#include "shell/screen_ids.hpp"

namespace fortivo {

namespace {

constexpr Color kBianco{255, 255, 255}, kNero{0, 0, 0};
constexpr Color kVerdePrompt{146, 217, 97}, kGrigioLista{229, 229, 229}, kSfondoHome{238, 238, 238};

// Each pair is one the screens' design names for that text and its ground.
const ColourPairExemption kColourPairs[] = {
    {kBianco, 1, kVerdePrompt, "question cards: white title and button labels on the cards' green"},
    {kNero, 0.4, kBianco, "list section titles: black at 0.4 on a white sheet"},
    {kNero, 0.4, kGrigioLista, "list section titles: black at 0.4 on the lists' grey"},
    {kNero, 0.4, kSfondoHome, "home section titles: black at 0.4 on the home's background"},
    {kNero, 0.4, {243, 243, 243}, "the friends screen's note: black at 0.4 on its band"},
    {{0, 172, 255}, 1, kBianco, "programme calendar: the day label's blue on its white row"},
    {{127, 192, 76}, 1, kBianco, "the frequency and diet labels' green on white"},
    {{127, 192, 76}, 1, kGrigioLista, "the frequency label's green on the info sheet's grey"},
    {{76, 175, 80}, 1, kBianco, "exercise cards: the preview label's green on white"},
    {{192, 192, 192}, 1, kBianco, "exercise list: the tag's light grey on white"},
    {kBianco, 1, {51, 205, 187}, "statistics screens: the white title on the statistics colour"},
    {kBianco, 1, {255, 187, 0}, "the white OK on the exercise-list yellow"},
};

constexpr ScreenExemption kScreens[] = {
    {screen_name(Screen::DEBUG_TOTALE), FindingKind::Small,
     "a developer screen: its dump of every global is small on purpose, to fit a line each"},
};

}  // namespace

LayoutExemptions layout_exemptions() { return {kColourPairs, kScreens}; }

}  // namespace fortivo
