#pragma once

namespace fortivo {

// The player's part of the app's globals.
struct PlayerGlobals {
    int GlobalIdEsercizio = 0;
};

}  // namespace fortivo
