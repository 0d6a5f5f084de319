/*
 * Draws the weekday strip from back to front: the tinted band, its title, then seven circles with
 * their checks and letters. It keeps no state, and each part's height is worked out anew from the
 * view's scroll position.
 */
#include "programmes/striscia_frequenza.hpp"

#include <cmath>

#include "programmes/calendar_plan.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kTitoloY = 60, kCerchiY = 165, kLettereSopra = 50;
constexpr double kScalaCerchio = 0.8;
constexpr double kMezzaTinta = 0.5;
constexpr Color kGrigioScuro{64, 64, 64};
constexpr Color kVerdeCheck{146, 217, 97};
constexpr const char* kCerchio = "CERCHIO_FREQUENZA";
constexpr const char* kCheck = "CHECK_FREQUENZA";

// Half the colour over the white screen, drawn opaque: the same look without blending.
Color mezza_tinta(Color c) {
    auto mix = [](std::uint8_t v) {
        // Averages the channel with white: 0 gives 127.5, rounded to 128, and 255 stays 255.
        return static_cast<std::uint8_t>(std::lround(v * kMezzaTinta + 255 * (1 - kMezzaTinta)));
    };
    return Color{mix(c.r), mix(c.g), mix(c.b)};
}
}  // namespace

void DRAW_STRISCIA_FREQUENZA(Canvas& c, Engine& e, const StrisciaFrequenza& s) {
    const double w = global(e).AreaSinistra, vy = e.view().y;
    // Adding a share of the scroll to a fixed position makes the part lag behind the page; the
    // larger the divisor, the closer it keeps to the page's speed.
    const double banda = s.top + vy / kParallaxBanda;
    c.rect(0, banda, w, banda + kStripH, mezza_tinta(s.colore));
    TextStyle st;
    st.color = kGrigioScuro;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(w / 2, banda + kTitoloY, s.titolo, st);

    const double cerchi = s.top + kCerchiY + vy / kParallaxCerchi;
    // The letters sit 50 above the circles' centres only at scroll 0, as the two have their own
    // divisors.
    const double lettere = s.top + kCerchiY - kLettereSopra + vy / kParallaxLettere;
    st.color = kWhite;
    for (std::size_t k = 0; k < 7; ++k) {
        const double cx = strip_circle_x(w, static_cast<int>(k));
        draw_centred(c, kCerchio, cx, cerchi, kScalaCerchio, kWhite);
        // A day not recommended has a white check, which does not show on its circle.
        if (s.consigliati[k]) draw_centred(c, kCheck, cx, cerchi, kScalaCerchio, kVerdeCheck);
        c.text(cx, lettere, s.lettere[k], st);
    }
}

}  // namespace fortivo
