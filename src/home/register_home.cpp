/*
 * Connects the home and content screens to the controllers that run them, each through one call on
 * the registry.
 */
#include "home/register_home.hpp"

#include "home/MAIN_ARTICOLI.hpp"
#include "home/MAIN_BENVENUTO.hpp"
#include "home/MAIN_HOME.hpp"
#include "home/MAIN_INFO.hpp"
#include "home/MAIN_RISORSE.hpp"
#include "home/TIPS.hpp"
#include "home/YOUTUBE.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
// Shared by the articles and info screens, so a change here shows on both.
constexpr Color SfondoGrigio{229, 229, 229};
}  // namespace

void register_home(AppRegistry& r) {
    // A screen whose controller is not registered here has to be registered elsewhere; these first
    // four pass no colour of their own.
    r.screen(Screen::MAIN_HOME, controller<MAIN_HOME>());
    r.screen(Screen::MAIN_BENVENUTO, controller<MAIN_BENVENUTO>());
    r.screen(Screen::MAIN_RISORSE, controller<MAIN_RISORSE>());
    r.screen(Screen::TIPS, controller<TIPS>());
    r.screen(Screen::MAIN_ARTICOLI, controller<MAIN_ARTICOLI>(), SfondoGrigio);
    r.screen(Screen::YOUTUBE, controller<YOUTUBE>(), SfondoYoutube);
    r.screen(Screen::LOADING_SHIRTS, controller<LOADING_SHIRTS>(), SfondoShirts);
    r.screen(Screen::MAIN_INFO, controller<MAIN_INFO>(), SfondoGrigio);
}

}  // namespace fortivo
