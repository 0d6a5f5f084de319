#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace fortivo {

// What a picture from outside (a download, a picture cache) may be, checked on its header
// before any decoder sees it: at most 2048 pixels a side, 4 M pixels, and kPictureMaxBytes
// as a file. A file download stops at the same byte budget.
inline constexpr int kPictureMaxSide = 2048;
inline constexpr long long kPictureMaxPixels = 2048LL * 2048;
inline constexpr std::size_t kPictureMaxBytes = std::size_t{8} << 20;

enum class PictureKind { Png, Jpeg, Svg };
struct PictureHeader {
    PictureKind kind = PictureKind::Png;
    int w = 0, h = 0;
};

// The kind and size a PNG, JPEG or SVG declares; nothing when the bytes are none of them,
// declare no size, or break the budget.
std::optional<PictureHeader> picture_header(std::string_view bytes);

// An SVG's natural size from its root element's width and height (plain numbers or "px",
// rounded up), read from the head of the file; false when the head gives no plain pair.
bool svg_root_size(std::string_view head, double& w, double& h);

}  // namespace fortivo
