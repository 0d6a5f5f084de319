/*
 * Draws the header band with its arrow and title, and starts the slide back when the arrow is
 * released. create() sets the default width and the tap zone, step() runs the entrance, and
 * drawOverlay() paints from that state. The coloured helpers build on side_menu_header() and
 * adjust the result, while FRECCIA_BACK() makes the tap zone alone, without a header object.
 */
#include "HEADER.hpp"

#include <algorithm>

#include "shell/widgets/CERCHIO_BUTTON_ROOM.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kPassoRotazione = 9, kPassoAlfa = 0.05;
constexpr double kLarghezzaFreccia = 90;
constexpr double kTitoloDopoFreccia = 10;
}  // namespace

void HEADER::create() {
    LarghezzaHeader = global(*this).AreaSinistra;
    freccia_ = back_arrow_picture(engine());
    // The arrow zone: the full-width slide when the header is wider than the left area.
    auto* a = engine().create<TapArea>(0, 0);
    a->area = {0, BarraSuH, kLarghezzaFreccia, BarraSuH + global(*this).HeaderH};
    // The closure holds a handle and looks the header up at the release, so it does nothing once
    // the header is gone.
    a->onTap = [h = handle()](Engine& en) {
        const HEADER* hd = en.find<HEADER>(h);
        if (!hd) return;
        const ShellGlobals& g = global(en);
        en.services().audio->stopAll();
        if (hd->LarghezzaHeader > g.AreaSinistra)
            AVVIA_ANIMA_BACK_BIG(en, back_target(en), g.ColoreHeader, hd->TitoloHeader);
        else
            AVVIA_ANIMA_BACK(en, back_target(en), g.ColoreHeader, hd->TitoloHeader);
    };
    // The workout-day screen shows its arrow and title at once.
    if (engine().onScreen(Screen::MAIN_GIORNO_PROGRAMMA)) {
        alfa_ = 1;
        rotazione_ = 0;
    }
}

void HEADER::step() {
    // From 90 by 9 the turn takes ten steps, and the fade takes twenty, so the arrow is upright
    // when half faded in.
    if (rotazione_ > 0) rotazione_ = std::max(0.0, rotazione_ - kPassoRotazione);
    // Twenty steps of 0.05 land on 1 despite rounding.
    if (alfa_ < 1) alfa_ = alfa_ + kPassoAlfa > 1 - 1e-9 ? 1 : alfa_ + kPassoAlfa;
}

void HEADER::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const double mezzo = BarraSuH + g.HeaderH / 2;
    c.rect(0, BarraSuH, LarghezzaHeader, BarraSuH + g.HeaderH, g.ColoreHeader);
    // The arrow is centred in a square of side HeaderH at the left; the title starts 10 past it.
    draw_icon(c, freccia_, g.HeaderH / 2, mezzo, 1, kWhite, alfa_, rotazione_);
    TextStyle st = TitoloBianco;
    st.alpha = alfa_;
    if (TitoloHeader != "none") c.text(g.HeaderH + kTitoloDopoFreccia, mezzo, TitoloHeader, st);
}

HEADER* side_menu_header(Engine& e, const std::string& titolo) {
    auto* h = e.create<HEADER>(0, 0);
    h->TitoloHeader = titolo;
    return h;
}

HEADER* side_menu_header(Engine& e, const std::string& titolo, Color colore) {
    global(e).ColoreHeader = colore;
    return side_menu_header(e, titolo);
}

HEADER* full_width_header(Engine& e, const std::string& titolo, Color colore) {
    HEADER* h = side_menu_header(e, titolo, colore);
    // This must follow create(), which sets the left-area width. The arrow's handler compares the
    // same field to choose its slide.
    h->LarghezzaHeader = global(e).Larghezza;
    return h;
}

HEADER* info_header(Engine& e, const std::string& titolo, Color colore, Screen scheda) {
    // The colour has to be set before the round button is made, because that button copies
    // ColoreHeader in its create().
    HEADER* h = side_menu_header(e, titolo, colore);
    e.create<CERCHIO_BUTTON_ROOM>(0, 0)->Stanza = number_of(scheda);
    return h;
}

TapArea* FRECCIA_BACK(Engine& e, const std::string& titolo) {
    auto* a = e.create<TapArea>(0, 0);
    a->area = {0, BarraSuH, kLarghezzaFreccia, BarraSuH + global(e).HeaderH};
    // The title is copied into the closure, as the caller's string may be gone by the release.
    a->onTap = [titolo](Engine& en) {
        en.services().audio->stopAll();
        AVVIA_ANIMA_BACK(en, back_target(en), global(en).ColoreHeader, titolo);
    };
    return a;
}

}  // namespace fortivo
