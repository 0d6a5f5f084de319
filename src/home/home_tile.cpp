/*
 * Shared behaviour of the home tiles: geometry, tap handling, the frame and the two lines of text.
 * create must run before drawing or hit tests, since it sets the width w_ that rect, drawCornice
 * and drawTesti use. A tap reaches the virtual tocca, from which a derived tile can call espandi
 * to open its card.
 */
#include "home/home_tile.hpp"

#include "platform/engine.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kSottoBarra = 40;
constexpr double kMargine = 50;
constexpr double kPlacca = 150;
constexpr double kTitoloX = 20, kTitoloY = 165;
constexpr double kSottoDx = 20, kSottoSu = 15, kScalaSotto = 0.8;
constexpr Color kGrigioScuro{64, 64, 64}, kVerde{0, 128, 0};
constexpr double kOmbra[] = {0.15, 0.1, 0.05};
}  // namespace

void HomeTile::drawRiga(Canvas& c, double x, double y, const RigaAdattata& r, TextStyle style) {
    style.xscale = style.yscale = r.scala;
    c.text(x, y, r.testo, style);
}

// The tap handler goes through the virtual tocca, so a derived tile only overrides that and leaves
// onTap alone.
void HomeTile::create() {
    const ShellGlobals& g = global(*this);
    w_ = g.AreaSinistra - kMargine;
    content = true;
    band = {{BarraSuH + kSottoBarra, kDisplay - g.BarraSottoH}};
    onTap = [this](Engine&) { tocca(); };
}

template <class Espansione>
void HomeTile::espandi(int stanza, const std::string& sprite) {
    // Subtracting the view's y turns a content position into a screen one: a tile at y 900 with
    // the view at 600 starts its card at 900 + 150 - 600 = 450.
    auto* a = engine().template create<Espansione>(x, y + kPlacca - engine().view().y);
    a->Stanza = stanza;
    a->SpriteProgramma = sprite;
    a->TestoPrincipale = TestoPrincipale;
    a->SottoTesto = SottoTesto;
    a->ColoreRettangoloA = ColoreRettangolo;
}
// The template's body lives in this file, so each expansion type used elsewhere must be
// instantiated here or linking fails.
template void HomeTile::espandi<ANIMA_AREA_SINISTRA>(int, const std::string&);
template void HomeTile::espandi<ANIMA_AREA_SINISTRA_SMALL>(int, const std::string&);

void HomeTile::drawCornice(Canvas& c, bool ombra) const {
    c.rect(x, y, x + w_, y + altezza, kBlack, 0.2, true);
    if (!ombra) return;
    // Three one-unit rows under the tile fade out, the last one drawn 1 shorter at both ends.
    for (int i = 0; i < 3; ++i) {
        const double inset = i == 2 ? 1 : 0;
        c.rect(x + inset, y + altezza + i, x + w_ - inset, y + altezza + i + 1, kBlack, kOmbra[i]);
    }
}

// Both lines keep to the tile, 20 in from either side.
void HomeTile::drawTesti(Canvas& c) {
    TextStyle st;
    st.font = FontCorpo;
    st.color = kGrigioScuro;
    if (TestoPrincipale != "none")
        drawRiga(c, x + kTitoloX, y + kTitoloY, titolo_.per(c, TestoPrincipale, st, w_ - 2 * kTitoloX), st);
    st.color = kVerde;
    st.halign = HAlign::Right;
    st.valign = VAlign::Bottom;
    st.xscale = st.yscale = kScalaSotto;
    drawRiga(c, x + w_ - kSottoDx, y + altezza - kSottoSu, sotto_.per(c, SottoTesto, st, w_ - 2 * kSottoDx), st);
}

}  // namespace fortivo
