/*
 * Opens at most one prompt, chosen from the seen flags, the workout count and the login state,
 * then removes itself.
 */
#include "social/CHIEDI.hpp"

#include "shell/globals.hpp"
#include "social/prompts.hpp"

namespace fortivo {

void CHIEDI::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    if (g.ChiediCondividi == 0 && g.NumeroAllenamenti > 4 && g.Auth == 1) apri_prompt(e, Screen::CONDIVIDI_APP);
    else if (g.ChiediVoto == 0 && g.NumeroAllenamenti > 0) apri_prompt(e, Screen::VOTA_APP);
    destroy();
}

}  // namespace fortivo
