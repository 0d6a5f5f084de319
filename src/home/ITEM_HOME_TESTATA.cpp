/*
 * Draws a plain header tile: a body 200 high, a coloured plate 150 high and a title below. Its
 * picture is left out when it does not exist, and its title when the text is "none".
 */
#include "home/ITEM_HOME_TESTATA.hpp"

#include "platform/engine.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 200, kPlacca = 150;
constexpr double kTitoloX = 20, kTitoloY = 175;
constexpr Color kCorpo{229, 229, 229}, kTitolo{128, 128, 128};
}  // namespace

void ITEM_HOME_TESTATA::create() {
    HomeTile::create();
    // Must follow the base create(), or a handler set there would stay.
    onTap = nullptr;  // it takes no taps
    altezza = kAltezza;
}

void ITEM_HOME_TESTATA::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, kCorpo);
    c.rect(x, y, x + w_, y + kPlacca, ColoreRettangolo);
    if (c.exists(SpriteProgramma)) draw_centred(c, SpriteProgramma, x + w_ / 2, y + kPlacca / 2, 1, kWhite);
    if (TestoPrincipale == "none") return;
    TextStyle st;
    st.font = FontTitolo;
    st.color = kTitolo;
    // Centred on 175, the middle of the 50 left between the plate and the tile's bottom.
    st.valign = VAlign::Middle;
    c.text(x + kTitoloX, y + kTitoloY, TestoPrincipale, st);
}

}  // namespace fortivo
