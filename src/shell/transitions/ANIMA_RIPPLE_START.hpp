#pragma once
#include "shell/transitions/ripple.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// The ripple that starts a workout or one of its phases.
class ANIMA_RIPPLE_START : public RippleToScreen {};

}  // namespace fortivo
