#include "BARRA_SU.hpp"

#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kLogoX = 33, kTitoloX = 77, kMezzaBarra = 35.5;
constexpr double kScalaLogo = 0.5;
}  // namespace

void BARRA_SU::create() { depth = kDepth; }

void BARRA_SU::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const InterfacciaApp look = INTERFACCIA_APP(engine());
    c.rect(0, 0, g.Larghezza, BarraSuH, g.ColoreHeader);
    draw_icon(c, look.LogoSopra, kLogoX, kMezzaBarra, kScalaLogo, look.ColoreLogo);
    const TextStyle st{.font = look.Font, .color = look.ColoreTitoloApp, .valign = VAlign::Middle};
    c.text(kTitoloX, kMezzaBarra, look.app.TitoloAPP, st);
}

}  // namespace fortivo
