#pragma once
#include <string>

#include "canvas.hpp"

namespace fortivo {

// The start of the UTF-8 code point that ends at `end` (> 0) in `s`.
inline std::size_t previous_code_point(const std::string& s, std::size_t end) {
    std::size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// How many bytes the UTF-8 code point that starts at `i` in `s` takes.
inline std::size_t code_point_size(const std::string& s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// `text` with a line break put inside every word wider than `width` (at `style`'s font and
// scale) where its line is full, so that a wrapped address or id keeps every character within
// the width; the other words are left for the wrap.
std::string break_long_words(Canvas& c, const std::string& text, const TextStyle& style, double width);

}  // namespace fortivo
