/*
 * Small helpers for time, identifiers and text. identity_text builds on uuid_generate, which mixes
 * epoch and the running milliseconds with secure draws, turns each result into a digit with
 * dec_to_hex and joins them with uuid_array_implode. The helpers keep no state between calls.
 */
#include "shell/utilities.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/datetime.hpp"

namespace fortivo {

namespace {

constexpr int UuidDigits = 32;
constexpr int UuidVariantPosition = 16;
constexpr int UuidVersionPosition = 12;
constexpr int IdentityDrawMax = 99999;

}  // namespace

std::int64_t epoch(const Clock& clock) {
    const DateTime origin{2016, 1, 1, 0, 0, 1};
    // Both sides are local time, so the difference is too: 00:00:11 on the first day gives 10, and
    // a clock set before the origin gives a negative number.
    return clock.localSeconds() - seconds_from_datetime(origin);
}

std::string dec_to_hex(int n) {
    if (n < 0 || n > 15) return {};
    return std::string(1, "0123456789ABCDEF"[n]);
}

std::string uuid_array_implode(const std::vector<std::string>& digits) {
    std::string out;
    const std::size_t count = std::min<std::size_t>(digits.size(), UuidDigits);
    for (std::size_t i = 0; i < count; ++i) {
        // Each dash is added before a digit, so a shorter list never ends in one; digits past the
        // 32nd are ignored.
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        out += digits[i];
    }
    return out;
}

std::string uuid_generate(const Clock& clock) {
    const std::int64_t d = clock.millisSinceStart() + 10000 * epoch(clock);
    std::vector<std::string> digits;
    digits.reserve(UuidDigits);
    for (int i = 0; i < UuidDigits; ++i) {
        // Non-negative modulo, so a clock set before 2016 still gives a digit.
        int r = static_cast<int>(((d + Random::secureRange(0, 15)) % 16 + 16) % 16);
        // Keeps the low two bits and sets the 8, so this digit is 8, 9, A or B: 13 & 3 is 1, and 1
        // | 8 gives 9.
        if (i == UuidVariantPosition) r = (r & 3) | 8;
        digits.push_back(dec_to_hex(r));
    }
    digits[UuidVersionPosition].assign(1, '4');
    return uuid_array_implode(digits);
}

std::string identity_text(const Clock& clock, const Device& device) {
    const DateTime t = clock.now();
    // The parts are not padded: 9:05:07 on 3 November gives "957311", so the fields can't be split
    // apart again.
    const std::string time = std::to_string(t.hour) + std::to_string(t.minute) +
                             std::to_string(t.second) + std::to_string(t.day) +
                             std::to_string(t.month);
    const std::string uuid = uuid_generate(clock);
    const int first = Random::secureRange(0, IdentityDrawMax);
    const int second = Random::secureRange(0, IdentityDrawMax);
    return uuid + "-" + device.systemVersion() + device.region() + "-" + std::to_string(first) +
           "-" + std::to_string(second) + "-" + time;
}

std::vector<std::string> string_split(const std::string& delimiter, const std::string& text,
                                      int skip_empty) {
    // An empty delimiter must leave here, because the loop below moves forward by the delimiter's
    // length and would not end.
    if (delimiter.empty()) {
        if (skip_empty != 0 && text.empty()) return {};
        return {text};
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(delimiter, start);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        // Splitting "a,,b," at "," gives "a", "", "b", "" and, with skip_empty set, just "a", "b".
        if (skip_empty == 0 || end > start) pieces.push_back(text.substr(start, end - start));
        if (at == std::string::npos) break;
        start = at + delimiter.size();
    }
    return pieces;
}

std::string numero_testo(double v) {
    // Room for the largest double, which "%.0f" writes with 309 digits.
    char buf[400];
    if (v == 0) return "0";  // -0 too
    std::snprintf(buf, sizeof buf, std::isfinite(v) && v == std::trunc(v) ? "%.0f" : "%.2f", v);
    return buf;
}

}  // namespace fortivo
