/*
 * Draws an icon tile that leads to another screen. A tap first gives that screen its height, then
 * starts the expansion into it.
 */
#include "home/ITEM_HOME_GOROOM.hpp"

#include "platform/engine.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kPlacca = 150;
}  // namespace

void ITEM_HOME_GOROOM::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, kWhite);
    c.rect(x, y, x + w_, y + kPlacca, ColoreRettangolo);
    if (c.exists(SpriteIcona)) draw_centred(c, SpriteIcona, x + w_ / 2, y + kPlacca / 2, 1, kWhite);
    drawTesti(c);
    drawCornice(c, true);
}

void ITEM_HOME_GOROOM::tocca() {
    Engine& e = engine();
    // Only the height changes; the width is read back from the screen and passed on unchanged.
    e.setScreenSize(IdRoom, e.screenSize(IdRoom).w, AltezzaRoom);
    espandi<ANIMA_AREA_SINISTRA>(IdRoom, SpriteIcona);
}

}  // namespace fortivo
