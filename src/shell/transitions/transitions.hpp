#pragma once
#include <functional>
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// Launch routines of the screen transitions. The touch point is the finger's last position
// on the canvas; each routine creates one transition object that asks for its change once.
void MENU_TOUCH(Engine& e, int stanza, Color colore);
void RIPPLE_TOUCH_START(Engine& e, int stanza, Color colore);
void RIPPLE_TOUCH_ALLENAMENTO(Engine& e, int stanza, Color colore);
void RIPPLE_TOUCH_SINISTRA(Engine& e, int stanza, Color colore, int depth = 0);
void APRI_CON_OVERLAY(Engine& e, int stanza, Color colore);
void AVVIA_ANIMA_BACK(Engine& e, int stanza, Color colore, const std::string& titolo);
void AVVIA_ANIMA_BACK_BIG(Engine& e, int stanza, Color colore, const std::string& titolo);
void TRANS_RIPPLE_SCRIPT(Engine& e, std::function<void(Engine&)> azione, Color colore, int depth);

}  // namespace fortivo
