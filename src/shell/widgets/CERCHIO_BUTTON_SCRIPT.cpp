/*
 * Hands Script to Transizione, even when empty, or else runs it directly if set.
 */
#include "CERCHIO_BUTTON_SCRIPT.hpp"

namespace fortivo {

void CERCHIO_BUTTON_SCRIPT::fire() {
    if (Transizione) Transizione(engine(), Script, Colore, Depth, QuandoScripto);
    else if (Script) Script(engine());
}

}  // namespace fortivo
