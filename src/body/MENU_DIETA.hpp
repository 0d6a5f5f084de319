#pragma once
#include "platform/engine.hpp"

namespace fortivo {

inline constexpr int DIETA_INGRESSO_ROOM = 51;
inline constexpr Color ColoreDieta{216, 215, 72};

// The side menu's diet entry: the menu ripple from the touch point to the diet entry step.
void MENU_DIETA(Engine& e);

}  // namespace fortivo
