#pragma once
#include <array>
#include <optional>

#include "body/tastierino_layout.hpp"

namespace fortivo {

// Where the body-data form's rows, plates and section titles lie, in content coordinates.
// Every element starts at x 25 and is AreaSinistra - 50 wide; the heights do not depend on
// the device.
struct LayoutScheda {
    Rettangolo uomo, donna, unita, peso, altezza, eta;
    std::array<Rettangolo, 5> attivita;
    Rettangolo basale, fabbisogno;
    std::array<Rettangolo, 3> obiettivi;  // low-calorie, normocaloric, high-calorie
    std::array<double, 4> titoli{};       // tops of the four section titles, 60 high
    double fine = 0;                      // bottom of the last goal row
};
LayoutScheda layout_scheda(double AreaSinistra);

// The screen height that holds the whole form above the bottom band.
double altezza_scheda(const LayoutScheda& l, double BarraSottoH);

// What a lift can act on.
enum class ElementoScheda { Uomo, Donna, Unita, Peso, Altezza, Eta, Attivita, Obiettivo };
struct ColpoScheda {
    ElementoScheda elemento;
    int indice = 0;  // the activity row or the goal row
};
// The rectangle under a content point; an edge counts as outside.
std::optional<ColpoScheda> colpisci_scheda(const LayoutScheda& l, double x, double y);

}  // namespace fortivo
