#pragma once
#include <string>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "shell/widgets/rect.hpp"

namespace fortivo {

// The top bar's height; the header band and the side menu start under it.
inline constexpr double BarraSuH = 79;

// Fonts of the chrome: the bold title and label font, the body font.
inline constexpr const char* FontTitolo = "OpenSans14bold";
inline constexpr const char* FontCorpo = "OpenSans18";

// The recurring looks of texts; any other look is a designated initialiser where it is drawn:
//   c.text(x, y, t, TextStyle{.font = FontCorpo, .valign = VAlign::Middle, .wrapWidth = w});
// A white bold caption centred on a point: buttons, bands, veils.
inline const TextStyle EtichettaBianca{
    .font = FontTitolo, .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};
// A white bold title, left-aligned and centred vertically on its line: headers and bands.
inline const TextStyle TitoloBianco{.font = FontTitolo, .color = kWhite, .valign = VAlign::Middle};
// A look at another scale, the same in both directions.
inline TextStyle scaled(TextStyle st, double scale) {
    st.xscale = st.yscale = scale;
    return st;
}

// `colore` at `alpha` over `fondo`, as one opaque colour: a band that looks the same and hides
// what lies under it.
inline constexpr Color tinta_su(Color colore, double alpha, Color fondo) {
    const auto mix = [alpha](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a * alpha + b * (1 - alpha) + 0.5);
    };
    return {mix(colore.r, fondo.r), mix(colore.g, fondo.g), mix(colore.b, fondo.b)};
}

inline constexpr Color ColoreRosaChiudi{221, 86, 130};
inline constexpr Color ColoreVerdeMenu{88, 193, 182};
inline constexpr Color ColoreVerdeLoader{146, 217, 97};

// The white bottom band kept free at the bottom of every screen (overlay layer).
void BARRA_SOTTO(Canvas& c, Engine& e);
// The back arrow's picture: the iOS-style one on iOS, the standard one elsewhere.
std::string back_arrow_picture(Engine& e);
// The play badge: a white disc with a grey play sign, centred at (cx, cy).
void draw_play_badge(Canvas& c, double cx, double cy, double alpha);

// A filled disc of the given radius, drawn from the smooth disc picture.
void draw_disc(Canvas& c, double cx, double cy, double radius, Color colour, double alpha = 1);
// A picture centred on (cx, cy) whatever its catalogue origin.
void draw_centred(Canvas& c, const std::string& name, double cx, double cy, double scale,
                  Color tint, double alpha = 1);
// One of the chrome's own pictures, whose origin is their centre, scaled and turned
// counter-clockwise by `rotation` degrees.
void draw_icon(Canvas& c, const std::string& name, double cx, double cy, double scale,
               Color tint, double alpha = 1, double rotation = 0);

}  // namespace fortivo
