#pragma once
#include "shell/screen_ids.hpp"

namespace fortivo {

// Where an execution goes once it ends, fixed when screens 43 and 45 are created, with the
// entry and cycle it leaves behind (n is 0 on the last entry of a cycle another follows).
struct Successore {
    Screen stanza;
    int n;
    int ciclo;
};
Successore successore(int n, int T, int NumeroCicli, int ciclo);

// The entry after an execution: the next one, or 1 after the last.
inline int avanza(int n, int T) { return n < T ? n + 1 : 1; }

// The execution that follows the get-ready phase.
inline Screen dopo_preparati(bool split) { return split ? Screen::ESECUZIONE_DX : Screen::ESECUZIONE; }

}  // namespace fortivo
