#pragma once
#include <string>

#include "consent/PromptCard.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

struct TxtPrompt {
    std::string TestoSopra, TestoMedio, PulsanteOK, PulsanteNO;
};
TxtPrompt TXT_VOTA_APP(Engine& e);
TxtPrompt TXT_CRITICA(Engine& e);
TxtPrompt TXT_CONDIVIDI_APP(Engine& e);

inline constexpr Color kColorePrompt{88, 193, 182};
// A prompt opens through the overlay transition, from the last touch.
void apri_prompt(Engine& e, Screen s);

// A prompt of its own screen: the card with its fixed body, over the sheet frame, with the
// close button to the previous screen and the back key home.
class PromptScreen : public PromptCard {
public:
    void create() override;
    void alarm(int i) override;

protected:
    virtual TxtPrompt testi(Engine& e) const = 0;
    virtual double spazioCorpo() const { return 250; }
    virtual double interlinea() const { return 30; }
    virtual void entrata(Engine&) {}
    void casaTra(int frame);  // home after that many frames
};

// Screen 56: rate the app in the store, or tell us what to improve.
class VOTA_APP : public PromptScreen {
protected:
    TxtPrompt testi(Engine& e) const override { return TXT_VOTA_APP(e); }
    double interlinea() const override { return 35; }
    void entrata(Engine& e) override;
    void first() override;
    void second() override;
};

// Screen 57: the feedback form.
class CRITICA : public PromptScreen {
protected:
    TxtPrompt testi(Engine& e) const override { return TXT_CRITICA(e); }
    double spazioCorpo() const override { return 300; }
    void first() override;
    void second() override;
};

// Screen 58: recommend the app on the social network.
class CONDIVIDI_APP : public PromptScreen {
protected:
    TxtPrompt testi(Engine& e) const override { return TXT_CONDIVIDI_APP(e); }
    void entrata(Engine& e) override;
    void first() override;
    void second() override;
};

}  // namespace fortivo
