#pragma once
#include <string>

#include "platform/object.hpp"
#include "programmes/day_plan.hpp"
#include "programmes/programmes.hpp"

namespace fortivo {

struct TxtMainGiornoSingolo {
    std::string TxtFrequenza;
    std::string TxtGiorni[7];  // TxtLun .. TxtDom
    std::string TxtWorkoutGiornaliero, TxtTipRoutineBreve, TxtPlayPlacca, TxtMsgAvanza,
        TxtResettaGiorni, TxtAvanza;
};
TxtMainGiornoSingolo TXT_MAIN_GIORNO_SINGOLO(Engine& e);

// The page of a single-day programme: its weekdays, "Daily Workout", the beginner tip, a
// card per exercise of day 1, the start placard and the START bar, and the advance dialog
// once the programme has been played often enough.
class MAIN_GIORNO_SINGOLO : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    const DayPlan& plan() const { return plan_; }

private:
    TxtMainGiornoSingolo txt_;
    ProgrammeInfo info_;
    DayPlan plan_;
};

}  // namespace fortivo
