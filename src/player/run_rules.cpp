/*
 * Picks what follows an execution: after the last entry of cycle 1 of 3 it gives the get-ready
 * screen with entry 0 and cycle 2.
 */
#include "player/run_rules.hpp"

namespace fortivo {

Successore successore(int n, int T, int NumeroCicli, int ciclo) {
    if (NumeroCicli == 0) return {n < T ? Screen::PREPARATI : Screen::FINALE, n, ciclo};
    if (n < T) return {Screen::PREPARATI, n, ciclo};
    if (ciclo < NumeroCicli) return {Screen::PREPARATI, 0, ciclo + 1};
    return {Screen::FINALE, n, 1};
}

}  // namespace fortivo
