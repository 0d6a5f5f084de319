#pragma once
#include <string>

#include "platform/canvas.hpp"

namespace fortivo {

// The smallest text the app draws: a font size times scale of 10 canvas units.
inline constexpr double TestoLeggibileH = 10;

// One line of text made to fit a width.
struct RigaAdattata {
    std::string testo;  // the text, or its beginning ended with "…"
    double scala = 1;   // the scale to draw it at, both directions
};

// Fits one line into `width` at `style`'s scale: shrunk until it fits, never below the readable
// size; a line still too wide at that size is cut at a character and ended with "…".
RigaAdattata fit_line(Canvas& c, const std::string& text, const TextStyle& style, double width);

}  // namespace fortivo
