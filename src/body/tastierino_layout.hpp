#pragma once
#include <array>

#include "shell/widgets/button.hpp"

namespace fortivo {

struct TastoCifra {
    char carattere;  // '0'..'9' or '.'
    Rect r;
};

// Where everything of a keypad lies in screen coordinates, computed once at its creation.
struct LayoutTastierino {
    double Tasto_W = 0, Tasto_H = 0;
    double Margine_X = 0;  // left edge of the centred digit block
    double Prima_Y = 0;    // top of the first digit row
    double y0 = 0;         // top of the OK row
    std::array<TastoCifra, 11> cifre{};
    Rect OK, RESET, chiudi, cambiaUnita;
    double centroX = 0;
    double numeroY = 0, testoY = 0;  // centres of the typed number and of the caption
    Rect campoFT, campoIN;           // the feet-and-inches keypad's fields
};

// W the keypad's width, A the screen height, B the bottom band; square keys or A / 10 high.
LayoutTastierino layout_tastierino(double W, bool tastiQuadrati, double A, double B);
// The narrow square-key layout with the feet and inches fields and the close box 30 higher.
LayoutTastierino layout_tastierino_ft_in(double W, double A, double B);

}  // namespace fortivo
