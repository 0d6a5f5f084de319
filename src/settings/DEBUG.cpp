/*
 * Draws two lines of text at fixed places, the language in green and the current programme in the
 * default colour, reading both globals anew at each draw.
 */
#include "DEBUG.hpp"

#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr Color kVerde{0, 128, 0};
constexpr double kLinguaX = 20, kLinguaY = 740, kProgrammaX = 100, kProgrammaY = 130;
}  // namespace

void DEBUG::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.text(kLinguaX, kLinguaY, "ROOM: " + g.GlobalLingua,
           TextStyle{.font = FontCorpo, .color = kVerde});
    c.text(kProgrammaX, kProgrammaY, "GlPrCo: " + g.GlobalProgrammaCorrente,
           TextStyle{.font = FontCorpo});
}

}  // namespace fortivo
