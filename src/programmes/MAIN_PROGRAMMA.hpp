#pragma once
#include <string>

#include "platform/object.hpp"
#include "programmes/calendar_plan.hpp"
#include "programmes/programmes.hpp"

namespace fortivo {

struct TxtMainProgramma {
    std::string TxtFrequenza;
    std::string TxtGiorni[7];  // TxtLun .. TxtDom
    std::string TxtNextLevelPlacca, TxtMsgAvanza, TxtMsgResetta, TxtResettaGiorni, TxtAvanza;
};
TxtMainProgramma TXT_MAIN_PROGRAMMA(Engine& e);

// The programme calendar: the weekday strip, an introduction and one row per day, done,
// current or locked; the cycle-end dialog and the next-level placard.
class MAIN_PROGRAMMA : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    const CalendarPlan& plan() const { return plan_; }
    int GiornoSbloccato() const { return u_; }

private:
    void drawStrip(Canvas& c);
    void openCycleEndDialog();

    TxtMainProgramma txt_;
    ProgrammeInfo info_;
    CalendarPlan plan_;
    int u_ = 1;
};

}  // namespace fortivo
