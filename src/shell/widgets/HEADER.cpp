#include "HEADER.hpp"

#include <algorithm>

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kPassoRotazione = 9, kPassoAlfa = 0.05;
constexpr double kLarghezzaFreccia = 90;
constexpr double kTitoloDopoFreccia = 10;

bool in_arrow_zone(Engine& e, const Touch& t) {
    const View& v = e.view();
    const double top = v.y + BarraSuH;
    return strictly_inside(t.y, top, top + global(e).HeaderH) &&
           strictly_inside(t.x, v.x, v.x + kLarghezzaFreccia);
}
}  // namespace

void HEADER::create() {
    LarghezzaHeader = global(*this).AreaSinistra;
    freccia_ = back_arrow_picture(engine());
    // The workout-day screen shows its arrow and title at once.
    if (engine().onScreen(Screen::MAIN_GIORNO_PROGRAMMA)) {
        alfa_ = 1;
        rotazione_ = 0;
    }
}

void HEADER::step() {
    if (rotazione_ > 0) rotazione_ = std::max(0.0, rotazione_ - kPassoRotazione);
    // Twenty steps of 0.05 land on 1 despite rounding.
    if (alfa_ < 1) alfa_ = alfa_ + kPassoAlfa > 1 - 1e-9 ? 1 : alfa_ + kPassoAlfa;
}

void HEADER::release(const Touch& t) {
    const ShellGlobals& g = global(*this);
    if (g.PulsantiAttivi != 1 || g.Disattivato != 0) return;
    if (LarghezzaHeader > g.AreaSinistra)
        PREMI_FRECCIA_BACK_BIG(engine(), t, g.ColoreHeader, TitoloHeader);
    else
        PREMI_FRECCIA_BACK(engine(), t, g.ColoreHeader, TitoloHeader);
}

void HEADER::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double mezzo = BarraSuH + g.HeaderH / 2;
    c.rect(0, BarraSuH, LarghezzaHeader, BarraSuH + g.HeaderH, g.ColoreHeader);
    draw_icon(c, freccia_, g.HeaderH / 2, mezzo, 1, kWhite, alfa_, rotazione_);
    TextStyle st = TitoloBianco;
    st.alpha = alfa_;
    if (TitoloHeader != "none") c.text(g.HeaderH + kTitoloDopoFreccia, mezzo, TitoloHeader, st);
}

bool PREMI_FRECCIA_BACK(Engine& e, const Touch& t, Color colore, const std::string& titolo) {
    if (!in_arrow_zone(e, t)) return false;
    e.services().audio->stopAll();
    AVVIA_ANIMA_BACK(e, back_target(e), colore, titolo);
    return true;
}

TapArea* FRECCIA_BACK(Engine& e, const std::string& titolo) {
    auto* a = e.create<TapArea>(0, 0);
    a->area = {0, BarraSuH, kLarghezzaFreccia, BarraSuH + global(e).HeaderH};
    a->onTap = [titolo](Engine& en) {
        en.services().audio->stopAll();
        AVVIA_ANIMA_BACK(en, back_target(en), global(en).ColoreHeader, titolo);
    };
    return a;
}

bool PREMI_FRECCIA_BACK_BIG(Engine& e, const Touch& t, Color colore, const std::string& titolo) {
    if (!in_arrow_zone(e, t)) return false;
    e.services().audio->stopAll();
    AVVIA_ANIMA_BACK_BIG(e, back_target(e), colore, titolo);
    return true;
}

}  // namespace fortivo
