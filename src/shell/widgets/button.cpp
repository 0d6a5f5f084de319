#include "button.hpp"

#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"

namespace fortivo {

bool Button::hit(double px, double py) const {
    const View& v = engine().view();
    const Rect& r = tapArea ? *tapArea : area;
    return Rect{v.x + r.x1, v.y + r.y1, v.x + r.x2, v.y + r.y2}.strictlyContains(px, py);
}

void Button::release(const Touch& t) {
    if (gated && (t.secondary || !row_taps_open(global(*this)))) return;
    if (hit(t.x, t.y) && onTap) onTap(engine());
}

void Button::drawOverlay(Canvas& c) {
    const double cx = (area.x1 + area.x2) / 2, cy = (area.y1 + area.y2) / 2;
    c.rect(area.x1, area.y1, area.x2, area.y2, colour, alpha);
    if (!icon.empty()) draw_icon(c, icon, cx, cy, 1, kWhite);
    c.text(cx, cy, caption, style);
}

}  // namespace fortivo
