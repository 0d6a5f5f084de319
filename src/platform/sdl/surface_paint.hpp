#pragma once
#include <cstdint>

// Drawing straight into a 32-bit ARGB pixel buffer, with the same arithmetic, pixel for pixel,
// as SDL's software renderer uses for the same operation, at a fraction of its cost.
namespace fortivo::paint {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// ARGB8888 pixels; pitch in pixels.
struct Pixels {
    std::uint32_t* data = nullptr;
    int pitch = 0, w = 0, h = 0;
};

// A picture as ARGB8888 values. `swapped`: it was made in the ABGR layout, whose plain blended
// copy SDL computes differently.
struct Source {
    const std::uint32_t* data = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool swapped = false;
};

// The part of r inside a w x h buffer (empty when none).
PixelRect clip(PixelRect r, int w, int h);

// r must lie inside the buffer.
void fill(Pixels dst, PixelRect r, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb,
          std::uint8_t a);

// The whole source stretched (nearest) onto r, colour- and alpha-modulated by m*; blended.
// r must lie inside the buffer.
void blit(Pixels dst, PixelRect r, const Source& src, std::uint8_t mr, std::uint8_t mg,
          std::uint8_t mb, std::uint8_t ma);

}  // namespace fortivo::paint
