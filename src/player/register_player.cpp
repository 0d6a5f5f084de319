#include "player/register_player.hpp"

#include "shell/registry.hpp"

namespace fortivo {

void register_player(AppRegistry& r) {
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::PREPARATI, Screen::ESECUZIONE, Screen::ESECUZIONE_DX, Screen::ESECUZIONE_SX,
                     Screen::FINALE, Screen::RIPETI_ALLENAMENTO, Screen::POST_ALLENAMENTO})
        r.screen(s);
}

}  // namespace fortivo
