/*
 * Lets stored counters be changed by tapping bars: create lays the tap areas, step reads values
 * back from the main settings file, and drawOverlay paints bars at the same places. Some values
 * live both in a global and in the file, and a tap updates the two together. The programme counter
 * has no global and goes through the file alone.
 */
#include "DEBUG_RESETTA.hpp"

#include <functional>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr Color kVerde{76, 175, 80}, kBlu{33, 150, 243}, kRosa = ColoreRosaChiudi;
constexpr Color kColori[] = {kVerde, kBlu, kRosa, kVerde, kBlu};
constexpr double kTestoDx = 40, kTestoDy = 20;
constexpr const char* kInfoBase = "InfoBase";
constexpr const char* kContatori = "InfoContatori";
}  // namespace

std::string QUALE_CONTATORE() { return "ContatoreP5"; }

void DEBUG_RESETTA::create() {
    contatore = QUALE_CONTATORE();
    ListBuilder(*this).chrome({Chrome::View});
    const double W = global(*this).Larghezza;
    const auto barra = [&](int i, double x1, double x2, std::function<void()> azione) {
        auto* a = engine().create<TapArea>(0, 0);
        a->area = {x1, kBarreY[i], x2, kBarreY[i] + kBarraH};
        // No gate holds these areas, so quick repeated taps all count.
        a->gated = false;
        a->primaryOnly = true;
        a->onTap = [azione = std::move(azione)](Engine&) { azione(); };
    };
    // Each value's bar: its left half lowers it, its right half raises it.
    for (int passo : {-1, 1}) {
        // The halves meet at the middle of the screen: with W = 480 the left one runs from 20 to
        // 240 and the right one from 240 to 460.
        const double x1 = passo < 0 ? kBarraX : W / 2, x2 = passo < 0 ? W / 2 : W - kBarraX;
        barra(0, x1, x2, [this, passo] {
            ShellGlobals& g = global(*this);
            // A flag, so it is set rather than stepped: the right half always gives 1 and the left
            // half 0.
            g.ChiediVoto = passo > 0 ? 1 : 0;
            scrivi(kInfoBase, "ChiediVoto", g.ChiediVoto);
        });
        barra(1, x1, x2, [this, passo] {
            ShellGlobals& g = global(*this);
            // Steps from the global's value, while the counter and the points below step from what
            // the file holds.
            g.NumeroAllenamenti += passo;
            scrivi(kInfoBase, "NumeroAllenamenti", g.NumeroAllenamenti);
        });
        barra(2, x1, x2, [this, passo] { scrivi(kContatori, contatore, letto(kContatori, contatore) + passo); });
        barra(3, x1, x2, [this, passo] {
            ShellGlobals& g = global(*this);
            g.RaccoltaPunti = letto(kInfoBase, "RaccoltaPunti") + passo;
            scrivi(kInfoBase, "RaccoltaPunti", g.RaccoltaPunti);
        });
    }
    barra(4, kBarraX, W - kBarraX, [this] { engine().gotoScreen(Screen::MAIN_HOME); });
}

int DEBUG_RESETTA::letto(const char* section, const std::string& key) {
    IniFile ini(data_file(engine(), global(*this).IniPrincipale));
    // A missing key reads as 0, so the first raise writes 1.
    return static_cast<int>(ini.readReal(section, key, 0));
}

void DEBUG_RESETTA::scrivi(const char* section, const std::string& key, int value) {
    IniFile ini(data_file(engine(), global(*this).IniPrincipale));
    ini.writeReal(section, key, value);
    // Each call opens and closes its own IniFile; letto opens the file anew and so finds the value
    // just written.
    ini.close();
}

// The file's values are read at every frame, as the editor keeps none of its own.
void DEBUG_RESETTA::step() {
    // Refreshes the global as well as the display, so a change made to the file elsewhere shows at
    // the next step. ChiediVoto and NumeroAllenamenti are not reread; their bars show the globals.
    global(*this).RaccoltaPunti = letto(kInfoBase, "RaccoltaPunti");
    contatoreLetto_ = letto(kContatori, contatore);
}

void DEBUG_RESETTA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double W = g.Larghezza;
    // The order must match kBarreY, kColori and the indexes given to barra in create, or a label
    // would stand on another value's bar.
    const std::string testi[] = {
        "Chiedi Voto: " + std::to_string(g.ChiediVoto),
        "Num Allenam: " + std::to_string(g.NumeroAllenamenti),
        contatore + ": " + std::to_string(contatoreLetto_),
        "RaccoltaPunti: " + std::to_string(g.RaccoltaPunti),
        "ESCI",
    };
    const TextStyle st{.font = FontCorpo, .color = kWhite};
    for (int i = 0; i < 5; ++i) {
        c.rect(kBarraX, kBarreY[i], W - kBarraX, kBarreY[i] + kBarraH, kColori[i]);
        c.text(kTestoDx, kBarreY[i] + kTestoDy, testi[i], st);
    }
}

}  // namespace fortivo
