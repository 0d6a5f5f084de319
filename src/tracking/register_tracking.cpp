#include "tracking/register_tracking.hpp"

#include "shell/registry.hpp"

namespace fortivo {

void register_tracking(AppRegistry& r) {
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::MAIN_OBIETTIVI, Screen::MAIN_STATISTICHE, Screen::MAIN_TRACK_CALORIE,
                     Screen::MAIN_TRACK_PESO, Screen::OBIETTIVO, Screen::MAIN_TRACK_CALORIE_old})
        r.screen(s);
}

}  // namespace fortivo
