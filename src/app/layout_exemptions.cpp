/*
 * Holds the tables of what the layout check accepts in this app: text and ground colours that are
 * meant to be faint, finding kinds expected on particular screens, and default texts that stand
 * for missing data. layout_exemptions() hands all three over together, and a headless run passes
 * them to check_layout for each frame it checks. Each colour pair and screen row carries its
 * reason as text, so a new row needs one too.
 */
#include "app/layout_exemptions.hpp"

#include "shell/screen_ids.hpp"

namespace fortivo {

namespace {

// A text's opacity stands apart from its colour in the pairs, while a ground is written as already
// blended. The pink strips' 238, 171, 193 is 221, 86, 130 at 0.5 over white: (221 + 255) / 2 =
// 238, and 170.5 and 192.5 round up.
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
    {kBianco, 1, {76, 175, 80},
     "white labels on the app's green: start bars, Increase Rest, the no-connection band, the exit "
     "and welcome buttons"},
    {kBianco, 1, {240, 180, 0}, "the player bar: white PAUSE on its yellow plate"},
    {kBianco, 1, {254, 205, 64}, "white on the app's yellow: the privacy pages' bar, the fan gate's check button"},
    {kBianco, 1, {127, 192, 76}, "white on the accent green: the goal's done button, recommended weekday tiles"},
    {kBianco, 1, {238, 186, 40}, "request cards: the white rating label on its yellow button"},
    {kBianco, 1, {125, 182, 86}, "points request: white REQUEST on its green button at 0.8 over the dark panel"},
    {kBianco, 1, {164, 221, 125}, "choosing coaches: white INVITE on the bar's green half at 0.8"},
    {kBianco, 1, {224, 116, 152}, "choosing coaches: white CLOSE on the bar's pink half at 0.8"},
    {kBianco, 1, {192, 192, 192}, "the request inbox: white SKIP on its silver-grey band"},
    {kBianco, 1, {133, 205, 234}, "frequency strips: white weekday letters on a blue programme's colour at 0.5"},
    {kBianco, 1, {238, 171, 193}, "frequency strips: white weekday letters on a pink programme's colour at 0.5"},
    {{128, 128, 128}, 1, {192, 192, 192}, "the personalised-messages screen: grey captions on its light-grey links"},
    {{25, 165, 195}, 1, kSfondoHome, "home programme tiles: the details' teal on their light-grey plate"},
    {{223, 175, 47}, 1, kBianco, "diet rows: the yellow accent of day names, meals and calories on white"},
    {{221, 86, 130}, 1, kGrigioLista, "programme information: the pink heading on the sheet's grey"},
};

// Rows name a screen through screen_name(), the same source register_app() gives the engine's
// screens their names from, so a renamed screen keeps its row.
constexpr ScreenExemption kScreens[] = {
    {screen_name(Screen::DEBUG_TOTALE), FindingKind::Small,
     "a developer screen: its dump of every global is small on purpose, to fit a line each"},
    {screen_name(Screen::DIETA_GIORNO), FindingKind::MissingData,
     "the older diet's day: no screen opens its week's entry, which names the day texts, so a "
     "day reached without it shows the missing-text default"},
};

// What screens draw where stored data is missing: a day text never written, a value never
// chosen, a diet day computed for no calorie target.
constexpr std::string_view kMissingData[] = {"NessunaDescrizione", "none", "Kcal: 0"};

}  // namespace

// The tables have static storage, so they outlive every result built from them.
LayoutExemptions layout_exemptions() { return {kColourPairs, kScreens, kMissingData}; }

}  // namespace fortivo
