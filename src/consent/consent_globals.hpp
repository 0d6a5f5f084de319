#pragma once

namespace fortivo {

// The consent part of the app's globals; none yet.
struct ConsentGlobals {};

}  // namespace fortivo
