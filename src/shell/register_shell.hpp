#pragma once

namespace fortivo {

struct AppRegistry;

// The shell's screens (start-up, dialog host, no-connection, exit, generic) and row actions.
void register_shell(AppRegistry& r);

}  // namespace fortivo
