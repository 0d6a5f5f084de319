#pragma once

namespace fortivo {

struct AppRegistry;

// The programme screens.
void register_programmes(AppRegistry& r);

}  // namespace fortivo
