/*
 * Gives the half-width app tile a full-width shape with the icon beside the title; drawing, title
 * fitting and taps are inherited.
 */
#include "home/ITEM_HOME_VIDEO_GOLINK.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 150, kMargine = 50, kBordo = 20;
}  // namespace

void ITEM_HOME_VIDEO_GOLINK::create() {
    ITEM_HOME_MEZZI_GOLINK::create();
    // Size set after the inherited create(), which would otherwise leave the half width and a
    // height of 300.
    w_ = global(*this).AreaSinistra - kMargine;
    altezza = kAltezza;
}

// The icon 20 in from the top-left corner, the title 20 to its right.
void ITEM_HOME_VIDEO_GOLINK::disponi() {
    Canvas& c = engine().canvas();
    const Size icona = c.exists(SpriteIcona) ? c.pictureSize(SpriteIcona) : Size{0, 0};
    auto* child = engine().create<ITEM_HOME_MEZZI_SPRITE>(x + kBordo + icona.w / 2, y + kBordo + icona.h / 2);
    child->SpriteIcona = SpriteIcona;
    titoloX_ = kBordo + icona.w + kBordo;
    titoloY_ = kBordo;
    // With a tile 600 wide and an icon of 110, the title starts at 150 and wraps at 470, which is
    // 376 on screen at scale 0.8.
    titoloWrap_ = w_ - icona.w - kBordo;
    titoloH_ = altezza - titoloY_;
    adattaTitolo();
}

}  // namespace fortivo
