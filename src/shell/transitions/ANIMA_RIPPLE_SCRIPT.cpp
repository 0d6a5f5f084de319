/*
 * Runs Script from step on frame 1 or from covered(), as QuandoScripto says; with any other text
 * it never runs.
 */
#include "ANIMA_RIPPLE_SCRIPT.hpp"

namespace fortivo {

void ANIMA_RIPPLE_SCRIPT::step() {
    Ripple::step();
    if (frame() == 1 && QuandoScripto == "SUBITO") run();
}

void ANIMA_RIPPLE_SCRIPT::covered() {
    if (QuandoScripto == "POI") run();
}

void ANIMA_RIPPLE_SCRIPT::run() {
    if (Script) Script(engine());
}

}  // namespace fortivo
