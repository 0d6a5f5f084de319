#include "SOLO_MENU_SETTING.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/ICONA_SETTING.hpp"
#include "shell/globals.hpp"

namespace fortivo {

void SOLO_MENU_SETTING::create() { engine().create<ICONA_SETTING>(0, 0); }

void SOLO_MENU_SETTING::release(const Touch& t) {
    const ShellGlobals& g = global(*this);
    if (g.PulsantiAttivi != 1 || g.Disattivato != 0) return;
    PREMI_ANGOLO_SETTING(engine(), t);
}

}  // namespace fortivo
