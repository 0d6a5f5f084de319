#pragma once
#include <string>

namespace fortivo {

// The player's part of the app's globals.
struct PlayerGlobals {
    // The programme's music clip, set by the music object on an execution screen; the
    // command bar's switches and the end of an exercise stop or restart it.
    std::string TracciaMusicale;
};

}  // namespace fortivo
