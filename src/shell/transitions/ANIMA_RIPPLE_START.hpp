#pragma once
#include "shell/transitions/ripple.hpp"

namespace fortivo {

// The ripple that starts a workout or one of its phases.
class ANIMA_RIPPLE_START : public Ripple {
public:
    int Stanza = 7;

protected:
    void covered() override { engine().gotoScreen(Stanza); }
};

}  // namespace fortivo
