#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

struct TxtFrasiDaCondividere {
    std::string TxtConsiglioOggi, TxtCondividilo, TxtLoCondivido, TxtNoGrazie;
};
TxtFrasiDaCondividere TXT_SCRIPT_FRASI_DA_CONDIVIDERE(Engine& e);

// The phrase drawn for this second of the clock: key 0 to "NumeroFrasi" of the language's
// section of the phrase file; a missing file or key gives the empty text.
std::string frase_sorteggiata(Engine& e);

// Screen 39, the end of a workout's road: the tip of the day to share on the social network,
// then on to the resources screen. The first time reminders are due, their chooser opens over it.
class FRASI_DA_CONDIVIDERE : public Object {
public:
    void create() override;
    void backKey() override;
    void drawOverlay(Canvas& c) override;

    const std::string& frase() const { return FraseSorteggiata; }
    struct Pulsanti {
        double x1, x2, condividiY, saltaY, h;
    };
    Pulsanti pulsanti() const;

private:
    TxtFrasiDaCondividere txt_;
    std::string FraseSorteggiata;
};

}  // namespace fortivo
