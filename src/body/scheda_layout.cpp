/*
 * Lays out the body-data form from top to bottom with one running y, so a changed height or gap
 * moves everything below it. The width comes from the caller and the heights from the constants
 * here. The total screen height is then derived from the finished layout.
 */
#include "scheda_layout.hpp"

namespace fortivo {

namespace {
constexpr double kX = 25;
constexpr double kPrimoTitolo = 180 + 150;  // under the picture band
constexpr double kTitoloH = 60;
constexpr double kRigaH = 70, kAttivitaH = 120, kPiastraH = 250, kObiettivoH = 120;
constexpr double kSpazio = 10, kSpazioAttivita = 1, kSottoElemento = 20;
constexpr double kSottoPrimoTitolo = 70, kSottoTitolo = 80;
constexpr double kSottoFine = 10 + 20;
}  // namespace

LayoutScheda layout_scheda(double AreaSinistra) {
    // For AreaSinistra 480, W is 430: uomo spans x 25 to 235 and donna 245 to 455, together as
    // wide as a full row.
    const double W = AreaSinistra - 50;
    LayoutScheda l;
    double y = kPrimoTitolo;
    l.titoli[0] = y;
    y += kSottoPrimoTitolo;
    l.uomo = Rect::sized(kX, y, W / 2 - 5, kRigaH);
    l.donna = Rect::sized(kX + W / 2 - 5 + kSpazio, y, W / 2 - 5, kRigaH);
    y += kRigaH + kSpazio;
    for (Rect* r : {&l.unita, &l.peso, &l.altezza, &l.eta}) {
        *r = Rect::sized(kX, y, W, kRigaH);
        y += kRigaH + kSpazio;
    }
    // The loop has already added the 10 gap, so it is taken back to leave exactly 20 under the
    // last row: eta ends at 790 and the next title starts at 810.
    y += kSottoElemento - kSpazio;
    l.titoli[1] = y;
    y += kSottoTitolo;
    for (Rect& r : l.attivita) {
        r = Rect::sized(kX, y, W, kAttivitaH);
        y += kAttivitaH + kSpazioAttivita;
    }
    y += kSottoElemento - kSpazioAttivita;
    l.titoli[2] = y;
    y += kSottoTitolo;
    for (Rect* r : {&l.basale, &l.fabbisogno}) {
        *r = Rect::sized(kX, y, W, kPiastraH);
        y += kPiastraH + kSpazio;
    }
    y += kSottoElemento - kSpazio;
    l.titoli[3] = y;
    y += kSottoTitolo;
    for (Rect& r : l.obiettivi) {
        r = Rect::sized(kX, y, W, kObiettivoH);
        y += kObiettivoH + kSpazio;
    }
    // Taken from the last row's top, because y already includes a gap after it: 2464 + 120 = 2584.
    l.fine = l.obiettivi.back().y1 + kObiettivoH;
    return l;
}

double altezza_scheda(const LayoutScheda& l, double BarraSottoH) {
    return l.fine + kSottoFine + BarraSottoH;
}

}  // namespace fortivo
