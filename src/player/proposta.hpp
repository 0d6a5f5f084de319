#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/button.hpp"

namespace fortivo {

// The texts of a follow-up sheet.
struct TxtProposta {
    std::string ScrittaSopra, ScrittaCentro, Ripeto, Basta;
};

// A follow-up sheet after the finish: a title band with the trainer, a message, and two large
// buttons, A above B; the right 20 units of each take no taps.
class Proposta : public Object {
public:
    void drawOverlay(Canvas& c) override;

    Button* bottoneA() const { return a_; }
    Button* bottoneB() const { return b_; }

protected:
    // The sheet with its buttons; wrapTitolo and wrapCorpo are taken off the sheet's width,
    // with the spacing between the lines.
    void costruisci(const TxtProposta& txt, double menoTitolo, double menoCorpo, double interlinea);
    virtual void sceltaA(Engine& e) = 0;
    virtual void sceltaB(Engine& e) = 0;

private:
    TxtProposta txt_;
    double menoTitolo_ = 0, menoCorpo_ = 0, interlinea_ = 0;
    Button* a_ = nullptr;
    Button* b_ = nullptr;
};

}  // namespace fortivo
