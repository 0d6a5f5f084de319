#pragma once
#include <string>
#include <vector>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "platform/object.hpp"
#include "tracking/grafici.hpp"
#include "tracking/tracking_texts.hpp"

namespace fortivo {

// The weight chart screen: the current weight, the weight history as a line over a week,
// a month or six months, "Edit Weight" to the full-width keypad, and the calorie panel
// below. Built in four steps a frame apart; it writes nothing.
class MAIN_TRACK_PESO : public Object, public OspiteTastierino {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    int PuoiDisegnare = 0;
    double PesoCorrente = 0;
    std::string UnitaMisuraAttiva = "Kg";
    double Scala = 4;

    const std::vector<PuntoGrafico>& punti() const { return punti_; }
    const ScalaGrafico& scala() const { return scala_; }
    const LayoutPeso& layout() const { return layout_; }
    // The shades: upper edit button, range box, lower edit button.
    bool premuto(int i) const { return premuto_[i]; }
    // A tap on an edit button waits for its keypad.
    bool tastierinoInArrivo() const { return tastierinoInArrivo_; }

private:
    void punti_del_range();
    void pulsanti();
    void impagina();

    TxtMainStatistiche txt_;
    RangeTempo range_ = RangeTempo::Settimana;
    std::vector<PuntoGrafico> punti_;
    ScalaGrafico scala_;
    LayoutPeso layout_;
    double scalaDate_ = 0.6;
    bool premuto_[3] = {false, false, false};
    bool tastierinoInArrivo_ = false;
    double rippleX_ = 0, rippleY_ = 0;
    Handle pulsanti_[3] = {};  // upper edit button, range box, lower edit button
};

}  // namespace fortivo
