#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "programmes/calendar_plan.hpp"

namespace fortivo {

// The cycle-end question: a panel slides down over the dimmed screen and takes a tap on its
// left or right half once it is in place. The two dialogs differ only in their buttons.
class CycleEndDialogBase : public Object {
public:
    std::string TxtMessaggio;
    std::string TxtButtonSx = "Sinistra";
    std::string TxtButtonDx = "Destra";
    Color ColoreUI = kWhite;
    std::string ProssimoLivello = "NO";

    void create() override;
    void alarm(int i) override;
    void step() override;
    void destroyed() override;
    void drawOverlay(Canvas& c) override;

    const CycleDialogSlide& slide() const { return slide_; }
    double panelWidth() const { return w_; }
    double panelHeight() const { return h_; }

protected:
    virtual void sinistra() = 0;
    virtual void destra() = 0;
    void chiudi();

private:
    CycleDialogSlide slide_;
    double w_ = 0, h_ = 0;
    Handle tasti_[2] = {};  // the left and right halves' tap areas
};

// A programme with a next level at its cycle end: start again, or move on.
class DIALOG_AVANZA : public CycleEndDialogBase {
protected:
    void sinistra() override;
    void destra() override;
};

// A programme that repeats at its cycle end: not yet, or start again at day 1.
class DIALOG_RESETTA : public CycleEndDialogBase {
protected:
    void sinistra() override;
    void destra() override;
};

// The next-level placard's action: the calendar of GlobalProgrammaCorrente, without a
// transition.
void GOTO_PROSSIMO_LIVELLO(Engine& e);

}  // namespace fortivo
