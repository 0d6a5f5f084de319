/*
 * Draws the small shapes and pictures shared by the shell's widgets. The disc and the play badge
 * scale a picture to the wanted radius through draw_icon(), and fall back to plain canvas shapes
 * when that picture doesn't exist. draw_icon() relies on the picture's origin being its centre,
 * while draw_centred() works out the corner itself.
 */
#include "chrome_art.hpp"

#include <cmath>

#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr const char* kDisco = "DISCO";
constexpr const char* kBadgePlay = "BADGE_PLAY";
constexpr double kBadgeRadius = 26;
}  // namespace

void BARRA_SOTTO(Canvas& c, Engine& e) {
    const ShellGlobals& g = global(e);
    if (g.BarraSottoH <= 0) return;
    c.rect(0, g.Altezza - g.BarraSottoH, g.Larghezza, g.Altezza, kWhite);
}

std::string back_arrow_picture(Engine& e) {
    return e.services().device->system() == SystemProfile::Ios ? "FRECCIA_BACK_IOS" : "FRECCIA_BACK";
}

void draw_play_badge(Canvas& c, double cx, double cy, double alpha) {
    if (c.exists(kBadgePlay)) {
        const Size s = c.pictureSize(kBadgePlay);
        // A picture 104 wide gets 52 / 104 = 0.5; a width of zero keeps scale 1 and avoids the
        // division.
        const double scale = s.w > 0 ? 2 * kBadgeRadius / s.w : 1;
        draw_icon(c, kBadgePlay, cx, cy, scale, kWhite, alpha);
        return;
    }
    // Without the picture: a plain disc and a play sign of converging lines.
    const Color grey{192, 192, 192};
    c.circle(cx, cy, kBadgeRadius, kWhite, alpha);
    // Each line runs from the upright edge at cx - 7 to the middle height. At dy 0 it reaches the
    // tip at cx + 12; at dy 11 or -11 it ends at cx + 12 - 19 = cx - 7, closing the edge.
    for (double dy = -11; dy <= 11; dy += 1)
        c.line(cx - 7, cy + dy, cx + 12 - std::abs(dy) * 19 / 11, cy, grey, alpha, 1.5);
}

void draw_disc(Canvas& c, double cx, double cy, double radius, Color colour, double alpha) {
    if (radius <= 0) return;
    if (!c.exists(kDisco)) {
        c.circle(cx, cy, radius, colour, alpha);
        return;
    }
    const Size s = c.pictureSize(kDisco);
    draw_icon(c, kDisco, cx, cy, s.w > 0 ? 2 * radius / s.w : 1, colour, alpha);
}

void draw_centred(Canvas& c, const std::string& name, double cx, double cy, double scale,
                  Color tint, double alpha) {
    if (scale <= 0) return;
    const Size s = c.pictureSize(name);
    // A picture 40 wide at scale 2 around cx 100 starts at 60 and is 80 wide.
    c.pictureStretched(name, 0, cx - s.w * scale / 2, cy - s.h * scale / 2, s.w * scale,
                       s.h * scale, tint, alpha);
}

void draw_icon(Canvas& c, const std::string& name, double cx, double cy, double scale,
               Color tint, double alpha, double rotation) {
    if (scale <= 0) return;
    PictureStyle st;
    st.xscale = st.yscale = scale;
    st.rotation = rotation;
    st.tint = tint;
    st.alpha = alpha;
    c.picture(name, 0, cx, cy, st);
}

}  // namespace fortivo
