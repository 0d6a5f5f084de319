#pragma once

namespace fortivo {

struct AppRegistry;

// The home and content screens.
void register_home(AppRegistry& r);

}  // namespace fortivo
