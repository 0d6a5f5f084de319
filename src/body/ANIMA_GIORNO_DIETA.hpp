#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// From a day row to its day: the row's white band spreads to the column's edges and climbs to
// the header while a second band grows down to the bottom band; the climbing band becomes the
// day's caption band, the screen changes under it and the bands fade over the new screen.
// Created at (25, row top + 35) on the display; drawn on the overlay layer.
class ANIMA_GIORNO_DIETA : public Object {
public:
    int Stanza = number_of(Screen::MAIN_HOME);
    std::string SottoTesto;

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    double x1() const { return x1_; }
    double x2() const { return x2_; }
    double a1() const { return a1_; }
    double a2() const { return a2_; }
    double b1() const { return b1_; }
    double b2() const { return b2_; }
    bool lineaRaggiunta() const { return linea_; }
    bool fondoRaggiunto() const { return fondo_; }
    bool titoloMostrato() const { return titolo_; }
    bool cambiato() const { return cambiato_; }
    double alpha() const { return quinti_ / 5.0; }

private:
    std::string TxtConsigliPer;
    double L_ = 0, v_ = 0, M_ = 0;
    double x1_ = 0, x2_ = 0, a1_ = 0, a2_ = 0, b1_ = 0, b2_ = 0;
    bool linea_ = false, fondo_ = false, titolo_ = false, cambiato_ = false;
    int quinti_ = 5;  // the opacity in fifths, so that five steps bring it exactly to 0
};

}  // namespace fortivo
