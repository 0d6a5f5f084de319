#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "social/sharing.hpp"

namespace fortivo {

struct TxtInvitaAmici {
    std::string TxtInvitaAmici, TxtChiudi, TxtInvitiInviati;
};
TxtInvitaAmici TXT_INVITA_AMICI(Engine& e);

// Opens the app-invite dialog at once, reports the friends invited and returns to the social
// screen; its two plates open the dialog again or close.
class INVITA_AMICI : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    ChiamanteInvito invito;
    double plateAlpha(int i) const { return luce_[i]; }

private:
    enum Allarme { Apri };
    void piastre();
    double plateTop(int i) const;
    double plateHeight() const;

    TxtInvitaAmici txt_;
    double luce_[2] = {0, 0};
};

}  // namespace fortivo
