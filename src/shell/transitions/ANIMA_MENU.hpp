#pragma once
#include "shell/transitions/ripple.hpp"

namespace fortivo {

// The side menu's ripple: changes to Stanza once the circle covers the screen, then fades slowly.
class ANIMA_MENU : public Ripple {
public:
    int Stanza = 7;

protected:
    int fadeTenths() const override { return 1; }
    void covered() override { engine().gotoScreen(Stanza); }
};

}  // namespace fortivo
