#include "DEBUG_RESETTA.hpp"

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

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
}

int DEBUG_RESETTA::letto(const char* section, const std::string& key) {
    IniFile ini(data_file(engine(), global(*this).IniPrincipale));
    return static_cast<int>(ini.readReal(section, key, 0));
}

void DEBUG_RESETTA::scrivi(const char* section, const std::string& key, int value) {
    IniFile ini(data_file(engine(), global(*this).IniPrincipale));
    ini.writeReal(section, key, value);
    ini.close();
}

void DEBUG_RESETTA::release(const Touch& t) {
    if (t.secondary) return;
    ShellGlobals& g = global(*this);
    const double W = g.Larghezza;
    const bool L = strictly_inside(t.sx, kBarraX, W / 2);
    const bool R = strictly_inside(t.sx, W / 2, W - kBarraX);
    const auto barra = [&](int i) { return strictly_inside(t.sy, kBarreY[i], kBarreY[i] + kBarraH); };
    if (barra(4)) {
        if (strictly_inside(t.sx, kBarraX, W - kBarraX)) engine().gotoScreen(Screen::MAIN_HOME);
        return;
    }
    if (!L && !R) return;
    const int passo = R ? 1 : -1;
    if (barra(0)) {
        g.ChiediVoto = R ? 1 : 0;
        scrivi(kInfoBase, "ChiediVoto", g.ChiediVoto);
    } else if (barra(1)) {
        g.NumeroAllenamenti += passo;
        scrivi(kInfoBase, "NumeroAllenamenti", g.NumeroAllenamenti);
    } else if (barra(2)) {
        scrivi(kContatori, contatore, letto(kContatori, contatore) + passo);
    } else if (barra(3)) {
        g.RaccoltaPunti = letto(kInfoBase, "RaccoltaPunti") + passo;
        scrivi(kInfoBase, "RaccoltaPunti", g.RaccoltaPunti);
    }
}

// The file's values are read at every frame, as the editor keeps none of its own.
void DEBUG_RESETTA::step() {
    global(*this).RaccoltaPunti = letto(kInfoBase, "RaccoltaPunti");
    contatoreLetto_ = letto(kContatori, contatore);
}

void DEBUG_RESETTA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double W = g.Larghezza;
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
