#include "DIETA_INFO.hpp"

#include "home/MAIN_BENVENUTO.hpp"
#include "platform/ini_file.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/widgets/CHIUDI.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr const char* kFile = "DIETE/INI_DIETA_ProgDietaNormale_INFO.ini";
constexpr Color kVerdeTitolo{127, 192, 76};
constexpr double kTitoloY = 110, kTestoY = 155, kInterlineaTitolo = 30, kInterlinea = 35;
// Above and below the text: its top, the title, the buttons' panel and the margins.
constexpr double kSopraSotto = 190 + 135 + 17 + 40;
constexpr double kBottoneH = 70;

TextStyle corpo(double wrap) {
    TextStyle st;
    st.font = FontCorpo;
    st.wrapWidth = wrap;
    st.lineSep = kInterlinea;
    return st;
}

TextStyle didascalia() {
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    return st;
}

bool dentro(const Touch& t, double x, double y, double w, double h) {
    return strictly_inside(t.sx, x, x + w) && strictly_inside(t.sy, y, y + h);
}
}  // namespace

TxtDietaInfo TXT_DIETA_INFO(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it") return {"AVVERTENZE", "CHIUDI"};
    if (lang == "es") return {"ADVERTENCIAS", "CIERRA"};
    return {"DISCLAIMER", "CLOSE"};
}

double DIETA_INFO::S() const {
    const ShellGlobals& g = global(*this);
    return g.Larghezza / 2 - g.GlobalMezzoOverlay;
}

double DIETA_INFO::B() const {
    const ShellGlobals& g = global(*this);
    return g.Altezza - g.BarraSottoH;
}

void DIETA_INFO::create() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    const TxtDietaInfo info = TXT_DIETA_INFO(e);
    const TxtMainBenvenuto benvenuto = TXT_MAIN_BENVENUTO(e);
    TxtInformazioni = info.TxtInformazioni;
    TerminiCondizioni = benvenuto.TerminiCondizioni;
    TxtChiudi = benvenuto.TxtChiudi;
    LinkTermini = DATA_LINK_ESTERNI(e).LinkTermini;

    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<BACK>(0, 0);
    e.create<CHIUDI>(0, 0);
    e.create<OVERLAY_NEW>(0, 0)->ColorOvelay = g.ColoreHeader;

    Info = IniFile(content_file(e, kFile)).readString(lingua_tabella(g.GlobalLingua), "Info",
                                                      "NessunaDescrizione");
    const double t = e.canvas().measureText(Info, corpo(g.GlobalOverlayW - 50)).h;
    const double h = kSopraSotto + t;
    if (h > g.Altezza) {
        const int n = e.currentScreen();
        if (e.screenSize(n).h != h) {
            e.setScreenSize(n, e.screenSize(n).w, h);
            e.rebuildScreen();
        }
        e.create<SCROLL_MAIN>(0, 0);
    }
}

void DIETA_INFO::release(const Touch& t) {
    const ShellGlobals& g = global(*this);
    const double bx = S() + 15, w = g.GlobalOverlayW - 30;
    if (dentro(t, bx, B() - 125, w, kBottoneH)) engine().gotoScreen(back_target(engine()));
    else if (dentro(t, bx, B() - 200, w, kBottoneH)) URL_OPEN(engine(), LinkTermini);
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
    c.rect(s, b - 215, s + w, b - 40, kWhite);
    c.rect(s + 15, b - 200, s + w - 15, b - 200 + kBottoneH, kBluTermini);
    c.text(s + w / 2, b - 200 + kBottoneH / 2, TerminiCondizioni, didascalia());
    c.rect(s + 15, b - 125, s + w - 15, b - 125 + kBottoneH, ColoreRosaChiudi);
    c.text(s + w / 2, b - 125 + kBottoneH / 2, TxtChiudi, didascalia());
}

}  // namespace fortivo
