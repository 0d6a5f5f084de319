/*
 * Bounded draws from the secure random source, and log lines joined from parts.
 */
#include "services.hpp"

#include <sodium.h>

namespace fortivo {

int Random::secureRange(int lo, int hi) {
    if (hi <= lo) return lo;
    if (sodium_init() < 0) return lo;  // idempotent; fails only without a random source
    // Both ends count: 1 to 6 gives a span of 6, and the draw 0..5 is added to lo.
    const auto span = static_cast<std::uint32_t>(hi - lo) + 1u;
    return lo + static_cast<int>(randombytes_uniform(span));
}

void Log::write(std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& p : parts) {
        if (!text.empty()) text += " >>> ";
        text += p;
    }
    line(text);
}

}  // namespace fortivo
