/*
 * Slides in the day screen's start bar and turns one press on it into a screen change. create()
 * installs the press action, which calls the subclass's avvia() first and then the transition;
 * step() advances the slide that drawOverlay() reads. The rest-day bar reuses all this and only
 * adds its record and its text. Two free functions start the workout without a bar.
 */
#include "player/BARRA_START.hpp"

#include "platform/ini_file.hpp"
#include "programmes/TXT_RIPOSO.hpp"
#include "programmes/programmes.hpp"
#include "shell/globals.hpp"
#include "shell/screen_ids.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr Color kVerdeStart{146, 217, 97};
constexpr Color kTeal{0, 150, 136}, kVerde{76, 175, 80};
constexpr double kAlfaTeal = 0.7, kAlfaHover = 0.4;
constexpr double kBanda1 = 60, kBlocco1 = 150, kTesto1Dx = 60;
constexpr double kBanda2 = 90, kInset2 = 15, kTasto2 = 60, kTasto2Su = 75;
constexpr double kIconaDx = 60;
constexpr const char* kIcona = "ICONA_START";
// The older hit test.
constexpr double kVecchiaSopra = 70, kVecchiaSotto = 10, kVecchiaBordo = 10;

void testo_start(Canvas& c, double x, double y, const std::string& t, HAlign h) {
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.halign = h;
    st.valign = VAlign::Middle;
    c.text(x, y, t, st);
}
}  // namespace

// anima_ is the distance still to slide. The three bars arrive in ten steps each: 100 by 10, 200
// by 20, and 140 by 15, where the last step covers the remaining 5.
StartBar::StartBar(double altezza, double passo)
    : AltezzaPulsante(altezza), passo_(passo), anima_(altezza) {}

void StartBar::create() {
    TargetRoom = number_of(Screen::PREPARATI);
    ScriptTransizione = RIPPLE_TOUCH_START;
    // Target, colour and transition are read at the press, so values set after create() count. A
    // null transition leaves the screen as it is.
    onPress = [this](Engine& e) {
        // One transition per bar: a second press before the screen changes does nothing more.
        if (partito_) return;
        partito_ = true;
        // Runs before the transition, so a subclass's record is made while the day screen's state
        // still stands.
        avvia();
        Hover = 1;
        global(*this).GlobalNumeroEsercizio = 1;
        if (ScriptTransizione) ScriptTransizione(e, TargetRoom, ColoreTransi);
    };
}

void StartBar::step() {
    if (anima_ > 0) anima_ = std::max(0.0, anima_ - passo_);
    // The hover shows while the finger that started the bar stays down.
    if (!engine().fingerDown()) Hover = 0;
}

// Does not follow anima_, so a press counts while the bar is still sliding in. With a view height
// of 800, a bottom band of 60 and a bar of 100, the strip runs from 640 to 740.
Rect StartBar::rect() const {
    const ShellGlobals& g = global(*this);
    const double fondo = engine().view().h - g.BarraSottoH;
    return {0, fondo - AltezzaPulsante, g.AreaSinistra, fondo};
}

void StartBar::avvia() {}

// Looks 1 and 2 slide in from the right with heights of their own, 60 and 90; any other value
// rises from below at AltezzaPulsante.
void StartBar::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double w = g.AreaSinistra, fondo = g.Altezza - g.BarraSottoH;
    const int look = g.GlobalQualeBarraStart;
    if (soloAspetto3() && look != 3) return;
    if (look == 1) {
        const double sx = anima_, top = fondo - kBanda1;
        c.rect(sx, top, sx + w, fondo, kWhite);
        c.rect(sx, top, sx + w, fondo, kTeal, kAlfaTeal);
        c.rect(sx + w - kBlocco1, top, sx + w, fondo, kTeal);
        draw_centred(c, kIcona, sx + w - kBlocco1 / 2, top + kBanda1 / 2, 1, kWhite);
        // The label ends 60 left of the icon block: at a width of 480 the block starts at 330 and
        // the text ends at 270.
        testo_start(c, sx + w - kBlocco1 - kTesto1Dx, top + kBanda1 / 2, testo(), HAlign::Right);
        if (Hover == 1) c.rect(sx, top, sx + w, fondo, kWhite, kAlfaHover);
    } else if (look == 2) {
        const double sx = anima_, top = fondo - kBanda2;
        c.rect(sx, top, sx + w, fondo, kWhite);
        c.rect(sx, top, sx + w, top + 1, kBlack);
        // Starting 75 above the band and 60 high, the button keeps 15 free on all four sides.
        const double tasto = fondo - kTasto2Su;
        c.rect(sx + kInset2, tasto, sx + w - kInset2, tasto + kTasto2, kVerde);
        draw_centred(c, kIcona, sx + w - kIconaDx, tasto + kTasto2 / 2, 1, kWhite);
        testo_start(c, sx + w / 2, tasto + kTasto2 / 2, testo(), HAlign::Center);
    } else {
        // At the start top equals fondo, so the bar begins wholly below its place and climbs as
        // anima_ falls to 0.
        const double top = fondo - AltezzaPulsante + anima_;
        c.rect(0, top, w, top + AltezzaPulsante, kVerde);
        draw_centred(c, kIcona, w - kIconaDx, top + AltezzaPulsante / 2, 1, kWhite);
        testo_start(c, w / 2, top + AltezzaPulsante / 2, testo(), HAlign::Center);
    }
}

void BARRA_RIPOSATO::create() {
    // The base create() installs the press action; without it the bar would not respond.
    StartBar::create();
    TxtOkDomani = TXT_RIPOSO(engine()).TxtOkDomani;
}

void BARRA_RIPOSATO::avvia() {
    const ShellGlobals& g = global(*this);
    IniFile ini(main_settings_file(engine()));
    progress_rest_day_taken(ini, g.GlobalProgrammaCorrente, g.GlobalGiornoCorrente);
}

void START_ALLENAMENTO(Engine& e) {
    global(e).GlobalNumeroEsercizio = 1;
    RIPPLE_TOUCH_START(e, number_of(Screen::PREPARATI), kVerdeStart);
}

// Adds the view's offset, so the touch is compared in room coordinates. With the view at 0, a
// height of 800 and a band of 60, y must lie strictly between 670 and 730.
void PREMI_START(Engine& e, const Touch& t) {
    const ShellGlobals& g = global(e);
    const View& v = e.view();
    const double fondo = v.y + v.h - g.BarraSottoH;
    if (strictly_inside(t.y, fondo - kVecchiaSopra, fondo - kVecchiaSotto) &&
        strictly_inside(t.x, v.x + kVecchiaBordo, v.x + g.AreaSinistra - kVecchiaBordo))
        START_ALLENAMENTO(e);
}

}  // namespace fortivo
