#pragma once
#include <array>
#include <optional>

#include "shell/widgets/button.hpp"

namespace fortivo {

// A row or plate of the form in content coordinates, by its corner and size; edges are outside.
struct RettangoloScheda {
    double x = 0, y = 0, w = 0, h = 0;
    Rect rect() const { return {x, y, x + w, y + h}; }
    bool contiene(double px, double py) const { return rect().strictlyContains(px, py); }
};

// Where the body-data form's rows, plates and section titles lie, in content coordinates.
// Every element starts at x 25 and is AreaSinistra - 50 wide; the heights do not depend on
// the device.
struct LayoutScheda {
    RettangoloScheda uomo, donna, unita, peso, altezza, eta;
    std::array<RettangoloScheda, 5> attivita;
    RettangoloScheda basale, fabbisogno;
    std::array<RettangoloScheda, 3> obiettivi;  // low-calorie, normocaloric, high-calorie
    std::array<double, 4> titoli{};       // tops of the four section titles, 60 high
    double fine = 0;                      // bottom of the last goal row
};
LayoutScheda layout_scheda(double AreaSinistra);

// The screen height that holds the whole form above the bottom band.
double altezza_scheda(const LayoutScheda& l, double BarraSottoH);

// What a tap can act on.
enum class ElementoScheda { Uomo, Donna, Unita, Peso, Altezza, Eta, Attivita, Obiettivo };
struct ColpoScheda {
    ElementoScheda elemento;
    int indice = 0;  // the activity row or the goal row
};

}  // namespace fortivo
