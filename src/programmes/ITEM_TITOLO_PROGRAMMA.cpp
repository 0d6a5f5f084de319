/*
 * Paints a calendar heading: a thin rule on the top and bottom edges of the row, with the phrase
 * centred in height between them, and nothing while Frase is still "none".
 */
#include "programmes/ITEM_TITOLO_PROGRAMMA.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kTestoX = 25;
constexpr Color kGrigio{128, 128, 128};
constexpr Color kRighe{192, 192, 192};
}  // namespace

void ITEM_TITOLO_PROGRAMMA::draw(Canvas& c) {
    if (Frase == "none") return;
    const double w = global(*this).AreaSinistra;
    c.rect(x, y, x + w, y + 1, kRighe);
    c.rect(x, y + AltezzaItem - 1, x + w, y + AltezzaItem, kRighe);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kGrigio;
    st.valign = VAlign::Middle;
    c.text(x + kTestoX, y + AltezzaItem / 2, Frase, st);
}

}  // namespace fortivo
