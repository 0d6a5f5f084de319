/*
 * Hands the registry a controller for each tracking screen, keyed by its screen id. Four of the
 * calls also pass a third argument, SfondoTrack or the light grey 229, 229, 229, while the last
 * two leave it out.
 */
#include "tracking/register_tracking.hpp"

#include "shell/registry.hpp"
#include "tracking/MAIN_OBIETTIVI.hpp"
#include "tracking/MAIN_STATISTICHE.hpp"
#include "tracking/MAIN_TRACK_CALORIE.hpp"
#include "tracking/MAIN_TRACK_PESO.hpp"
#include "tracking/OBIETTIVO.hpp"
#include "tracking/disegno_grafico.hpp"

namespace fortivo {

void register_tracking(AppRegistry& r) {
    r.screen(Screen::MAIN_TRACK_PESO, controller<MAIN_TRACK_PESO>(), SfondoTrack);
    r.screen(Screen::MAIN_TRACK_CALORIE, controller<MAIN_TRACK_CALORIE>(), SfondoTrack);
    r.screen(Screen::MAIN_TRACK_CALORIE_old, controller<MAIN_TRACK_CALORIE_old>(), SfondoTrack);
    r.screen(Screen::MAIN_OBIETTIVI, controller<MAIN_OBIETTIVI>(), Color{229, 229, 229});
    r.screen(Screen::OBIETTIVO, controller<OBIETTIVO>());
    r.screen(Screen::MAIN_STATISTICHE, controller<MAIN_STATISTICHE>());
}

}  // namespace fortivo
