/*
 * Computes a keypad's geometry upwards from the bottom band: four digit rows, the OK and RESET row
 * above them, then the typed number, the caption and the close box. The feet-and-inches variant
 * starts from the same layout, moves the close box and adds two fields. Both return plain values
 * and keep no state.
 */
#include "tastierino_layout.hpp"

namespace fortivo {

namespace {
constexpr double kSpazio = 10;  // between keys and rows
constexpr double kChiudiLato = 50;
constexpr double kUnitaW = 250, kUnitaH = 50, kUnitaY = 150;
constexpr double kCampoW = 100, kCampoH = 50;
// A 0 entry is a cell without a key, since the '0' key covers two columns. The 11 remaining
// entries exactly fill cifre.
constexpr char kRighe[4][3] = {{'7', '8', '9'}, {'4', '5', '6'}, {'1', '2', '3'}, {'0', 0, '.'}};

Rect rettangolo(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
}  // namespace

LayoutTastierino layout_tastierino(double W, bool tastiQuadrati, double A, double B) {
    LayoutTastierino l;
    l.Tasto_W = (W - 40) / 4;
    l.Tasto_H = tastiQuadrati ? l.Tasto_W : A / 10;
    l.Margine_X = (W - (3 * l.Tasto_W + 2 * kSpazio)) / 2;
    // The 40 is three gaps between the four rows plus 10 below the last. With A 800, B 0 and keys
    // 110 high the rows start at 320 and end at 790.
    l.Prima_Y = A - B - 40 - 4 * l.Tasto_H;
    std::size_t n = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const char ch = kRighe[r][c];
            if (!ch) continue;
            const double w = ch == '0' ? 2 * l.Tasto_W + kSpazio : l.Tasto_W;
            l.cifre[n++] = {ch, rettangolo(l.Margine_X + c * (l.Tasto_W + kSpazio),
                                           l.Prima_Y + r * (l.Tasto_H + kSpazio), w, l.Tasto_H)};
        }
    l.y0 = l.Prima_Y - kSpazio - l.Tasto_H;
    // Two such keys and the gap match the digit block's width: for keys 110 wide, 170 + 10 + 170 =
    // 350 = 3 * 110 + 2 * 10.
    const double largo = 1.5 * l.Tasto_W + 5;
    l.OK = rettangolo(l.Margine_X, l.y0, largo, l.Tasto_H);
    l.RESET = rettangolo(l.Margine_X + largo + kSpazio, l.y0, largo, l.Tasto_H);
    l.centroX = W / 2;
    l.numeroY = l.y0 - 50;
    l.testoY = l.y0 - 100;
    l.chiudi = rettangolo(W - l.Margine_X - kChiudiLato, l.y0 - 120, kChiudiLato, kChiudiLato);
    l.cambiaUnita = rettangolo(W - kUnitaW, kUnitaY, kUnitaW, kUnitaH);
    return l;
}

LayoutTastierino layout_tastierino_ft_in(double W, double A, double B) {
    LayoutTastierino l = layout_tastierino(W, true, A, B);
    l.chiudi.y1 = l.y0 - 150;
    l.chiudi.y2 = l.chiudi.y1 + kChiudiLato;
    l.campoFT = rettangolo(W / 2 - 105, l.y0 - 70, kCampoW, kCampoH);
    l.campoIN = rettangolo(W / 2 + 5, l.y0 - 70, kCampoW, kCampoH);
    return l;
}

}  // namespace fortivo
