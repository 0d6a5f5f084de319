/*
 * Draws three stacked bars in the overlay layer and opens the settings sheet on a release in the
 * corner around them. Bars and corner share one left edge, 55 from the display's right.
 */
#include "ICONA_SETTING.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kDalBordo = 55;  // the bars' left edge and the corner's, from the right
constexpr double kBarraW = 40, kBarraH = 61.0 / 6, kSpazio = 5;
constexpr double kAngoloY = 75;
constexpr const char* kBarra = "BARRA_SETTING";
}  // namespace

void ICONA_SETTING::create() {
    const double L = global(*this).Larghezza;
    area = {L - kDalBordo, -1, L + 1, kAngoloY};
    // The sheet opening ignores where it starts.
    onTap = [](Engine& e) { APRI_CON_OVERLAY(e, number_of(Screen::SETTING), ColoreVerdeMenu); };
}

void ICONA_SETTING::drawOverlay(Canvas& c) {
    const double left = global(*this).Larghezza - kDalBordo;
    for (int i = 1; i <= 3; ++i) {
        // Tops are multiples of bar plus gap, about 15.17: 15.17, 30.33 and 45.5. The last bar
        // ends near 55.67, within the corner's 75.
        const double top = kBarraH + kSpazio + (i - 1) * (kBarraH + kSpazio);
        if (c.exists(kBarra)) c.pictureStretched(kBarra, 0, left, top, kBarraW, kBarraH, kWhite);
        else c.rect(left, top, left + kBarraW, top + kBarraH, kWhite);
    }
}

}  // namespace fortivo
