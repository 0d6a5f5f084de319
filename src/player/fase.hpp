#pragma once
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// The controller of a phase screen (42 to 45): Skip, START and the developer tools end the
// phase through it.
class FaseAllenamento : public Object {
public:
    int PASSAGGIO = 0;  // 1 once the phase is to end
    int Passato = 0;    // 1 once the transition to the next screen has started

    // Skip: end the phase at once.
    virtual void salta() { PASSAGGIO = 1; }
};

// The phase controller of the current screen, or null.
inline FaseAllenamento* fase_corrente(Engine& e) {
    auto v = e.all<FaseAllenamento>();
    return v.empty() ? nullptr : v.front();
}

// Colour of the ripples between the phases.
inline constexpr Color kVerdeFase{146, 217, 97};

}  // namespace fortivo
