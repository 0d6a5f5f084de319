/*
 * Fills rectangles and copies images in 32-bit pixel buffers on the CPU. Helpers find or pack the
 * part of each source row that matters, and the copying loops use those tables to skip the rest.
 * Which blend a copy uses depends on scaling, modulation and source layout, and their roundings
 * differ, so moving a case to another loop changes pixels. Opaque fills can instead be collected
 * and painted together, each pixel once. The drawing loops do not check bounds: rectangles must
 * already lie inside the destination.
 */
#include "surface_paint.hpp"

#include <algorithm>

namespace fortivo::paint {

namespace {

using U32 = std::uint32_t;

// v / 255, floored, for v up to 255 * 255.
constexpr U32 div255(U32 v) { return (v + 1 + (v >> 8)) >> 8; }

inline U32* row(Pixels p, int y) { return p.data + static_cast<std::ptrdiff_t>(y) * p.pitch; }
inline const U32* row(const Source& s, int y) {
    // With rowAt, only the kept columns of a row exist in the data. Such a source needs spans that
    // stay inside them, or a loop would read pixels of a neighbouring row.
    return s.data + (s.rowAt ? s.rowAt[y] : static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// Source over destination with straight alpha, every product divided by 255 and floored
// (premultiplying by 255 and blending at 0 change nothing, so no case is set apart).
inline U32 blendExact(U32 d, U32 sr, U32 sg, U32 sb, U32 sa) {
    const U32 inva = 255 - sa;
    const U32 dr = div255(sr * sa) + div255(inva * ((d >> 16) & 255));
    const U32 dg = div255(sg * sa) + div255(inva * ((d >> 8) & 255));
    const U32 db = div255(sb * sa) + div255(inva * (d & 255));
    const U32 da = sa + div255(inva * (d >> 24));
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// The source pixel is multiplied by the colour and alpha factors first, then blended with the
// result.
inline U32 modulated(U32 d, U32 p, U32 mr, U32 mg, U32 mb, U32 ma) {
    return blendExact(d, div255(((p >> 16) & 255) * mr), div255(((p >> 8) & 255) * mg),
                      div255((p & 255) * mb), div255((p >> 24) * ma));
}

// SDL's plain per-pixel-alpha copy between two ARGB buffers: products shifted by 8.
inline U32 blendShifted(U32 s, U32 d) {
    const U32 a = s >> 24;
    const U32 inva = 255 - a;
    const U32 r = (((s >> 16) & 255) * a >> 8) + (((d >> 16) & 255) * inva >> 8);
    const U32 g = (((s >> 8) & 255) * a >> 8) + (((d >> 8) & 255) * inva >> 8);
    const U32 b = ((s & 255) * a >> 8) + ((d & 255) * inva >> 8);
    const U32 al = (a * 255 >> 8) + ((d >> 24) * inva >> 8);
    const U32 mixed = (al << 24) | (r << 16) | (g << 8) | b;
    return a == 0 ? d : a == 255 ? s : mixed;
}

// SDL's plain copy from the ABGR layout: red and blue worked together, 8-bit shifts.
inline U32 blendPacked(U32 s, U32 d) {
    const U32 a = s >> 24;
    const U32 s1 = s & 0xff00ffu, sg = s & 0xff00u;
    U32 d1 = d & 0xff00ffu, dg = d & 0xff00u;
    // The difference may wrap below zero; the mask drops the borrowed bits. Red 0 at alpha 128
    // over red 255 still comes out as 127, just as 255 - 127.5 floored.
    d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ffu;
    dg = (dg + ((sg - dg) * a >> 8)) & 0xff00u;
    // The xor is 255 - a. At alpha 128 over an opaque pixel this gives 128 + 126 = 254, one more
    // than blendShifted().
    const U32 da = a + ((d >> 24) * (a ^ 0xffu) >> 8);
    const U32 mixed = d1 | dg | (da << 24);
    return a == 0 ? d : a == 255 ? (0xff000000u | (s & 0xffffffu)) : mixed;
}

}  // namespace

// Gives two numbers per row, the first column with any alpha and the one past the last. Alphas 0,
// 0, 9, 0, 7, 0 give 2 and 5: the hole inside stays in the span. Bounds are held in 16 bits, so
// rows may be at most 65535 pixels wide.
std::vector<std::uint16_t> ink_spans(const Source& src) {
    std::vector<std::uint16_t> out(static_cast<std::size_t>(src.h) * 2, 0);
    for (int y = 0; y < src.h; ++y) {
        const U32* s = row(src, y);
        int first = 0, last = src.w;
        while (first < src.w && (s[first] >> 24) == 0) ++first;
        while (last > first && (s[last - 1] >> 24) == 0) --last;
        // An empty row stops with both at the width; 0 and 0 is its one agreed form.
        if (first == last) first = last = 0;
        out[2 * static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(first);
        out[2 * static_cast<std::size_t>(y) + 1] = static_cast<std::uint16_t>(last);
    }
    return out;
}

// Stores each row from its first to its last nonzero pixel, one after another. The test is on the
// whole value, not just alpha, so a transparent pixel with colour bits survives and unpack_rows()
// restores the image exactly. The first pass finds the spans and the total size, the second
// copies.
PackedRows pack_rows(const Source& src) {
    PackedRows p;
    const auto h = static_cast<std::size_t>(std::max(0, src.h));
    p.kept.assign(h * 2, 0);
    p.rowAt.assign(h, 0);
    std::size_t n = 0;
    for (int y = 0; y < src.h; ++y) {
        const U32* s = row(src, y);
        int first = 0, last = src.w;
        while (first < src.w && s[first] == 0) ++first;
        while (last > first && s[last - 1] == 0) --last;
        if (first == last) first = last = 0;
        p.kept[2 * static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(first);
        p.kept[2 * static_cast<std::size_t>(y) + 1] = static_cast<std::uint16_t>(last);
        n += static_cast<std::size_t>(last - first);
    }
    p.pixels.resize(n);
    std::size_t at = 0;
    for (int y = 0; y < src.h; ++y) {
        const int first = p.kept[2 * static_cast<std::size_t>(y)], last = p.kept[2 * static_cast<std::size_t>(y) + 1];
        // The row's first column is taken off, so that a plain column number indexes the pixels.
        // If row 0 keeps columns 2 to 4 and row 1 keeps 1 and 2, rowAt is -2 and 3 - 1 = 2, and
        // column 1 of row 1 is pixel 3.
        p.rowAt[static_cast<std::size_t>(y)] = static_cast<std::int32_t>(at) - first;
        std::copy(row(src, y) + first, row(src, y) + last, p.pixels.begin() + static_cast<std::ptrdiff_t>(at));
        at += static_cast<std::size_t>(last - first);
    }
    return p;
}

// The output is w * h pixels with no padding between rows. The size should be that of the packed
// image, since the kept columns are written without a check against w.
void unpack_rows(const PackedRows& p, int w, int h, std::uint32_t* out) {
    std::fill_n(out, static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    for (int y = 0; y < h; ++y) {
        const int first = p.kept[2 * static_cast<std::size_t>(y)], last = p.kept[2 * static_cast<std::size_t>(y) + 1];
        const auto from = p.pixels.begin() + p.rowAt[static_cast<std::size_t>(y)];
        std::copy(from + first, from + last, out + static_cast<std::ptrdiff_t>(y) * w + first);
    }
}

// Cuts a rectangle to a w by h area: x -5 with width 20 in an area 10 wide becomes x 0 with width
// 10. The result suits fill(), but a cut r given to blit() would no longer match the source's size
// and would be scaled; blit_mirrored() takes the cut part separately.
PixelRect clip(PixelRect r, int w, int h) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
    if (r.w <= 0 || r.h <= 0 || x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where the machine has wider vectors, a build of the loops for them is chosen at run time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define FORTIVO_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define FORTIVO_WIDE_LOOPS
#endif

// Gives the same sums as blendExact(), with the colour's share computed once for the whole
// rectangle. Colour 200 at alpha 128 over 100 gives 100 + 49 = 149. No channel passes 255, so the
// four packed bytes can be added in one go.
FORTIVO_WIDE_LOOPS
void fill(Pixels dst, PixelRect r, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb,
          std::uint8_t a) {
    if (r.w <= 0 || r.h <= 0 || a == 0) return;  // nothing, or no change
    if (a == 255) {
        const U32 v = 0xff000000u | (U32{cr} << 16) | (U32{cg} << 8) | cb;
        for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(row(dst, y) + r.x, r.w, v);
        return;
    }
    // Per channel: d * (255 - a) / 255 + c * a / 255.
    const U32 inva = 255u - a;
    const U32 add = (U32{a} << 24) | (div255(U32{cr} * a) << 16) | (div255(U32{cg} * a) << 8) |
                    div255(U32{cb} * a);
    for (int y = r.y; y < r.y + r.h; ++y) {
        U32* p = row(dst, y) + r.x;
        for (int x = 0; x < r.w; ++x) {
            const U32 d = p[x];
            p[x] = add + ((div255(inva * (d >> 24)) << 24) | (div255(inva * ((d >> 16) & 255)) << 16) |
                          (div255(inva * ((d >> 8) & 255)) << 8) | div255(inva * (d & 255)));
        }
    }
}

// Copies the whole source into r, stretching it if the sizes differ. Only an unscaled, unmodulated
// copy uses the shifted blends and looks at swapped; the other cases use the exact blend. White at
// alpha 128 over black is thus 127 in a plain copy and 128 in a scaled one.
FORTIVO_WIDE_LOOPS
void blit(Pixels dst, PixelRect r, const Source& src, std::uint8_t mr, std::uint8_t mg,
          std::uint8_t mb, std::uint8_t ma) {
    if (r.w <= 0 || r.h <= 0 || src.w <= 0 || src.h <= 0) return;
    // The combined bits are 255 only when all three factors are.
    const bool colourMod = (mr & mg & mb) != 255, alphaMod = ma != 255;
    const bool scaled = r.w != src.w || r.h != src.h;
    // Unscaled, a row is worked only between its first and last pixel with any alpha.
    const auto span = [&](int y, int& x0, int& x1) {
        x0 = 0;
        x1 = r.w;
        if (src.spans && !scaled) {
            x0 = src.spans[2 * y];
            x1 = src.spans[2 * y + 1];
        }
    };
    int x0 = 0, x1 = 0;
    if (!scaled && !colourMod && !alphaMod) {
        for (int y = 0; y < r.h; ++y) {
            span(y, x0, x1);
            const U32* s = row(src, y);
            U32* d = row(dst, r.y + y) + r.x;
            if (src.swapped)
                for (int x = x0; x < x1; ++x) d[x] = blendPacked(s[x], d[x]);
            else
                for (int x = x0; x < x1; ++x) d[x] = blendShifted(s[x], d[x]);
        }
        return;
    }
    const U32 cr = mr, cg = mg, cb = mb, ca = ma;
    if (!scaled) {
        for (int y = 0; y < r.h; ++y) {
            span(y, x0, x1);
            const U32* s = row(src, y);
            U32* d = row(dst, r.y + y) + r.x;
            for (int x = x0; x < x1; ++x) d[x] = modulated(d[x], s[x], cr, cg, cb, ca);
        }
        return;
    }
    // Nearest sampling in 16.16 steps from the middle of the first step, as SDL scales.
    const auto incx = static_cast<U32>((static_cast<std::uint64_t>(src.w) << 16) / r.w);
    const auto incy = static_cast<U32>((static_cast<std::uint64_t>(src.h) << 16) / r.h);
    // Each row is sampled first, then blended by the same loop as an unscaled one.
    std::vector<int> columns(static_cast<std::size_t>(r.w));
    U32 posx = incx / 2;
    for (int& c : columns) {
        c = static_cast<int>(posx >> 16);
        posx += incx;
    }
    std::vector<U32> sampled(static_cast<std::size_t>(r.w));
    U32 posy = incy / 2;
    for (int y = 0; y < r.h; ++y, posy += incy) {
        const int sy = static_cast<int>(posy >> 16);
        // Columns sampling outside the row's inked span change nothing.
        x0 = 0;
        x1 = r.w;
        if (src.spans) {
            const int a = src.spans[2 * sy], b = src.spans[2 * sy + 1];
            // Skipping is harmless to the sampling, because posy advances in the loop's header.
            if (a == b) continue;
            while (x0 < x1 && columns[static_cast<std::size_t>(x0)] < a) ++x0;
            while (x1 > x0 && columns[static_cast<std::size_t>(x1 - 1)] >= b) --x1;
        }
        const U32* s = row(src, sy);
        // Only this row's columns are refreshed; the others keep values of earlier rows, so the
        // blending below must use the same x0 and x1.
        for (int x = x0; x < x1; ++x) sampled[static_cast<std::size_t>(x)] = s[columns[static_cast<std::size_t>(x)]];
        U32* d = row(dst, r.y + y) + r.x;
        const U32* p = sampled.data();
        if (colourMod || alphaMod) {
            for (int x = x0; x < x1; ++x) d[x] = modulated(d[x], p[x], cr, cg, cb, ca);
        } else {
            // Unmodulated, the same sums: an opaque pixel comes out as it is.
            for (int x = x0; x < x1; ++x)
                d[x] = (p[x] >> 24) == 255 ? p[x]
                                           : blendExact(d[x], (p[x] >> 16) & 255, (p[x] >> 8) & 255,
                                                        p[x] & 255, p[x] >> 24);
        }
    }
}

// Here r is the full place of the image and in the part of it to draw, which has to lie inside r.
// Sampling is counted from r, so clipping does not shift the picture. A part with any pixels also
// means r is not empty, which the sampler's division relies on.
FORTIVO_WIDE_LOOPS
void blit_mirrored(Pixels dst, PixelRect r, PixelRect in, const Source& src, bool flipx,
                   bool flipy, std::uint8_t mr, std::uint8_t mg, std::uint8_t mb, std::uint8_t ma,
                   bool ownLayout) {
    if (in.w <= 0 || in.h <= 0 || src.w <= 0 || src.h <= 0) return;
    const bool modulate = (mr & mg & mb & ma) != 255;
    const bool scaled = r.w != src.w || r.h != src.h;
    // Stretched into the ARGB layout first, a copy loses the blend of its own layout.
    const bool packed = src.swapped && (!scaled || ownLayout);
    // Per column and row of r, the source's: the stretch's nearest sample of the mirrored place.
    const auto sampler = [](int from, int to, bool flip, int first, int count) {
        const auto inc = static_cast<U32>((static_cast<std::uint64_t>(from) << 16) / to);
        std::vector<int> out(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // With r at x 10 and 4 wide, in at x 11 and 2 wide, a flipped copy starts at 4 - 1 - 1
            // = 2 and then takes 1, so unscaled it reads source columns 2 and 1.
            const int at = flip ? to - 1 - (first + i) : first + i;
            out[static_cast<std::size_t>(i)] =
                from == to ? at : static_cast<int>((inc / 2 + static_cast<U32>(at) * inc) >> 16);
        }
        return out;
    };
    const std::vector<int> columns = sampler(src.w, r.w, flipx, in.x - r.x, in.w);
    const std::vector<int> rows = sampler(src.h, r.h, flipy, in.y - r.y, in.h);
    const U32 cr = mr, cg = mg, cb = mb, ca = ma;
    std::vector<U32> sampled(static_cast<std::size_t>(in.w));
    for (int y = 0; y < in.h; ++y) {
        const int sy = rows[static_cast<std::size_t>(y)];
        // Columns whose source pixel lies outside the row's inked span change nothing.
        int x0 = 0, x1 = in.w;
        if (src.spans) {
            const int a = src.spans[2 * sy], b = src.spans[2 * sy + 1];
            if (a == b) continue;
            // Flipped columns run downwards, so each end is tested against both bounds of the
            // span, unlike in blit().
            const auto inside = [&](int c) { return c >= a && c < b; };
            while (x0 < x1 && !inside(columns[static_cast<std::size_t>(x0)])) ++x0;
            while (x1 > x0 && !inside(columns[static_cast<std::size_t>(x1 - 1)])) --x1;
        }
        const U32* s = row(src, sy);
        for (int x = x0; x < x1; ++x)
            sampled[static_cast<std::size_t>(x)] = s[columns[static_cast<std::size_t>(x)]];
        U32* d = row(dst, in.y + y) + in.x;
        const U32* p = sampled.data();
        // Modulation comes first because it uses the exact blend whatever the layout.
        if (modulate)
            for (int x = x0; x < x1; ++x) d[x] = modulated(d[x], p[x], cr, cg, cb, ca);
        else if (packed)
            for (int x = x0; x < x1; ++x) d[x] = blendPacked(p[x], d[x]);
        else
            for (int x = x0; x < x1; ++x) d[x] = blendShifted(p[x], d[x]);
    }
}

namespace {
// Shared edges count as inside, so a fill with the same rectangle replaces the earlier one.
bool contains(const PixelRect& outer, const PixelRect& in) {
    return in.x >= outer.x && in.y >= outer.y && in.x + in.w <= outer.x + outer.w &&
           in.y + in.h <= outer.y + outer.h;
}
}  // namespace

// The list keeps painting order, oldest first. An earlier fill wholly under the new one can go,
// because the new one overwrites its pixels without blending. Anything meant to lie on top has to
// be drawn after flush(), which would otherwise paint over it.
void OpaqueFills::add(PixelRect r, std::uint32_t argb) {
    if (r.w <= 0 || r.h <= 0) return;
    std::erase_if(fills_, [&](const Fill& f) { return contains(r, f.r); });
    fills_.push_back({r, argb});
}

// Writes each covered pixel once, in the colour of the last fill over it: every fill paints only
// the parts that no later one covers. The work grows quickly with the number of fills, as each is
// compared with all later ones.
void OpaqueFills::flush(Pixels dst) {
    std::vector<std::pair<int, int>> spans;  // covered columns of one band
    std::vector<int> cuts;
    for (std::size_t i = 0; i < fills_.size(); ++i) {
        const PixelRect& f = fills_[i].r;
        // Bands of rows in which the later fills crossing f stay the same.
        cuts.assign({f.y, f.y + f.h});
        for (std::size_t j = i + 1; j < fills_.size(); ++j) {
            const PixelRect& g = fills_[j].r;
            // Only edges strictly inside f cut it. For f on rows 0 to 9 and a later fill on rows 4
            // to 19, the cuts are 0, 4 and 10, making bands of 4 and 6 rows.
            if (g.y > f.y && g.y < f.y + f.h) cuts.push_back(g.y);
            if (g.y + g.h > f.y && g.y + g.h < f.y + f.h) cuts.push_back(g.y + g.h);
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (std::size_t b = 0; b + 1 < cuts.size(); ++b) {
            const int y0 = cuts[b], y1 = cuts[b + 1];
            spans.clear();
            for (std::size_t j = i + 1; j < fills_.size(); ++j) {
                const PixelRect& g = fills_[j].r;
                // No later fill begins or ends inside a band, so one that reaches over its first
                // and last row covers all of it.
                if (g.y <= y0 && g.y + g.h >= y1 && g.x < f.x + f.w && g.x + g.w > f.x)
                    spans.emplace_back(std::max(g.x, f.x), std::min(g.x + g.w, f.x + f.w));
            }
            std::sort(spans.begin(), spans.end());
            int x = f.x;
            const auto paintTo = [&](int end) {
                if (end > x)
                    for (int y = y0; y < y1; ++y) std::fill_n(row(dst, y) + x, end - x, fills_[i].argb);
            };
            // With f from 0 to 10 and a later fill from 3 to 6, columns 0 to 2 are painted, x
            // moves to 6 and the last call paints 6 to 9. Sorted spans may still nest: after 2 to
            // 8, a span from 3 to 5 must not move x back, hence the max.
            for (const auto& [a, e] : spans) {
                paintTo(a);
                x = std::max(x, e);
            }
            paintTo(f.x + f.w);
        }
    }
    fills_.clear();
}

}  // namespace fortivo::paint
