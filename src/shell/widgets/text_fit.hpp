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

// A line a widget draws every frame, fitted as fit_line does and again only when its text,
// style scale or width changes.
class RigaMemorizzata {
public:
    const RigaAdattata& per(Canvas& c, const std::string& text, const TextStyle& style, double width);

private:
    std::string testo_;
    double scala_ = 0, larghezza_ = -1;
    RigaAdattata riga_;
};

// A body or dialog text made to fit a box: wrapped at the box's width, shrunk until it fits the
// box's height, never below the readable size and never cut.
struct BloccoAdattato {
    double scala = 1;       // the scale to draw it at, both directions
    double larghezza = 0;   // the wrapping width, in the box's units
    double altezza = 0;     // how tall it is drawn: over the box's height when it does not fit
    bool entra = true;      // false: the caller grows the box down to `altezza`

    // `style` set to draw the block: its scale and its wrapping width at that scale.
    TextStyle stile(const TextStyle& style) const;
};

// Fits `text` into `width` x `height` at `style` (font, scale, line spacing; its alignment is
// kept, its wrapping width replaced): the style's own scale when it fits, else the largest scale
// that fits found in a few halving steps, never below the readable size (a style already smaller
// is never enlarged).
BloccoAdattato fit_block(Canvas& c, const std::string& text, const TextStyle& style, double width,
                         double height);

}  // namespace fortivo
