/*
 * Holds no state; each draw is a single picture call.
 */
#include "BARRA_SOPRA_LOGO.hpp"

namespace fortivo {

void BARRA_SOPRA_LOGO::draw(Canvas& c) { c.picture("BARRA_SOPRA_LOGO", 0, 0, 0); }

}  // namespace fortivo
