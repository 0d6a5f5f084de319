#pragma once

namespace fortivo {

struct AppRegistry;

// The social screens, and the sharing the exit screen's rows use.
void register_social(AppRegistry& r);

}  // namespace fortivo
