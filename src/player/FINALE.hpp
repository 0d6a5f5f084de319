#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

struct TxtFinale {
    std::string TxtWorkoutCompleto;
    std::string TxtCalorieBruciate;
};
TxtFinale TXT_FINALE(Engine& e);

// What the finish keeps of the record for its drawing and its routing.
struct AllenamentoRegistrato {
    int Calorie = 0;
    int PropongoRipeti = 0;
    int PropongoPostAllenamento = 0;
    std::string IdPostAllenamento;
};
// Records the finished workout of the current selection: totals, points, the programme's
// progress, the prompt flag, and today's calories in the calorie history.
AllenamentoRegistrato registra_allenamento(Engine& e);

// The calories shown as a range: ±30 %, each end rounded.
struct RangeCalorie {
    int minimo = 0, massimo = 0;
};
RangeCalorie range_calorie(int Calorie);

// Where the finish goes on: the first rule that holds. Sets the cool-down code as current.
void finale_prosegui(Engine& e, const AllenamentoRegistrato& r);

// The finish screen: records on creation, then shows the calories and an OK.
class FINALE : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void step() override;
    void draw(Canvas& c) override;

    bool okAttivo() const { return attivo_; }
    double raggio() const { return raggio_; }
    double opacitaOk() const { return opacita_; }

private:
    Rect areaOk() const;

    TxtFinale txt_;
    AllenamentoRegistrato r_;
    RangeCalorie range_;
    bool attivo_ = false;
    bool instradato_ = false;
    double raggio_ = 130;
    double opacita_ = 0;
};

}  // namespace fortivo
