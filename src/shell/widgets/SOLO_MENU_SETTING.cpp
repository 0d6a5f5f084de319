/*
 * Leaves all the work to an ICONA_SETTING created at the origin.
 */
#include "SOLO_MENU_SETTING.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/ICONA_SETTING.hpp"

namespace fortivo {

void SOLO_MENU_SETTING::create() { engine().create<ICONA_SETTING>(0, 0); }

}  // namespace fortivo
