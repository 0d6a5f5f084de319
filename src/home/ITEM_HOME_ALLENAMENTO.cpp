/*
 * Draws the big programme tile and, on a tap, stores its programme in the globals before starting
 * the expansion into StanzaTarget. With IdProgramma at "none" only the body, plate and frame are
 * drawn.
 */
#include "home/ITEM_HOME_ALLENAMENTO.hpp"

#include "platform/engine.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kPlacca = 150;
constexpr double kBadgeDx = 50;
}  // namespace

void ITEM_HOME_ALLENAMENTO::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, kWhite);
    c.rect(x, y, x + w_, y + kPlacca, ColoreRettangolo);
    if (IdProgramma != "none") {
        if (c.exists(SpriteProgramma)) draw_centred(c, SpriteProgramma, x + w_ / 2, y + kPlacca / 2, 1, kWhite);
        drawTesti(c);
        // The badge is centred on the plate's lower edge, so it straddles plate and text area.
        draw_play_badge(c, x + w_ - kBadgeDx, y + kPlacca, 1);
    }
    drawCornice(c, true);
}

void ITEM_HOME_ALLENAMENTO::tocca() {
    global(*this).GlobalProgrammaCorrente = IdProgramma;
    espandi<ANIMA_AREA_SINISTRA>(StanzaTarget, SpriteProgramma);
}

}  // namespace fortivo
