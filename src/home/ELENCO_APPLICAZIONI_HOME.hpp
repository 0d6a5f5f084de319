#pragma once
#include <array>
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// Eight display slots of codes; an empty text is an empty slot.
using Slot8 = std::array<std::string, 8>;
Slot8 MOD_ORDINE_APP();
Slot8 MOD_ORDINE_VIDEO();

// The width of a half-width tile: (AreaSinistra - 75) / 2.
double placca_piccola_w(Engine& e);

// The other-apps grid from QuiY down: four rows of two half-width app tiles, 325 a row
// whatever the slots hold, so QuiY always ends 1300 lower. Returns the slots it used.
Slot8 ELENCO_APPLICAZIONI_HOME(Engine& e, double& QuiY, double PlaccaPiccola_W,
                               const Slot8& slots = MOD_ORDINE_APP());

// The workout-video list from QuiY down: a full-width video tile per present code, 175
// apart; an empty slot takes no room.
void ELENCO_VIDEO(Engine& e, double& QuiY, const Slot8& slots = MOD_ORDINE_VIDEO());

}  // namespace fortivo
