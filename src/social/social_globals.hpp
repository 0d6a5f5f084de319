#pragma once

namespace fortivo {

// The social part of the app's globals; none yet.
struct SocialGlobals {};

}  // namespace fortivo
