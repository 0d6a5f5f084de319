#include "surface_paint.hpp"

#include <algorithm>
#include <array>

namespace fortivo::paint {

namespace {

using U32 = std::uint32_t;

constexpr U32 div255(U32 v) { return v / 255; }

inline U32* row(Pixels p, int y) { return p.data + static_cast<std::ptrdiff_t>(y) * p.pitch; }
inline const U32* row(const Source& s, int y) {
    return s.data + static_cast<std::ptrdiff_t>(y) * s.pitch;
}

// Source over destination with straight alpha, every product divided by 255 and floored.
inline U32 blendExact(U32 d, U32 sr, U32 sg, U32 sb, U32 sa) {
    if (sa < 255) {
        sr = div255(sr * sa);
        sg = div255(sg * sa);
        sb = div255(sb * sa);
    }
    const U32 inva = 255 - sa;
    const U32 dr = sr + div255(inva * ((d >> 16) & 255));
    const U32 dg = sg + div255(inva * ((d >> 8) & 255));
    const U32 db = sb + div255(inva * (d & 255));
    const U32 da = sa + div255(inva * (d >> 24));
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// SDL's plain per-pixel-alpha copy between two ARGB buffers: products shifted by 8.
inline U32 blendShifted(U32 s, U32 d) {
    const U32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const U32 inva = 255 - a;
    const U32 r = (((s >> 16) & 255) * a >> 8) + (((d >> 16) & 255) * inva >> 8);
    const U32 g = (((s >> 8) & 255) * a >> 8) + (((d >> 8) & 255) * inva >> 8);
    const U32 b = ((s & 255) * a >> 8) + ((d & 255) * inva >> 8);
    const U32 al = ((s >> 24) * 255 >> 8) + ((d >> 24) * inva >> 8);
    return (al << 24) | (r << 16) | (g << 8) | b;
}

// SDL's plain copy from the ABGR layout: red and blue worked together, 8-bit shifts.
inline U32 blendPacked(U32 s, U32 d) {
    const U32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return 0xff000000u | (s & 0xffffffu);
    const U32 s1 = s & 0xff00ffu, sg = s & 0xff00u;
    U32 d1 = d & 0xff00ffu, dg = d & 0xff00u;
    d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ffu;
    dg = (dg + ((sg - dg) * a >> 8)) & 0xff00u;
    const U32 da = a + ((d >> 24) * (a ^ 0xffu) >> 8);
    return d1 | dg | (da << 24);
}

}  // namespace

PixelRect clip(PixelRect r, int w, int h) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
    if (r.w <= 0 || r.h <= 0 || x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void fill(Pixels dst, PixelRect r, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb,
          std::uint8_t a) {
    if (r.w <= 0 || r.h <= 0 || a == 0) return;  // nothing, or no change
    if (a == 255) {
        const U32 v = 0xff000000u | (U32{cr} << 16) | (U32{cg} << 8) | cb;
        for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(row(dst, y) + r.x, r.w, v);
        return;
    }
    // Per channel: d * (255 - a) / 255 + c * a / 255, from tables; runs of one colour reuse
    // the last result.
    const U32 inva = 255u - a;
    std::array<std::uint8_t, 256> tr{}, tg{}, tb{}, ta{};
    const U32 pr = div255(U32{cr} * a), pg = div255(U32{cg} * a), pb = div255(U32{cb} * a);
    for (U32 v = 0; v < 256; ++v) {
        const U32 k = div255(inva * v);
        tr[v] = static_cast<std::uint8_t>(k + pr);
        tg[v] = static_cast<std::uint8_t>(k + pg);
        tb[v] = static_cast<std::uint8_t>(k + pb);
        ta[v] = static_cast<std::uint8_t>(k + a);
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
        U32* p = row(dst, y) + r.x;
        U32 lastIn = ~p[0], lastOut = 0;
        for (int x = 0; x < r.w; ++x) {
            const U32 d = p[x];
            if (d != lastIn) {
                lastIn = d;
                lastOut = (U32{ta[d >> 24]} << 24) | (U32{tr[(d >> 16) & 255]} << 16) |
                          (U32{tg[(d >> 8) & 255]} << 8) | tb[d & 255];
            }
            p[x] = lastOut;
        }
    }
}

void blit(Pixels dst, PixelRect r, const Source& src, std::uint8_t mr, std::uint8_t mg,
          std::uint8_t mb, std::uint8_t ma) {
    if (r.w <= 0 || r.h <= 0 || src.w <= 0 || src.h <= 0) return;
    const bool colourMod = (mr & mg & mb) != 255, alphaMod = ma != 255;
    const bool scaled = r.w != src.w || r.h != src.h;
    if (!scaled && !colourMod && !alphaMod) {
        for (int y = 0; y < r.h; ++y) {
            const U32* s = row(src, y);
            U32* d = row(dst, r.y + y) + r.x;
            if (src.swapped)
                for (int x = 0; x < r.w; ++x) d[x] = blendPacked(s[x], d[x]);
            else
                for (int x = 0; x < r.w; ++x) d[x] = blendShifted(s[x], d[x]);
        }
        return;
    }
    // Nearest sampling in 16.16 steps from the middle of the first step, as SDL scales.
    const U32 incx = scaled ? static_cast<U32>((static_cast<std::uint64_t>(src.w) << 16) / r.w) : 0x10000u;
    const U32 incy = scaled ? static_cast<U32>((static_cast<std::uint64_t>(src.h) << 16) / r.h) : 0x10000u;
    U32 posy = scaled ? incy / 2 : 0;
    for (int y = 0; y < r.h; ++y, posy += incy) {
        const U32* s = row(src, static_cast<int>(posy >> 16));
        U32* d = row(dst, r.y + y) + r.x;
        U32 posx = scaled ? incx / 2 : 0;
        for (int x = 0; x < r.w; ++x, posx += incx) {
            const U32 p = s[posx >> 16];
            U32 sa = p >> 24;
            if (alphaMod) sa = div255(sa * ma);
            if (sa == 0) continue;
            U32 sr = (p >> 16) & 255, sg = (p >> 8) & 255, sb = p & 255;
            if (colourMod) {
                sr = div255(sr * mr);
                sg = div255(sg * mg);
                sb = div255(sb * mb);
            }
            d[x] = blendExact(d[x], sr, sg, sb, sa);
        }
    }
}

}  // namespace fortivo::paint
