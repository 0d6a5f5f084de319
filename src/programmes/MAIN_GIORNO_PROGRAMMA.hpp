#pragma once
#include <string>

#include "platform/object.hpp"
#include "programmes/TXT_RIPOSO.hpp"
#include "programmes/day_plan.hpp"

namespace fortivo {

struct TxtMainGiornoProgramma {
    std::string TxtWorkout, TxtTipRoutineBreve, TxtPlayPlacca;
};
TxtMainGiornoProgramma TXT_MAIN_GIORNO_PROGRAMMA(Engine& e);

// One day of a multi-day programme: the day band, the beginner tip, the day's cards in the
// sizes its length calls for, the start placard and the START bar; a rest day shows the rest
// picture and the bar that records it.
class MAIN_GIORNO_PROGRAMMA : public Object {
public:
    MAIN_GIORNO_PROGRAMMA() = default;
    void create() override;
    void draw(Canvas& c) override;

    const DayPlan& plan() const { return plan_; }

protected:
    explicit MAIN_GIORNO_PROGRAMMA(FormaGiorno forma) : forma_(forma) {}

private:
    FormaGiorno forma_ = FormaGiorno::Giorno;
    TxtMainGiornoProgramma txt_;
    TxtRiposo riposo_;
    DayPlan plan_;
    bool sfondo_ = false;
};

// The same day with big cards and enlarged pictures, for the days of a single exercise.
class MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO : public MAIN_GIORNO_PROGRAMMA {
public:
    MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO() : MAIN_GIORNO_PROGRAMMA(FormaGiorno::GiornoGrande) {}
};

}  // namespace fortivo
