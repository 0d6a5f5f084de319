#pragma once

namespace fortivo {

struct AppRegistry;

// The tracking screens.
void register_tracking(AppRegistry& r);

}  // namespace fortivo
