/*
 * Answers presses and releases on a declared area. Both take the same path: a handler must be set,
 * open() must pass the gates and hit() the geometry, and touch is stored before the handler runs
 * so that it can read it.
 */
#include "tap_area.hpp"

#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"

namespace fortivo {

bool TapArea::hit(double px, double py) const {
    const View& v = engine().view();
    if (band && !strictly_inside(py - v.y, band->first, band->second)) return false;
    Rect r = rect();
    // Touches are in content coordinates: with the view at x 300, an overlay edge at 10 is tested
    // at 310.
    if (!content) r = {v.x + r.x1, v.y + r.y1, v.x + r.x2, v.y + r.y2};
    if (!round) return r.strictlyContains(px, py);
    // Strictly inside the rim.
    const double rx = (r.x2 - r.x1) / 2, ry = (r.y2 - r.y1) / 2;
    if (rx <= 0 || ry <= 0) return false;
    // Stretches dy so the ellipse becomes a circle of radius rx: with rx 40 and ry 20, 10 down
    // counts as 20.
    const double dx = px - (r.x1 + rx), dy = (py - (r.y1 + ry)) * rx / ry;
    return dx * dx + dy * dy < rx * rx;
}

bool TapArea::open(const Touch& t) const {
    if (gated) {
        const ShellGlobals& g = global(*this);
        return !t.secondary && (dialogGate ? row_taps_open(g) : g.PulsantiAttivi == 1);
    }
    return !(primaryOnly && t.secondary);
}

void TapArea::press(const Touch& t) {
    if (!onPress || !open(t) || !hit(t.x, t.y)) return;
    touch = t;
    onPress(engine());
}

void TapArea::release(const Touch& t) {
    if (!onTap || !open(t) || !hit(t.x, t.y)) return;
    touch = t;
    onTap(engine());
}

}  // namespace fortivo
