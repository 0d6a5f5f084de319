/*
 * Lays out and draws a text plate in two forms: one fixed in its list, and a step whose band
 * follows the view at the display's bottom. create() installs the tap action and sets an alarm;
 * alarm() measures the plate from the public fields, and until then nothing is drawn and taps do
 * nothing. For a step, bandTop() moves with the scroll while text and icon keep their place in the
 * content, and contentAlpha() fades them in as the two meet.
 */
#include "ITEM_NEUTRO_SCRIPT.hpp"

#include <algorithm>

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kSopraTesto = 10, kSottoTesto = 100;
constexpr double kMarginePlacca = 50;
constexpr double kIconaSottoTesto = 40, kRaggioDisco = 26;
constexpr double kMargineTesto = 110, kInterlinea = 35;
constexpr double kSottoTestoDx = 10, kSottoTestoSu = 30, kScalaSottoTesto = 0.7;
constexpr Color kVerdeSottoTesto{0, 128, 0};
constexpr Color kLineaPlacca{211, 211, 211};
constexpr double kLineaPlaccaH = 3;
constexpr double kOmbra[] = {0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0.02};
constexpr double kAlfaToccata = 0.5;
constexpr double kDisplay = 1024;
}  // namespace

void ITEM_NEUTRO_SCRIPT::create() {
    ProgrammaCorrente = global(*this).GlobalProgrammaCorrente;
    content = true;
    onTap = [this](Engine& e) {
        if (!disposto_ || touch.sy >= kDisplay - AltraBarraH) return;
        ShellGlobals& g = global(e);
        alfa_ = kAlfaToccata;
        if (TransizioneDaEseguire) {
            g.GlobalNumeroEsercizio = 1;
            TransizioneDaEseguire(e, TargetRoom, ColoreTransi);
        } else {
            // The programme noted at creation is made current again before the routine runs, in
            // case another was chosen since.
            g.GlobalProgrammaCorrente = ProgrammaCorrente;
            if (ScriptDaEseguire) ScriptDaEseguire(e);
        }
    };
    setAlarm(0, 1);
}

Rect ITEM_NEUTRO_SCRIPT::rect() const {
    // Measured from the content's end, with the same bars taken off as in bandTop(), so tap area
    // and drawn band coincide when the view's lower edge is at that end.
    const double fondo = engine().current().height - global(*this).BarraSottoH - AltraBarraH;
    return {x, fondo - h_, x + w_, fondo};
}

void ITEM_NEUTRO_SCRIPT::alarm(int) {
    const ShellGlobals& g = global(*this);
    // The 100 covers 10 above the text and 90 below it for the icon. With a text 70 high the plate
    // is 170, the text's middle lies at y + 45 and the icon's at y + 120.
    h_ = AltezzaTesto + kSottoTesto;
    w_ = scalino() ? g.AreaSinistra : g.AreaSinistra - kMarginePlacca;
    testoX_ = x + g.AreaSinistra / 2;
    testoY_ = y + kSopraTesto + AltezzaTesto / 2;
    iconaY_ = testoY_ + AltezzaTesto / 2 + kIconaSottoTesto;
    disposto_ = true;
    if (!scalino()) onTap = nullptr;  // a plate takes no taps
}

double ITEM_NEUTRO_SCRIPT::bandTop() const {
    if (!scalino()) return y;
    const ShellGlobals& g = global(*this);
    return engine().view().y + kDisplay - h_ - g.BarraSottoH - AltraBarraH;
}

// A step's text and icon scroll with the list and reach its band at the screen's end. They show
// only once wholly on the band, never half under the bar below it, fading in over the last
// stretch to their place.
double ITEM_NEUTRO_SCRIPT::contentAlpha() const {
    if (!scalino()) return 1;
    const double margine = bandTop() + h_ - (iconaY_ + kRaggioDisco);
    // This is 24, the room left under the disc once the band's top is at y. A disc ending 12 above
    // the band's bottom gives 0.5, and one reaching past it gives 0.
    const double aPosto = kSottoTesto - kSopraTesto - kIconaSottoTesto - kRaggioDisco;
    return std::clamp(margine / aPosto, 0.0, 1.0);
}

void ITEM_NEUTRO_SCRIPT::draw(Canvas& c) {
    if (!disposto_) return;
    const ShellGlobals& g = global(*this);
    const double top = bandTop(), fondo = top + h_;
    c.rect(x, top, x + w_, fondo, ColoreBlend, alfa_);
    if (const double a = contentAlpha(); a > 0) {
        draw_disc(c, testoX_, iconaY_, kRaggioDisco, kWhite, a);
        draw_icon(c, SpriteIcona, testoX_, iconaY_, 1, ColoreBlend, a, -90);
        TextStyle st = EtichettaBianca;
        st.wrapWidth = w_ - kMargineTesto;
        st.lineSep = kInterlinea;
        st.alpha = a;
        if (TestoPrincipale != "none") c.text(testoX_, testoY_, TestoPrincipale, st);
    }

    if (!SottoTesto.empty() && SottoTesto != "none") {
        const TextStyle sub{.font = FontCorpo,
                            .color = kVerdeSottoTesto,
                            .halign = HAlign::Right,
                            .valign = VAlign::Middle,
                            .xscale = kScalaSottoTesto,
                            .yscale = kScalaSottoTesto};
        c.text(x + w_ - kSottoTestoDx, fondo - kSottoTestoSu, SottoTesto, sub);
    }
    if (!scalino()) {
        c.rect(x, y + h_, x + w_, y + h_ + kLineaPlaccaH, kLineaPlacca);
        return;
    }
    // The shadow is seven rows, each 1 high, from the band's bottom edge upwards, fading from 0.3
    // to 0.02. The loop count must match the length of kOmbra.
    for (int i = 0; i < 7; ++i) {
        const double ly = fondo - (i + 1);
        c.rect(0, ly, g.AreaSinistra, ly + 1, kBlack, kOmbra[i]);
    }
}

}  // namespace fortivo
