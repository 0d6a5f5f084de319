#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_window.hpp"

namespace fortivo {
namespace {

constexpr int W = 5, H = 400, Pitch = 7;  // pitches wider than the rows: the slack is never read

struct Band {
    int y, h;
    bool operator==(const Band&) const = default;
};

// The shown frame `to` differs from the new frame `from` in the rows given; what is copied
// and which bands are shown.
TEST(WindowShow, OnlyTheRowsThatChangedAreCopiedAndShown) {
    struct Case {
        const char* what;
        std::vector<int> changed;
        bool whole;
        std::vector<Band> bands;
    };
    std::vector<int> dense, sparse;
    for (int y = 0; y < 80; y += 2) dense.push_back(y);
    for (int y = 0; y < H; y += 10) sparse.push_back(y);
    const std::vector<Case> cases = {
        {"an idle frame shows nothing", {}, false, {}},
        {"an idle frame shown whole", {}, true, {{0, H}}},
        {"one row", {17}, false, {{17, 1}}},
        {"the first and the last row", {0, H - 1}, false, {{0, 1}, {H - 1, 1}}},
        {"seven rows apart share a band", {10, 18}, false, {{10, 9}}},
        {"eight rows apart do not", {10, 19}, false, {{10, 1}, {19, 1}}},
        {"a run of rows", {30, 31, 32, 33}, false, {{30, 4}}},
        {"rows far apart, a band each", {0, 20, 40, 60, 79}, false,
         {{0, 1}, {20, 1}, {40, 1}, {60, 1}, {79, 1}}},
        {"every other row, one band", dense, false, {{0, 79}}},
        {"forty bands become one", sparse, false, {{0, 391}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> from(Pitch * H), to(Pitch * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < Pitch; ++x) from[y * Pitch + x] = to[y * Pitch + x] = 0xff000000u + y * 16 + x;
        for (int y = 0; y < H; ++y) from[y * Pitch + W] = 0xdeadbeefu;  // slack past the row
        for (int y : c.changed) from[y * Pitch + (y % W)] ^= 0x00ffffffu;
        std::vector<SDL_Rect> rects;
        copy_changed_rows(from.data(), Pitch * 4, to.data(), Pitch * 4, W, H, c.whole, rects);
        std::vector<Band> bands;
        for (const SDL_Rect& r : rects) {
            EXPECT_EQ(r.x, 0);
            EXPECT_EQ(r.w, W);
            bands.push_back({r.y, r.h});
        }
        EXPECT_EQ(bands, c.bands);
        // The shown frame now equals the new one, row for row, and its slack is left alone.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) ASSERT_EQ(to[y * Pitch + x], from[y * Pitch + x]) << y << "," << x;
            EXPECT_NE(to[y * Pitch + W], 0xdeadbeefu);
        }
    }
}

// Bands cover every changed row however many there are, so nothing new is left unshown.
TEST(WindowShow, BandsCoverEveryChangedRow) {
    for (int step = 1; step < 20; ++step) {
        std::vector<std::uint32_t> from(W * H, 1), to(W * H, 1);
        std::vector<bool> changed(H, false);
        for (int y = step / 2; y < H; y += step) {
            from[y * W] = 2;
            changed[y] = true;
        }
        std::vector<SDL_Rect> rects;
        copy_changed_rows(from.data(), W * 4, to.data(), W * 4, W, H, false, rects);
        for (int y = 0; y < H; ++y) {
            if (!changed[y]) continue;
            bool covered = false;
            for (const SDL_Rect& r : rects) covered = covered || (y >= r.y && y < r.y + r.h);
            EXPECT_TRUE(covered) << "step " << step << " row " << y;
        }
        EXPECT_LE(rects.size(), 32u);
    }
}

}  // namespace
}  // namespace fortivo
