#pragma once

namespace fortivo {

// Tap edges are strict: a finger exactly on an edge is outside.
constexpr bool strictly_inside(double v, double lo, double hi) { return v > lo && v < hi; }

// A rectangle on the canvas, from (x1, y1) to (x2, y2): tap areas, buttons, rows and plates.
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // By its top-left corner and its size.
    static constexpr Rect sized(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }

    constexpr double width() const { return x2 - x1; }
    constexpr double height() const { return y2 - y1; }
    // Strict edges: a point exactly on an edge is outside.
    constexpr bool strictlyContains(double x, double y) const {
        return strictly_inside(x, x1, x2) && strictly_inside(y, y1, y2);
    }
};

}  // namespace fortivo
