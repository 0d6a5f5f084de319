#pragma once

namespace fortivo {

// The player's part of the app's globals; none yet.
struct PlayerGlobals {};

}  // namespace fortivo
