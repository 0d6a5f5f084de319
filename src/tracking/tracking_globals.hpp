#pragma once

namespace fortivo {

// The tracking part of the app's globals; none yet.
struct TrackingGlobals {};

}  // namespace fortivo
