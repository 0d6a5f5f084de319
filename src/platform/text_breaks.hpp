#pragma once
#include <string>

#include "canvas.hpp"

namespace fortivo {

// `text` with a line break put inside every word wider than `width` (at `style`'s font and
// scale) where its line is full, so that a wrapped address or id keeps every character within
// the width; the other words are left for the wrap.
std::string break_long_words(Canvas& c, const std::string& text, const TextStyle& style, double width);

}  // namespace fortivo
