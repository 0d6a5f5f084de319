#pragma once
#include "shell/transitions/ripple.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// The side menu's ripple: changes to Stanza once the circle covers the screen, then fades slowly.
class ANIMA_MENU : public RippleToScreen {
protected:
    int fadeTenths() const override { return 1; }
};

}  // namespace fortivo
