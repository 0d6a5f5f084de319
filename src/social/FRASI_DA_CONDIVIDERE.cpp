#include "social/FRASI_DA_CONDIVIDERE.hpp"

#include "platform/engine.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

void FRASI_DA_CONDIVIDERE::create() {
    engine().log().write({std::string(screen_name(Screen::FRASI_DA_CONDIVIDERE)), "NON ANCORA", "HOME"});
    engine().gotoScreen(number_of(Screen::MAIN_HOME));
}

}  // namespace fortivo
