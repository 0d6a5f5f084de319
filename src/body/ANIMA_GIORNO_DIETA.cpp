/*
 * Animates the move from a tapped row to a day's screen: two white bands travel from y up to the
 * header while the lower one also grows to the bottom bar. create() derives the geometry from y,
 * so y must be set before it runs. step() moves the edges, changes to Stanza once both bands have
 * arrived, and destroys the object after a countdown; drawOverlay() paints from the same fields.
 */
#include "body/ANIMA_GIORNO_DIETA.hpp"

#include "body/dieta_righe.hpp"
#include "body/dieta_texts.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kPassoX = 44.0 / 7, kPassoB = 66, kBandaH = 71;
// Under the bars, the header and the side menu, over the content.
constexpr int kDepth = 2;
}  // namespace

void ANIMA_GIORNO_DIETA::create() {
    const ShellGlobals& g = global(*this);
    persistent = true;
    depth = kDepth;
    TxtConsigliPer = TXT_ITEM_GIORNO(engine()).TxtConsigliPer;
    L_ = BarraSuH + g.HeaderH;
    // A seventh of the way to the header per step: a distance of 350 gives 50.
    v_ = (y - L_) / 7;
    M_ = g.Altezza - g.BarraSottoH;
    x1_ = 25;
    x2_ = g.AreaSinistra - 25;
    a1_ = y - 35;
    a2_ = y + 36;
    b1_ = y;
    b2_ = y + 100;
}

void ANIMA_GIORNO_DIETA::step() {
    const ShellGlobals& g = global(*this);
    if (x1_ > 0) x1_ -= kPassoX;
    if (x2_ < g.AreaSinistra) x2_ += kPassoX;
    if (a1_ > L_) a1_ -= v_;
    if (a2_ > L_ + kBandaH)
        a2_ -= v_;
    else if (linea_)
        a2_ = L_ + kBandaH;
    if (b1_ > L_ && !linea_)
        b1_ -= v_;
    else
        linea_ = true;
    if (b2_ <= M_ && !fondo_)
        b2_ += kPassoB;
    else
        fondo_ = true;
    if (b1_ < L_ + 30) titolo_ = true;
    if (!(linea_ && fondo_)) return;
    // This point is reached on each step after arrival, so the flag keeps the screen change to
    // one.
    if (!cambiato_) {
        cambiato_ = true;
        engine().gotoScreen(Stanza);
    }
    if (quinti_ > 0)
        --quinti_;
    else
        destroy();
}

void ANIMA_GIORNO_DIETA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const std::string didascalia = TxtConsigliPer + ": " + SottoTesto;
    const double a = alpha();
    if (a > 0) {
        c.rect(x1_, a1_, x2_, a2_, kWhite, a);
        c.rect(x1_, b1_, x2_, b2_, kWhite, a);
        c.text(g.AreaSinistra / 2, a2_ - 37, didascalia,
               {.font = FontCorpo, .alpha = a, .halign = HAlign::Center, .valign = VAlign::Middle});
    }
    if (titolo_) disegna_banda_giorno(c, engine(), L_, didascalia);
}

}  // namespace fortivo
