#pragma once

namespace fortivo {

// The home screens' part of the app's globals; none yet.
struct HomeGlobals {};

}  // namespace fortivo
