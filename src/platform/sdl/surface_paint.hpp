#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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
// copy SDL computes differently. `spans` (optional): per row, the first pixel with any alpha and
// one past the last, as ink_spans gives them. `rowAt` (optional, with spans): per row, where its
// pixel 0 lies in data instead of y * pitch; only the pixels within a row's span are read then.
struct Source {
    const std::uint32_t* data = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool swapped = false;
    const std::uint16_t* spans = nullptr;
    const std::int32_t* rowAt = nullptr;
};

// A picture kept as only the part of each row from its first non-zero value to one past its
// last: what lies outside is all zero, so it blends to nothing and is made again exactly.
struct PackedRows {
    std::vector<std::uint32_t> pixels;  // the rows' kept parts, back to back
    std::vector<std::int32_t> rowAt;    // per row: where its pixel 0 would lie in pixels
    std::vector<std::uint16_t> kept;    // per row: first kept pixel and one past the last
    std::size_t bytes() const {
        return pixels.size() * 4 + rowAt.size() * 4 + kept.size() * 2;
    }
    // The value at (x, y): 0 outside a row's kept part.
    std::uint32_t at(int x, int y) const {
        const auto i = static_cast<std::size_t>(y);
        if (x < kept[2 * i] || x >= kept[2 * i + 1]) return 0;
        return pixels[static_cast<std::size_t>(rowAt[i] + x)];
    }
};
PackedRows pack_rows(const Source& src);
// The whole picture again, w x h values at pitch w.
void unpack_rows(const PackedRows& p, int w, int h, std::uint32_t* out);

// Per row of a picture, the first pixel with any alpha and one past the last (0, 0: none).
std::vector<std::uint16_t> ink_spans(const Source& src);

// The part of r inside a w x h buffer (empty when none).
PixelRect clip(PixelRect r, int w, int h);

// r must lie inside the buffer.
void fill(Pixels dst, PixelRect r, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb,
          std::uint8_t a);

// The whole source stretched (nearest) onto r, colour- and alpha-modulated by m*; blended.
// r must lie inside the buffer.
void blit(Pixels dst, PixelRect r, const Source& src, std::uint8_t mr, std::uint8_t mg,
          std::uint8_t mb, std::uint8_t ma);

// The whole source mirrored (horizontally, vertically, both or neither) onto r as SDL's
// renderer does it: stretched (nearest) to r's size unblended, turned, then blended
// unstretched, plain or colour- and alpha-modulated. The stretched copy is made in the ARGB
// layout, or with `ownLayout` in the source's (as the renderer clips a stretched plain copy).
// Only the part of r inside `in` is painted; `in` must lie inside both r and the buffer.
void blit_mirrored(Pixels dst, PixelRect r, PixelRect in, const Source& src, bool flipx,
                   bool flipy, std::uint8_t mr, std::uint8_t mg, std::uint8_t mb, std::uint8_t ma,
                   bool ownLayout = false);

// Opaque fills held back until something else draws: each is then painted only where no later
// one covers it, so a backdrop under a panel costs no pixels twice. Same pixels as painting them
// in order.
class OpaqueFills {
public:
    void add(PixelRect r, std::uint32_t argb);  // r inside the buffer
    void flush(Pixels dst);
    std::size_t size() const { return fills_.size(); }
    void clear() { fills_.clear(); }

private:
    struct Fill {
        PixelRect r;
        std::uint32_t argb;
    };
    std::vector<Fill> fills_;
};

}  // namespace fortivo::paint
