#pragma once
#include <cstdint>
#include <string>

namespace fortivo::test {

// A whole greyscale PNG of w x h pixels, all black, at `bits` per pixel (1 or 8): a picture
// that decodes, or, large, a few hundred kilobytes that inflate to a huge raster.
std::string png_bytes(std::uint32_t w, std::uint32_t h, int bits = 8);
// The head of a baseline JPEG up to its frame header, declaring w x h.
std::string jpeg_head(std::uint16_t w, std::uint16_t h);

}  // namespace fortivo::test
