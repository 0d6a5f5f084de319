#pragma once

namespace fortivo {

struct AppRegistry;

// The consent screens, the gate dialog and the start-up document fetch.
void register_consent(AppRegistry& r);

}  // namespace fortivo
