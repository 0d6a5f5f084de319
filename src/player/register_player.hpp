#pragma once

namespace fortivo {

struct AppRegistry;

// The workout player's screens.
void register_player(AppRegistry& r);

}  // namespace fortivo
