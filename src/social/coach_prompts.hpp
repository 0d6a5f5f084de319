#pragma once
#include <string>

#include "consent/PromptCard.hpp"
#include "platform/engine.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// The four texts of a coach-world prompt: title, body, first and second button.
struct TxtCoachPrompt {
    std::string Titolo, Corpo, Primo, Secondo;
};
TxtCoachPrompt TXT_PRIMO_SOCIAL(Engine& e);
TxtCoachPrompt TXT_NESSUN_COACH(Engine& e);
TxtCoachPrompt TXT_PRIMA_RACCOLTA_PUNTI(Engine& e);

// The first presentation of the coach world; PrimoVemba is 0 from its opening. GOOD IDEA
// invites friends, NOT NOW goes to the social screen; no back key.
class PRIMO_SOCIAL : public PromptCard {
public:
    void create() override;

protected:
    void first() override;
    void second() override;
};

// No coach yet: GOOD IDEA chooses coaches, NOT NOW returns; no back key.
class NESSUN_COACH : public PromptCard {
public:
    void create() override;

protected:
    void first() override;
    void second() override;
};

// The first points collection: either button ends the prompt for good; GOOD IDEA opens the
// coach list, NOT NOW counts a workout and goes home; back goes to the social screen.
class PRIMA_RACCOLTA_PUNTI : public PromptCard {
public:
    void create() override;

protected:
    void first() override;
    void second() override;
};

// The points banner at the bottom of the column; a press on it opens the first collection
// prompt, whatever the tap gates say.
class RACCOLTA_PUNTI : public TapArea {
public:
    void create() override;
    void drawOverlay(Canvas& c) override;
};
// Shows the banner when logged in and RaccoltaPunti is exactly 10, 17, 20 or 33.
bool TESTA_SE_INCASSARE_PUNTI(Engine& e);

}  // namespace fortivo
