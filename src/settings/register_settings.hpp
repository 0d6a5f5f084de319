#pragma once

namespace fortivo {

struct AppRegistry;

// The settings and developer screens, their row actions, the push listener and the hidden counters entry.
void register_settings(AppRegistry& r);

}  // namespace fortivo
