/*
 * Keeps the look of the screen-link tile at a height of 250, but a tap opens IdLink, or does
 * nothing when it is empty.
 */
#include "home/ITEM_HOME_GOLINK.hpp"

#include "platform/engine.hpp"

namespace fortivo {

void ITEM_HOME_GOLINK::create() {
    ITEM_HOME_GOROOM::create();
    altezza = 250;
}

void ITEM_HOME_GOLINK::tocca() {
    if (!IdLink.empty()) engine().services().links->open(IdLink);
}

}  // namespace fortivo
