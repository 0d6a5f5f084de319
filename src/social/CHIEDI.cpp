#include "social/CHIEDI.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

void CHIEDI::create() {
    const ShellGlobals& g = global(*this);
    auto prompt = [&](Screen s) { engine().log().write({"CHIEDI", std::string(screen_name(s))}); };
    if (g.ChiediVoto == 0 && g.NumeroAllenamenti > 0) prompt(Screen::VOTA_APP);
    if (g.ChiediCondividi == 0 && g.NumeroAllenamenti > 4 && g.Auth == 1) prompt(Screen::CONDIVIDI_APP);
    destroy();
}

}  // namespace fortivo
