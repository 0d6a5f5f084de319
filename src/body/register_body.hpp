#pragma once

namespace fortivo {

struct AppRegistry;

// The body-data and diet screens and the side menu's diet entry.
void register_body(AppRegistry& r);

}  // namespace fortivo
