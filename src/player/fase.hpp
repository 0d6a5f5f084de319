#pragma once
#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/chrome_art.hpp"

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

// Looks shared by the phase screens: the programme title at the upper right, the entry's
// number "n/T" right-aligned and the exercise name in green.
inline const TextStyle kTitoloProgramma{.font = FontTitolo, .color = ColoreRosaChiudi, .halign = HAlign::Right,
                                        .wrapWidth = 350, .lineSep = 25};
inline const TextStyle kNumeroEsercizio{.font = FontTitolo, .halign = HAlign::Right};
inline const TextStyle kNomeEsercizio{.font = FontTitolo, .color = {0, 128, 0}, .wrapWidth = 180, .lineSep = 30};

}  // namespace fortivo
