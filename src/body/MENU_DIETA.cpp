/*
 * Passes the diet entry's screen number and colour to the menu ripple.
 */
#include "MENU_DIETA.hpp"

#include "shell/screen_ids.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

void MENU_DIETA(Engine& e) { MENU_TOUCH(e, number_of(Screen::DIETA_INGRESSO), ColoreDieta); }

}  // namespace fortivo
