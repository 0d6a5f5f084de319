/*
 * Shows one page of the privacy policy, with a bar of three buttons for the first page, the second
 * page and closing. Creation loads the text for the current language, measures it and, if it is
 * too long, enlarges the screen and rebuilds it so that it can scroll. The text is drawn with the
 * screen's content, while the title and button bands go on the overlay above it. The derived page
 * supplies its letter through pagina(), which picks both the file and the highlighted button.
 */
#include "consent/PRIVACY.hpp"

#include <fstream>

#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
constexpr double kWrap = 430, kInterlinea = 27, kSpazioFisso = 371, kTestoY = 140;
constexpr double kBandaSopraH = 40, kBarraH = 100, kPulsanteSopra = 80, kPulsanteH = 60;
constexpr double kEtichettaSopra = 50, kTitoloY = 99, kTitoloInterlinea = 40, kAlfaBande = 0.8;
constexpr Color kVerde{146, 217, 97}, kRosa{221, 86, 130}, Giallo{254, 205, 64};

const TextStyle kCorpo{.font = FontCorpo, .wrapWidth = kWrap, .lineSep = kInterlinea};

// The first line of a page file; a missing file gives an empty page.
std::string prima_riga(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string riga;
    std::getline(in, riga);
    // getline removes only the '\n', so a file with "\r\n" line ends would leave a stray '\r' in
    // the text.
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    return riga;
}
}  // namespace

TxtPrivacy TXT_PRIVACY(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Norme Sulla Privacy:", "Normas sobre la Política de privacidad:", "Privacy Policy:"}),
            testo(l, {"PAGINA 1", "PÁGINA 1", "PAGINA 1"}), testo(l, {"PAGINA 2", "PÁGINA 2", "PAGINA 2"}),
            testo(l, {"CHIUDI", "CIERRA", "CLOSE"})};
}

void PaginaPrivacy::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    txt_ = TXT_PRIVACY(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    // The pages gate their buttons themselves: any release on the bar acts.
    const Barra b = barra();
    const std::function<void(Engine&)> azioni[3] = {
        [](Engine& en) { en.gotoScreen(Screen::PRIVACY); },
        [](Engine& en) { en.gotoScreen(Screen::PRIVACY_B); },
        [](Engine& en) { en.gotoScreen(back_target(en)); }};
    for (int i = 0; i < 3; ++i) {
        auto* tasto = e.create<TapArea>(0, 0);
        // Taken from barra(), as the drawn buttons are, so the tap areas and the pictures
        // coincide.
        tasto->area = {b.x[i], b.top, b.x[i] + b.w, b.top + b.h};
        tasto->gated = false;
        tasto->onTap = azioni[i];
    }
    const std::string file = std::string("TXT_PRIVACY_") + pagina() + "_" + lingua_tabella(g.GlobalLingua) + ".txt";
    TxtPrivacy_ = prima_riga(content_file(e, file));
    // Measured with the style that draw() uses; a different wrap or line spacing would give the
    // wrong screen height.
    const double h = e.canvas().measureText(TxtPrivacy_, kCorpo).h;
    if (h + kSpazioFisso <= g.Altezza) return;
    const int n = e.currentScreen();
    // Rebuilding runs create() again, so it happens only while the size differs. With Altezza 800
    // and a text 1000 high, the first run sets 1371 and rebuilds; the second finds 1371 and goes
    // on to create the scroller.
    if (e.screenSize(n).h != h + kSpazioFisso) {
        e.setScreenSize(n, e.screenSize(n).w, h + kSpazioFisso);
        e.rebuildScreen();
        return;
    }
    e.create<SCROLL_MAIN>(0, 0);
}

PaginaPrivacy::Barra PaginaPrivacy::barra() const {
    const ShellGlobals& g = global(*this);
    // Three buttons with 20 at the sides and 10 between them: for Larghezza 480 each is 140 wide,
    // at x 20, 170 and 320.
    const double w = (g.Larghezza - 60) / 3;
    return {{20, 30 + w, 40 + 2 * w}, w, g.Altezza - kPulsanteSopra - g.BarraSottoH, kPulsanteH};
}

void PaginaPrivacy::draw(Canvas& c) {
    // For Larghezza 480 the text starts at x 25 and wraps at 455, leaving equal margins.
    c.text((global(*this).Larghezza - 450) / 2 + 10, kTestoY, TxtPrivacy_, kCorpo);
}

void PaginaPrivacy::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double L = g.Larghezza, B = g.BarraSottoH;
    // The page text shows only between the two bands: above the title band and under the bar
    // the screen's own ground covers it, and the bands are drawn in the colour black at 0.8
    // gives over that ground, opaque, so no line of the text shows through them.
    const Color fondo = engine().current().background;
    const Color banda = tinta_su(kBlack, kAlfaBande, fondo);
    c.rect(0, 0, L, BarraSuH, fondo);
    c.rect(0, g.Altezza - B, L, g.Altezza, fondo);
    c.rect(0, BarraSuH, L, BarraSuH + kBandaSopraH, banda);
    c.text(L / 2, kTitoloY, txt_.TxtTitolo,
           TextStyle{.font = FontCorpo, .color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle,
                     .wrapWidth = L, .lineSep = kTitoloInterlinea});
    c.rect(0, g.Altezza - kBarraH - B, L, g.Altezza - B, banda);
    const Barra b = barra();
    // The button of the page being shown is green and the other page's is yellow; any letter but
    // 'A' counts as the second page.
    const bool prima = pagina() == 'A';
    const Color colori[3] = {prima ? kVerde : Giallo, prima ? Giallo : kVerde, kRosa};
    const std::string* etichette[3] = {&txt_.Pagina1, &txt_.Pagina2, &txt_.TxtChiudi};
    for (int i = 0; i < 3; ++i) {
        c.rect(b.x[i], b.top, b.x[i] + b.w, b.top + b.h, colori[i]);
        // The label's y is the button's middle: the button spans 80 to 20 above the bottom band,
        // and the label sits at 50.
        c.text(b.x[i] + b.w / 2, g.Altezza - kEtichettaSopra - B, *etichette[i], EtichettaBianca);
    }
}

}  // namespace fortivo
