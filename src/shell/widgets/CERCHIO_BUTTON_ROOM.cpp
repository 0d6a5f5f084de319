/*
 * Starts the overlay transition to Stanza, reading target and colour at the release.
 */
#include "CERCHIO_BUTTON_ROOM.hpp"

#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

void CERCHIO_BUTTON_ROOM::fire() {
    APRI_CON_OVERLAY(engine(), Stanza, global(*this).ColoreHeader);
}

}  // namespace fortivo
