#include "tracking/register_tracking.hpp"

#include "shell/registry.hpp"
#include "tracking/MAIN_TRACK_CALORIE.hpp"
#include "tracking/MAIN_TRACK_PESO.hpp"
#include "tracking/disegno_grafico.hpp"

namespace fortivo {

void register_tracking(AppRegistry& r) {
    r.screen(Screen::MAIN_TRACK_PESO, controller<MAIN_TRACK_PESO>(), SfondoTrack);
    r.screen(Screen::MAIN_TRACK_CALORIE, controller<MAIN_TRACK_CALORIE>(), SfondoTrack);
    r.screen(Screen::MAIN_TRACK_CALORIE_old, controller<MAIN_TRACK_CALORIE_old>(), SfondoTrack);
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::MAIN_OBIETTIVI, Screen::MAIN_STATISTICHE, Screen::OBIETTIVO})
        r.screen(s);
}

}  // namespace fortivo
