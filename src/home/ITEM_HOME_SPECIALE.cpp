/*
 * Draws the diet tile at a fixed height and, on a tap, selects its programme and expands into the
 * diet's entry screen. The target is fixed here, so a StanzaTarget given to the tile has no effect
 * on the tap.
 */
#include "home/ITEM_HOME_SPECIALE.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/screen_ids.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 250, kPlacca = 150;
}  // namespace

void ITEM_HOME_SPECIALE::create() {
    HomeTile::create();
    altezza = kAltezza;
}

void ITEM_HOME_SPECIALE::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, kWhite);
    c.rect(x, y, x + w_, y + kPlacca, ColoreRettangolo);
    // Without a programme the tile keeps its plate and frame but shows neither picture nor texts.
    if (IdProgramma != "none") {
        if (c.exists(SpriteProgramma)) draw_centred(c, SpriteProgramma, x + w_ / 2, y + kPlacca / 2, 1, kWhite);
        drawTesti(c);
    }
    drawCornice(c, true);
}

// The expansion ends on the diet's entry step, which opens the diet week.
void ITEM_HOME_SPECIALE::tocca() {
    ShellGlobals& g = global(*this);
    g.GlobalProgrammaCorrente = IdProgramma;
    espandi<ANIMA_AREA_SINISTRA>(number_of(Screen::DIETA_INGRESSO), SpriteProgramma);
    // The header takes the colour in the same call that starts the expansion, without waiting for
    // the new screen.
    g.ColoreHeader = ColoreRettangolo;
}

}  // namespace fortivo
