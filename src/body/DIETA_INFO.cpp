/*
 * Shows a long text on a sheet that scrolls under two fixed buttons. create gathers the captions,
 * the link and the text, measures the text and sizes the screen from it. draw then writes the
 * title and text in the scrolling part, while drawOverlay covers the strips at the top and foot
 * where scrolled text would show. S and B give the sheet's left edge and the top of the bottom
 * band to all three.
 */
#include "DIETA_INFO.hpp"

#include "home/MAIN_BENVENUTO.hpp"
#include "platform/ini_file.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr const char* kFile = "DIETE/INI_DIETA_ProgDietaNormale_INFO.ini";
constexpr Color kVerdeTitolo{127, 192, 76};
constexpr double kTitoloY = 110, kTestoY = 155, kInterlineaTitolo = 30, kInterlinea = 35;
// Above and below the text: its top, the title, the buttons' panel and the margins.
constexpr double kSopraSotto = 190 + 135 + 17 + 40;
constexpr double kBottoneH = 70;

// Used both to measure the text and to draw it. The wrap and line step must be the same in both,
// or the screen's height would no longer fit the text.
TextStyle corpo(double wrap) {
    TextStyle st;
    st.font = FontCorpo;
    st.wrapWidth = wrap;
    st.lineSep = kInterlinea;
    return st;
}

}  // namespace

TxtDietaInfo TXT_DIETA_INFO(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {.TxtInformazioni = testo(l, {"AVVERTENZE", "ADVERTENCIAS", "DISCLAIMER"}),
            .TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"})};
}

// Left edge of the sheet: the middle of the display less half the sheet. A width of 800 and a half
// of 300 give 100.
double DIETA_INFO::S() const {
    const ShellGlobals& g = global(*this);
    return g.Larghezza / 2 - g.GlobalMezzoOverlay;
}

// Foot of the usable display, just above the bottom band. The fixed parts are placed upwards from
// it.
double DIETA_INFO::B() const {
    const ShellGlobals& g = global(*this);
    return g.Altezza - g.BarraSottoH;
}

void DIETA_INFO::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    const TxtDietaInfo info = TXT_DIETA_INFO(e);
    // Both button captions come from the welcome screen's texts, so a change there shows here too.
    const TxtMainBenvenuto benvenuto = TXT_MAIN_BENVENUTO(e);
    TxtInformazioni = info.TxtInformazioni;
    TerminiCondizioni = benvenuto.TerminiCondizioni;
    TxtChiudi = benvenuto.TxtChiudi;
    LinkTermini = DATA_LINK_ESTERNI(e).LinkTermini;

    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Back, Chrome::Close});
    e.create<OVERLAY_NEW>(0, 0)->ColorOvelay = g.ColoreHeader;
    // Both buttons answer every release, the end of a drag included.
    const double bx = S() + 15, bw = g.GlobalOverlayW - 30;
    // The link is copied into the handler, which therefore doesn't need this object when it runs.
    b.button({bx, B() - 200, bx + bw, B() - 200 + kBottoneH}, kBluTermini, TerminiCondizioni,
             [link = LinkTermini](Engine& en) { URL_OPEN(en, link); })
        ->gated = false;
    // The way back is looked up when the button is released, not when the sheet is built.
    b.button({bx, B() - 125, bx + bw, B() - 125 + kBottoneH}, ColoreRosaChiudi, TxtChiudi,
             [](Engine& en) { en.gotoScreen(back_target(en)); })
        ->gated = false;

    Info = IniFile(content_file(e, kFile)).readString(lingua_tabella(g.GlobalLingua), "Info",
                                                      "NessunaDescrizione");
    // The wrap of GlobalOverlayW - 50 must match the one in draw.
    const double t = e.canvas().measureText(Info, corpo(g.GlobalOverlayW - 50)).h;
    // The bottom band is added: without it the end of the text stays under the buttons' panel.
    b.finish(kSopraSotto + t + g.BarraSottoH, Fit::Tall);
}

void DIETA_INFO::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    TextStyle titolo;
    titolo.font = FontTitolo;
    titolo.color = kVerdeTitolo;
    titolo.wrapWidth = g.GlobalOverlayW - 50;
    titolo.lineSep = kInterlineaTitolo;
    c.text(S() + 25, kTitoloY, TxtInformazioni, titolo);
    c.text(S() + 25, kTestoY, Info, corpo(g.GlobalOverlayW - 50));
}

void DIETA_INFO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double s = S(), w = g.GlobalOverlayW, b = B();
    // Hides the text scrolled under the sheet's top.
    c.rect(s, 40, s + w, 84, kWhite);
    // The buttons span b - 200 to b - 130 and b - 125 to b - 55, so this panel leaves 15 above the
    // first and 15 below the second.
    c.rect(s, b - 215, s + w, b - 40, kWhite);
}

}  // namespace fortivo
