/*
 * Shows a tip box that answers one tap. The tap stores a cleared Benvenuto in the main ini file,
 * reads it back into the globals and sets alarm 0; the alarm then makes sure a SCROLL_MAIN exists,
 * clears Disattivato and destroys the box.
 */
#include "TIPPO.hpp"

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kScatola = 100;  // the box picture is one unit, scaled by 100
constexpr double kAlfaScatola = 0.7;
constexpr double kTestoXY = 20, kTestoW = 200, kInterlinea = 35;
constexpr double kBarraX = 10, kBarraY = 30, kBarraW = 80, kBarraH = 60;
constexpr double kOkX = 50, kOkY = 40;
constexpr int kAttesa = 4;
constexpr const char* kInfoBase = "InfoBase";
}  // namespace

void TIPPO::create() {
    x = 0;
    y = 0;
    // No gate: the box answers even under a dialog.
    area = {0, 0, kScatola, kScatola};
    gated = false;
    onTap = [this](Engine& e) {
        // The box stays for four more frames after the tap, so this flag keeps a second tap from
        // writing again and restarting the alarm.
        if (toccato_) return;
        toccato_ = true;
        ShellGlobals& g = global(e);
        {
            // The inner block closes the writer before the same file is opened for reading, so the
            // global takes the value that was stored.
            IniFile ini(data_file(e, g.IniPrincipale));
            ini.writeReal(kInfoBase, "Benvenuto", 0);
            ini.close();
        }
        IniFile ini(data_file(e, g.IniPrincipale));
        g.Benvenuto = static_cast<int>(ini.readReal(kInfoBase, "Benvenuto", 0));
        setAlarm(0, kAttesa);
    };
}

void TIPPO::alarm(int) {
    Engine& e = engine();
    // Creates the scroller only if the screen has none, so a screen that already scrolls does not
    // get a second one.
    if (!e.exists<SCROLL_MAIN>()) e.create<SCROLL_MAIN>(0, 0);
    global(e).Disattivato = 0;
    destroy();
}

void TIPPO::drawOverlay(Canvas& c) {
    PictureStyle box;
    box.xscale = box.yscale = kScatola;
    box.tint = kBlack;
    box.alpha = kAlfaScatola;
    c.picture("PIXEL", 0, 0, 0, box);
    const TextStyle st{
        .font = "FontLista", .color = kWhite, .wrapWidth = kTestoW, .lineSep = kInterlinea};
    // "none" marks a tip without text; the box and the OK bar are still drawn.
    if (TestoTip != "none") c.text(kTestoXY, kTestoXY, TestoTip, st);
    c.rect(kBarraX, kBarraY, kBarraX + kBarraW, kBarraY + kBarraH, ColoreRosaChiudi);
    const TextStyle ok{.font = FontTitolo, .color = kWhite, .halign = HAlign::Center};
    c.text(kOkX, kOkY, "OK", ok);
}

}  // namespace fortivo
