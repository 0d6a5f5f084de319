/*
 * Holds the paint functions to exact pixel equality, without tolerance. The first tests draw the
 * same thing twice on a Bench, once with SDL's software renderer into a surface and once with
 * paint into a vector that started as a copy of it, then count the pixels that differ. The last
 * two compare paint with itself: packed rows against the whole picture, and held fills against
 * fills painted in order. Random content comes from fixed seeds, so a failure repeats on the next
 * run.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/surface_paint.hpp"

namespace fortivo {
namespace {

using U32 = std::uint32_t;

// SDL's software renderer on a 256 x 256 ARGB surface of random opaque and translucent
// pixels, and the same pixels for our own drawing.
struct Bench {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws into target's pixels, so target has to be declared before it and is freed after it in
    // the destructor.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::vector<U32> ours;
    // The fixed seed gives each new Bench the same starting pixels, which lets two of them be
    // compared and lets a fresh one stand for the untouched state.
    std::mt19937 rng{7};

    Bench() {
        auto* px = static_cast<U32*>(target->pixels);
        // Every third pixel gets a random alpha and the other two in three are opaque, so blending
        // is tried over both. Indexing straight through works because rows of 256 four-byte pixels
        // have no padding.
        for (int i = 0; i < 256 * 256; ++i)
            px[i] = ((i % 3 ? 0xffu : rng() & 0xffu) << 24) | (rng() & 0xffffffu);
        ours.assign(px, px + 256 * 256);
    }
    ~Bench() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    paint::Pixels pixels() { return {ours.data(), 256, 256, 256}; }
    long differing() {
        // SDL may hold draw calls back in a batch; until this flush the surface can lack the
        // newest ones.
        SDL_RenderFlush(renderer);
        const auto* px = static_cast<const U32*>(target->pixels);
        long n = 0;
        for (int i = 0; i < 256 * 256; ++i) n += px[i] != ours[i];
        return n;
    }
};

TEST(SurfacePaint, FillsGiveSdlsPixels) {
    // Both ends of the range, their direct neighbours and some values between, since rounding and
    // shortcuts tend to go wrong next to 0 and 255.
    for (int a : {255, 254, 153, 128, 60, 1, 0}) {
        Bench b;
        const SDL_FRect r{3.7f, 2.2f, 200.9f, 100.5f};
        SDL_SetRenderDrawColor(b.renderer, 11, 155, 212, static_cast<Uint8>(a));
        // SDL is told to stop blending at full alpha, while fill has no mode argument and must get
        // the same result from the alpha alone.
        SDL_SetRenderDrawBlendMode(b.renderer, a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(b.renderer, &r);
        // The fractions are cut off, not rounded: 3.7 becomes 3 and 200.9 becomes 200. Rounding
        // would shift the edges by a pixel against SDL's.
        paint::fill(b.pixels(), {3, 2, 200, 100}, 11, 155, 212, static_cast<std::uint8_t>(a));
        EXPECT_EQ(b.differing(), 0) << "alpha " << a;
    }
}

TEST(SurfacePaint, ClipKeepsThePartInside) {
    // Columns -5 to 14 lose the five left of the edge, which leaves 15. Rows 10 to 309 end at 256,
    // which leaves 246.
    EXPECT_EQ(paint::clip({-5, 10, 20, 300}, 256, 256).w, 15);
    EXPECT_EQ(paint::clip({-5, 10, 20, 300}, 256, 256).h, 246);
    EXPECT_EQ(paint::clip({250, 250, 0, 4}, 256, 256).w, 0);
    // Starts to the right of the buffer, so nothing is inside and the height is 0 as well, though
    // rows 0 to 9 are in range.
    EXPECT_EQ(paint::clip({300, 0, 10, 10}, 256, 256).h, 0);
}

// Every alpha level over random colours, rows with clear margins of their own widths; both
// layouts a picture comes in; plain, tinted, translucent, stretched and shrunk copies.
TEST(SurfacePaint, CopiesGiveSdlsPixels) {
    struct Case {
        Uint32 format;
        Uint8 mr, mg, mb, ma;
        int w, h;
    };
    const Case cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, 256, 256},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, 256, 256},
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 153, 256, 256},
        {SDL_PIXELFORMAT_ABGR8888, 200, 100, 50, 255, 256, 256},
        {SDL_PIXELFORMAT_ARGB8888, 200, 100, 50, 153, 256, 256},
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, 200, 230},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, 97, 255},
        {SDL_PIXELFORMAT_ABGR8888, 90, 180, 255, 77, 256, 131},
    };
    for (const Case& c : cases) {
        Bench b;
        SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* sp = static_cast<U32*>(argb->pixels);
        for (int i = 0; i < 256 * 256; ++i) {
            // Splits the index by bits, which works because the picture is 256 wide.
            const int x = i & 255, y = i >> 8;
            // The left margin is y % 40 wide and the right one y % 25, and each row with y % 17 ==
            // 3 is clear. Elsewhere alpha equals x, so the levels run along the row. Clear pixels
            // keep a random colour, so code that judges by the whole pixel being 0 would find the
            // wrong margins.
            const bool clear = x < y % 40 || x >= 256 - y % 25 || y % 17 == 3;
            sp[i] = (clear ? 0u : U32(x) << 24) | (b.rng() & 0xffffffu);
        }
        SDL_Surface* made = SDL_ConvertSurfaceFormat(argb, c.format, 0);
        SDL_Texture* t = SDL_CreateTextureFromSurface(b.renderer, made);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, c.mr, c.mg, c.mb);
        SDL_SetTextureAlphaMod(t, c.ma);
        const SDL_FRect dst{0, 0, static_cast<float>(c.w), static_cast<float>(c.h)};
        SDL_RenderCopyF(b.renderer, t, nullptr, &dst);
        // Our side reads the ARGB pixels for both formats; the last value just says that SDL's
        // texture is ABGR, which blit needs to know to match its result.
        paint::Source src{sp, 256, 256, 256, c.format == SDL_PIXELFORMAT_ABGR8888};
        const std::vector<std::uint16_t> spans = paint::ink_spans(src);
        // Two entries for each row, the first inked column and the one past the last. Row 21 has
        // margins of 21 on both sides, as 21 % 40 and 21 % 25 are both 21, so its span runs from
        // 21 to 235.
        EXPECT_EQ(spans[2 * 21], 21);
        EXPECT_EQ(spans[2 * 21 + 1], 256 - 21);
        EXPECT_EQ(spans[2 * 3 + 1], 0);  // a clear row
        // A bare pointer into the vector, which therefore has to outlive the blit.
        src.spans = spans.data();
        // blit is given no clipped part, so the sizes in the table stay within the 256 by 256
        // buffer.
        paint::blit(b.pixels(), {0, 0, c.w, c.h}, src, c.mr, c.mg, c.mb, c.ma);
        EXPECT_EQ(b.differing(), 0) << SDL_GetPixelFormatName(c.format) << " mod " << int(c.mr)
                                    << "," << int(c.mg) << "," << int(c.mb) << "," << int(c.ma)
                                    << " to " << c.w << "x" << c.h;
        // Goes before the renderer that owns it, which Bench destroys at the end of the loop body.
        SDL_DestroyTexture(t);
        SDL_FreeSurface(made);
        SDL_FreeSurface(argb);
    }
}

// Pictures without alpha (a JPG's 24-bit pixels), turned into ARGB with every pixel opaque,
// blend as the renderer draws the texture it makes of them: plain, tinted, translucent,
// stretched and shrunk; only an unstretched copy made translucent and not tinted blends by a
// formula of its own, which the canvas leaves to the renderer.
TEST(SurfacePaint, OpaquePicturesGiveSdlsPixels) {
    struct Case {
        Uint32 format;
        Uint8 mr, mg, mb, ma;
        int w, h;
    };
    const Case cases[] = {
        {SDL_PIXELFORMAT_RGB24, 255, 255, 255, 255, 120, 90},
        {SDL_PIXELFORMAT_BGR24, 255, 255, 255, 255, 120, 90},
        {SDL_PIXELFORMAT_RGB888, 255, 255, 255, 255, 120, 90},
        {SDL_PIXELFORMAT_RGB24, 200, 100, 50, 255, 120, 90},
        {SDL_PIXELFORMAT_BGR888, 200, 100, 50, 153, 120, 90},
        {SDL_PIXELFORMAT_RGB24, 255, 255, 255, 153, 97, 61},
        {SDL_PIXELFORMAT_RGB24, 255, 255, 255, 255, 97, 61},
        {SDL_PIXELFORMAT_BGR24, 255, 255, 255, 255, 201, 130},
        {SDL_PIXELFORMAT_RGB24, 90, 180, 255, 77, 150, 100},
    };
    constexpr int W = 120, H = 90;
    for (const Case& c : cases) {
        Bench b;
        SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, W, H, 0, c.format);
        for (int y = 0; y < H; ++y) {
            // Steps by the pitch in bytes, since rows of a surface can be padded.
            auto* row = static_cast<Uint8*>(made->pixels) + y * made->pitch;
            // Fills the bytes without regard to their meaning. In the two formats with four bytes
            // to a pixel the unused one is random too, so taking it for alpha would show up as a
            // difference.
            for (int i = 0; i < W * made->format->BytesPerPixel; ++i) row[i] = static_cast<Uint8>(b.rng());
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(b.renderer, made);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, c.mr, c.mg, c.mb);
        SDL_SetTextureAlphaMod(t, c.ma);
        const SDL_FRect dst{9, 13, static_cast<float>(c.w), static_cast<float>(c.h)};
        SDL_RenderCopyF(b.renderer, t, nullptr, &dst);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
        // The pitch is in bytes and the row step in pixels, hence the division by 4. No spans are
        // given, as an opaque picture has no clear margins to skip.
        const paint::Source src{static_cast<const U32*>(argb->pixels), argb->pitch / 4, W, H, false};
        paint::blit(b.pixels(), {9, 13, c.w, c.h}, src, c.mr, c.mg, c.mb, c.ma);
        EXPECT_EQ(b.differing(), 0) << SDL_GetPixelFormatName(c.format) << " mod " << int(c.mr) << ","
                                    << int(c.mg) << "," << int(c.mb) << "," << int(c.ma) << " to " << c.w
                                    << "x" << c.h;
        SDL_DestroyTexture(t);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(made);
    }
}

// Mirrored copies, as the renderer's turning path makes them: both layouts, plain, tinted and
// translucent, unstretched, stretched and shrunk, across the buffer's edges and inside it; and
// plain copies that the buffer's edges clip.
TEST(SurfacePaint, MirroredCopiesGiveSdlsPixels) {
    struct Case {
        Uint32 format;
        Uint8 mr, mg, mb, ma;
        float x, y, w, h;
        int flip;
    };
    constexpr int H = SDL_FLIP_HORIZONTAL, V = SDL_FLIP_VERTICAL;
    // Positions and sizes are cut toward zero for our side: -40.5 becomes -40 and 119.6 becomes
    // 119. At x -40 a width of 120 leaves columns 0 to 79 visible; at x 190 it runs past the right
    // edge, to 310.
    const Case cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, 10.6f, 20.2f, 120, 90, H},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, 10, 20, 120, 90, H},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, 10, 20, 120, 90, V},
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, 10, 20, 120, 90, H | V},
        {SDL_PIXELFORMAT_ARGB8888, 200, 100, 50, 255, 30, 5, 120, 90, H},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 153, 30, 5, 120, 90, H},
        {SDL_PIXELFORMAT_ABGR8888, 90, 180, 255, 77, 30, 5, 120, 90, H | V},
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, -40.5f, -17, 120, 90, H},
        {SDL_PIXELFORMAT_ABGR8888, 200, 100, 50, 200, 190, 200, 120, 90, H},
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, 7, 3, 119.6f, 90.9f, H},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, 7, 3, 179, 61, H},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, -9, 150, 301, 131, H | V},
        {SDL_PIXELFORMAT_ARGB8888, 200, 100, 50, 153, 200.2f, -30, 97.5f, 200, H},
        // Unmirrored, unstretched or stretched, clipped by the buffer's edges as a plain copy is.
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, -40.5f, -17, 120, 90, 0},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, 190, 200.7f, 120, 90, 0},
        {SDL_PIXELFORMAT_ABGR8888, 90, 180, 255, 77, 150, -50, 120, 90, 0},
        {SDL_PIXELFORMAT_ABGR8888, 255, 255, 255, 255, -30, 180, 97.5f, 130, 0},
        {SDL_PIXELFORMAT_ARGB8888, 255, 255, 255, 255, 200, -20.5f, 150, 61, 0},
        {SDL_PIXELFORMAT_ABGR8888, 200, 100, 50, 153, -9, -9, 301, 131, 0},
    };
    constexpr int W = 120, Hs = 90;
    for (const Case& c : cases) {
        Bench b;
        SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, W, Hs, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* sp = static_cast<U32*>(argb->pixels);
        for (int i = 0; i < W * Hs; ++i) {
            const int x = i % W, y = i / W;
            const bool clear = x < y % 30 || x >= W - y % 13 || y % 17 == 3;
            // Alpha is random within the ink, so single clear pixels can turn up inside a span and
            // have to be drawn as nothing.
            sp[i] = (clear ? 0u : (b.rng() & 0xffu) << 24) | (b.rng() & 0xffffffu);
        }
        SDL_Surface* made = SDL_ConvertSurfaceFormat(argb, c.format, 0);
        SDL_Texture* t = SDL_CreateTextureFromSurface(b.renderer, made);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, c.mr, c.mg, c.mb);
        SDL_SetTextureAlphaMod(t, c.ma);
        const SDL_FRect dst{c.x, c.y, c.w, c.h};
        const SDL_FPoint centre{c.w / 2, c.h / 2};
        // The angle is 0, so the flip alone sends SDL down its turning path. Unflipped cases take
        // the ordinary copy, whose pixels can differ when stretched or clipped, so the two need
        // different references.
        if (c.flip) SDL_RenderCopyExF(b.renderer, t, nullptr, &dst, 0, &centre, static_cast<SDL_RendererFlip>(c.flip));
        else SDL_RenderCopyF(b.renderer, t, nullptr, &dst);
        paint::Source src{sp, W, W, Hs, c.format == SDL_PIXELFORMAT_ABGR8888};
        const std::vector<std::uint16_t> spans = paint::ink_spans(src);
        src.spans = spans.data();
        const paint::PixelRect r{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w),
                                 static_cast<int>(c.h)};
        // Gets the whole rectangle as well as its visible part, because scaling and mirroring go
        // by the full size even when an edge cuts it. The last argument asks for the arithmetic of
        // the plain copy when there is no flip.
        paint::blit_mirrored(b.pixels(), r, paint::clip(r, 256, 256), src, c.flip & H, c.flip & V,
                             c.mr, c.mg, c.mb, c.ma, c.flip == 0);
        EXPECT_EQ(b.differing(), 0) << SDL_GetPixelFormatName(c.format) << " mod " << int(c.mr) << ","
                                    << int(c.mg) << "," << int(c.mb) << "," << int(c.ma) << " at " << c.x
                                    << "," << c.y << " " << c.w << "x" << c.h << " flip " << c.flip;
        SDL_DestroyTexture(t);
        SDL_FreeSurface(made);
        SDL_FreeSurface(argb);
    }
}

// A picture kept as its rows' non-zero parts reads back whole and draws what the whole picture
// draws: plain, tinted, translucent, stretched, shrunk and mirrored, inside the buffer and cut by
// its edges. Clear pixels with colour (as a rasteriser leaves beside its ink) are kept.
TEST(SurfacePaint, PackedRowsDrawWhatTheWholePictureDraws) {
    constexpr int W = 120, Hs = 90;
    std::mt19937 rng{11};
    std::vector<U32> whole(static_cast<std::size_t>(W) * Hs, 0);
    for (int y = 0; y < Hs; ++y) {
        // Rows 4, 27, 50 and 73 stay zero throughout, which packing must cope with as rows of no
        // length.
        if (y % 23 == 4) continue;  // a row of nothing
        // Row 10, for example, has content from column 20 up to, but not including, column 110.
        const int first = (y * 7) % 50, last = W - (y * 5) % 40;
        for (int x = first; x < last; ++x) {
            // Alpha is 0 along every ninth diagonal while the colour stays. Pixel 0 of row 0 is
            // one of these: it is outside the ink, yet the packed row must keep its colour for the
            // picture to read back whole.
            const U32 a = (x + y) % 9 == 0 ? 0u : rng() & 0xffu;
            whole[static_cast<std::size_t>(y) * W + x] = (a << 24) | (rng() & 0xffffffu);
        }
    }
    const paint::Source full{whole.data(), W, W, Hs, false};
    const std::vector<std::uint16_t> spans = paint::ink_spans(full);
    const paint::PackedRows packed = paint::pack_rows(full);
    // The picture takes 10800 pixels of 4 bytes, 43200 in all; packed it must stay under three
    // quarters of that, 32400.
    EXPECT_LT(packed.bytes(), whole.size() * 4 * 3 / 4);
    // Filled with 1 and not 0, so unpack_rows has to write the zeros of margins and empty rows
    // itself.
    std::vector<U32> back(whole.size(), 1);
    paint::unpack_rows(packed, W, Hs, back.data());
    EXPECT_EQ(back, whole);

    struct Case {
        int x, y, w, h;
        Uint8 mr, mg, mb, ma;
        bool flipx, flipy, swapped;
    };
    const Case cases[] = {
        {10, 20, W, Hs, 255, 255, 255, 255, false, false, false},
        {10, 20, W, Hs, 255, 255, 255, 255, false, false, true},
        {30, 5, W, Hs, 200, 100, 50, 153, false, false, false},
        {7, 3, 179, 61, 255, 255, 255, 255, false, false, false},
        {-9, 150, 301, 131, 90, 180, 255, 77, false, false, true},
        {200, -20, 61, 200, 255, 255, 255, 255, false, false, false},
        {-40, -17, W, Hs, 255, 255, 255, 255, true, false, false},
        {190, 200, W, Hs, 200, 100, 50, 200, true, true, true},
        {7, 3, 179, 61, 255, 255, 255, 255, false, true, false},
    };
    for (const Case& c : cases) {
        Bench a, b;
        // Both sources describe the same picture and share the spans. The packed one adds rowAt,
        // which tells where a row's pixels are, since they no longer lie at a fixed step.
        paint::Source one = full, other{packed.pixels.data(), W, W, Hs, c.swapped, spans.data(),
                                         packed.rowAt.data()};
        one.swapped = c.swapped;
        one.spans = spans.data();
        const paint::PixelRect r{c.x, c.y, c.w, c.h};
        const paint::PixelRect in = paint::clip(r, 256, 256);
        // Clipping changed nothing, so the target is wholly inside and blit can be used; cut or
        // mirrored targets need blit_mirrored, which is given the visible part.
        const bool inside = in.x == r.x && in.y == r.y && in.w == r.w && in.h == r.h;
        // Holds pointers, so the loop paints on a and b themselves and not on copies of them.
        for (auto [bench, src] : {std::pair{&a, &one}, std::pair{&b, &other}}) {
            if (inside && !c.flipx && !c.flipy)
                paint::blit(bench->pixels(), r, *src, c.mr, c.mg, c.mb, c.ma);
            else
                paint::blit_mirrored(bench->pixels(), r, in, *src, c.flipx, c.flipy, c.mr, c.mg, c.mb,
                                     c.ma, !c.flipx && !c.flipy);
        }
        EXPECT_EQ(a.ours, b.ours) << "at " << c.x << "," << c.y << " " << c.w << "x" << c.h << " flip "
                                  << c.flipx << c.flipy;
        // A fresh Bench has the same seed and so the same starting pixels. Without this check, two
        // draws that both did nothing would pass as equal.
        EXPECT_NE(a.ours, Bench().ours);  // it drew something
    }
}

// Held opaque fills, painted only where no later one covers them, leave what painting every
// one in turn leaves: overlapping, nested, touching, repeated and one-pixel rectangles.
TEST(SurfacePaint, HeldOpaqueFillsLeaveWhatPaintingInOrderLeaves) {
    std::mt19937 rng{11};
    for (int round = 0; round < 200; ++round) {
        std::vector<U32> inOrder(64 * 48, 0), held(64 * 48, 0);
        const paint::Pixels a{inOrder.data(), 64, 64, 48}, b{held.data(), 64, 64, 48};
        paint::OpaqueFills fills;
        const int n = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            const int x = static_cast<int>(rng() % 64), y = static_cast<int>(rng() % 48);
            // Clipped before use, so fill and add get rectangles within the buffer. The corner is
            // inside and both sides are at least 1, so the result is not empty.
            const paint::PixelRect r = paint::clip(
                {x, y, 1 + static_cast<int>(rng() % 64), 1 + static_cast<int>(rng() % 48)}, 64, 48);
            const auto c = static_cast<std::uint8_t>(rng());
            // The fill's number goes into the green channel, so even two fills with the same
            // random red differ and a wrong order cannot go unseen.
            paint::fill(a, r, c, static_cast<std::uint8_t>(i), 7, 255);
            // The same colour as one ARGB word: red 0x12 in fill 3 gives 0xff120307.
            fills.add(r, 0xff000000u | (U32{c} << 16) | (U32(i) << 8) | 7);
            // Adds the third fill twice in a row, which must leave the same picture as adding it
            // once.
            if (i == 2) fills.add(r, 0xff000000u | (U32{c} << 16) | (U32(i) << 8) | 7);
        }
        // Nothing reaches the held buffer before this call, which also empties the list, as the
        // size check below confirms.
        fills.flush(b);
        ASSERT_EQ(inOrder, held) << "round " << round;
        EXPECT_EQ(fills.size(), 0u);
    }
}

}  // namespace
}  // namespace fortivo
