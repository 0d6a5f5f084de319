#pragma once
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "tracking/grafici.hpp"
#include "tracking/tracking_texts.hpp"

namespace fortivo {

// The calorie panel: the calories burned per day as bars (week) or a line (month, six
// months). The controller of its own screen, with the chrome, or a panel under the weight
// chart, whose chrome it leaves alone. In both it sets the screen's height.
class MAIN_TRACK_CALORIE : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    double PassaPlaccaBiancaY = 0;  // the plate's top; set by the creator
    int PuoiDisegnare = 0;

    bool standalone() const { return standalone_; }
    RangeTempo range() const { return range_; }
    const std::vector<PuntoGrafico>& punti() const { return punti_; }
    const ScalaGrafico& scala() const { return scala_; }
    const LayoutCalorie& layout() const { return layout_; }
    bool premuto() const { return premuto_; }

private:
    void impagina();
    // The popup, the layout to come or the weight chart's keypad hold the range box.
    bool occupato() const;

    bool standalone_ = false;
    TxtMainStatistiche txt_;
    RangeTempo range_ = RangeTempo::Settimana;
    std::vector<PuntoGrafico> punti_;
    ScalaGrafico scala_;
    LayoutCalorie layout_;
    double scalaDate_ = 0.6;
    bool premuto_ = false;
    Handle range_area_ = 0;
};

// An earlier week chart of the same history, without plate; nothing opens it.
class MAIN_TRACK_CALORIE_old : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

private:
    std::vector<std::string> giorni_;
    std::vector<double> valori_;
};

}  // namespace fortivo
