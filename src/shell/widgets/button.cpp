/*
 * Paints face, icon and caption in that order around the area's centre; an empty icon name skips
 * the picture.
 */
#include "button.hpp"

namespace fortivo {

void Button::drawOverlay(Canvas& c) {
    const double cx = (area.x1 + area.x2) / 2, cy = (area.y1 + area.y2) / 2;
    c.rect(area.x1, area.y1, area.x2, area.y2, colour, alpha);
    if (!icon.empty()) draw_icon(c, icon, cx, cy, 1, kWhite);
    c.text(cx, cy, caption, style);
}

}  // namespace fortivo
