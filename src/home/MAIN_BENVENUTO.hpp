#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

// The welcome sheet's captions; the diet disclaimer takes its terms and close captions too.
struct TxtMainBenvenuto {
    std::string Condizioni, TerminiCondizioni, PrivacyPolicy, Accetto, TxtChiudi;
};
TxtMainBenvenuto TXT_MAIN_BENVENUTO(Engine& e);

// The welcome sheet: the introduction beside the trainer, the terms and privacy rows and an
// accept button that stores the acceptance and ripples to home.
class MAIN_BENVENUTO : public Object {
public:
    static constexpr Color kPlacca{20, 151, 241};
    static constexpr Color kAccetta{146, 217, 97};

    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::string& titolo() const { return Titolo; }
    const std::string& testo() const { return TestoIntero; }

private:
    // The accept: Benvenuto 2 in the global and the main settings file, then home.
    static void ACCETTA(Engine& e);

    TxtMainBenvenuto txt_;
    std::string Titolo, TestoIntero;
    BloccoAdattato testoFit_;  // the plate's text fitted beside the trainer
};

}  // namespace fortivo
