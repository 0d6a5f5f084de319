#include "MENU_DIETA.hpp"

#include "shell/transitions.hpp"

namespace fortivo {

void MENU_DIETA(Engine& e) { MENU_TOUCH(e, DIETA_INGRESSO_ROOM, ColoreDieta); }

}  // namespace fortivo
