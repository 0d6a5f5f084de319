/*
 * Draws the text blocks of an information page: elements, whose plate grows with the text height
 * they are given, and paragraphs, whose plate height is given outright. Neither measures its text,
 * so the creator must supply heights that match the wrapped text.
 */
#include "home/ITEM_TESTO.hpp"

#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr Color kVerde{127, 192, 76}, kBlu{74, 139, 245}, kGrigioChiaro{211, 211, 211};
constexpr double kTestoY = 25, kPlaccaSotto = 50, kInterlinea = 30, kLineaSotto = 3;
constexpr double kBarraX = 20, kBarraW = 5;
constexpr double kParagrafoX = 15, kParagrafoY = 20, kParagrafoWrapMeno = 30;
}  // namespace

void ElementoInfo::create() { w_ = global(*this).AreaSinistra - 50; }

void ElementoInfo::draw(Canvas& c) {
    if (TestoElemento == "none") return;
    // forma() supplies what differs between elements: the text's inset and wrap, the blue bar and
    // the line below.
    const Forma f = forma();
    const double h = AltezzaTesto;
    // The text starts 25 down and the plate adds 50, so a text 60 high gets a plate of 110 with 25
    // above and below.
    c.rect(x, y, x + w_, y + h + kPlaccaSotto, kWhite);
    c.rect(x, y, x + w_, y + 1, kVerde);
    if (f.lineaSotto)
        c.rect(x, y + h + kPlaccaSotto, x + w_, y + h + kPlaccaSotto + kLineaSotto, kGrigioChiaro);
    if (f.barra) c.rect(x + kBarraX, y + kTestoY, x + kBarraX + kBarraW, y + kTestoY + h, kBlu);
    c.text(x + f.testoX, y + kTestoY, TestoElemento,
           TextStyle{.font = FontCorpo, .wrapWidth = w_ - f.wrapMeno, .lineSep = kInterlinea});
}

void ITEM_PARAGRAFO::create() { w_ = global(*this).AreaSinistra - 50; }

void ITEM_PARAGRAFO::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + AltezzaPlacca, kWhite);
    c.rect(x, y + AltezzaPlacca, x + w_, y + AltezzaPlacca + kLineaSotto, kGrigioChiaro);
    // Unlike an element, a paragraph without text still draws its plate and lower line.
    if (TestoParagrafo != "none")
        c.text(x + kParagrafoX, y + kParagrafoY, TestoParagrafo,
               TextStyle{.font = FontCorpo, .wrapWidth = w_ - kParagrafoWrapMeno, .lineSep = kInterlinea});
}

}  // namespace fortivo
