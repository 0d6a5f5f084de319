#include "home/register_home.hpp"

#include "home/MAIN_BENVENUTO.hpp"
#include "home/MAIN_HOME.hpp"
#include "home/MAIN_RISORSE.hpp"
#include "home/TIPS.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_home(AppRegistry& r) {
    r.screen(Screen::MAIN_HOME, controller<MAIN_HOME>());
    r.screen(Screen::MAIN_BENVENUTO, controller<MAIN_BENVENUTO>());
    r.screen(Screen::MAIN_RISORSE, controller<MAIN_RISORSE>());
    r.screen(Screen::TIPS, controller<TIPS>());
    // Not built yet: the screens exist and show nothing.
    for (Screen s : {Screen::MAIN_ARTICOLI, Screen::YOUTUBE,
                     Screen::LOADING_SHIRTS, Screen::MAIN_INFO})
        r.screen(s);
}

}  // namespace fortivo
