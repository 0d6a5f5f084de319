#pragma once
#include "platform/engine.hpp"

namespace fortivo {

inline constexpr Color ColoreDieta{216, 215, 72};

// The side menu's diet entry: the menu ripple from the touch point to the diet entry step.
void MENU_DIETA(Engine& e);

}  // namespace fortivo
