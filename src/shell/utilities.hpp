#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/services.hpp"

namespace fortivo {

// Seconds from 2016-01-01 00:00:01 local time to now.
std::int64_t epoch(const Clock& clock);

// "0".."9", "A".."F" for 0..15; empty text for anything else.
std::string dec_to_hex(int n);

// The first 32 one-character texts as 8-4-4-4-12, joined by "-".
std::string uuid_array_implode(const std::vector<std::string>& digits);

// A version-4-shaped UUID in upper-case hex, 36 characters.
std::string uuid_generate(const Clock& clock);

// UUID, system version and region, two secure draws and the local time part, joined by "-".
std::string identity_text(const Clock& clock, const Device& device);

// Pieces of text between delimiters, in order; skip_empty != 0 leaves empty pieces out.
// An empty delimiter gives the whole text as one piece.
std::vector<std::string> string_split(const std::string& delimiter, const std::string& text,
                                      int skip_empty);

// A number as the app writes it, on screen and in stored texts: a whole value without a
// decimal point (73), any other with two decimals (72.50, 72.00 for 72.001).
std::string numero_testo(double v);

template <typename A, typename B>
std::common_type_t<std::decay_t<A>, std::decay_t<B>> iff(bool condition, A&& a, B&& b) {
    if (condition) return std::forward<A>(a);
    return std::forward<B>(b);
}

}  // namespace fortivo
