#pragma once
#include <array>
#include <optional>

#include "shell/widgets/rect.hpp"

namespace fortivo {

// Where the body-data form's rows, plates and section titles lie, in content coordinates; a
// tap on an edge of a row or plate is outside it.
// Every element starts at x 25 and is AreaSinistra - 50 wide; the heights do not depend on
// the device.
struct LayoutScheda {
    Rect uomo, donna, unita, peso, altezza, eta;
    std::array<Rect, 5> attivita;
    Rect basale, fabbisogno;
    std::array<Rect, 3> obiettivi;  // low-calorie, normocaloric, high-calorie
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
