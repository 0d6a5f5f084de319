/*
 * Draws a card with a check sign beside a tip whose text and measured height its creator supplies.
 * The height is taken over by an alarm one frame later, because the creator can fill in the fields
 * only after create has run; until then the card is 150 high.
 */
#include "programmes/ITEM_AVVISO.hpp"

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kMargine = 50, kSotto = 50;
constexpr double kSegnoX = 60, kSegnoY = 58, kRaggioSegno = 30, kAlfaSegno = 0.8;
constexpr double kTestoX = 115, kScalaTesto = 0.9, kInterlinea = 35, kMargineTesto = 150;
constexpr Color kGrigio{128, 128, 128};
constexpr double kOmbraSotto[] = {0.2, 0.15, 0.1, 0.05};
}  // namespace

void ITEM_AVVISO::create() {
    w_ = global(*this).AreaSinistra - kMargine;
    setAlarm(0, 1);
}

// A tip measured at 120 makes the card 170 high. A height set after this alarm has no effect.
void ITEM_AVVISO::alarm(int) { h_ = AltezzaFraseIntroduttiva + kSotto; }

void ITEM_AVVISO::draw(Canvas& c) {
    const double r = x + w_, b = y + h_;
    c.rect(x - 1, y - 1, r + 1, y, kBlack, 0.1);
    c.rect(x - 1, y, x, b, kBlack, 0.2);
    c.rect(r, y, r + 1, b, kBlack, 0.2);
    for (int i = 0; i < 4; ++i) {
        // The last and faintest shadow line is one pixel shorter at each end, which softens the
        // corners.
        const double inset = i == 3 ? 1 : 0;
        c.rect(x - 1 + inset, b + i, r + 1 - inset, b + i + 1, kBlack, kOmbraSotto[i]);
    }
    c.rect(x, y, r, b, kWhite);
    draw_disc(c, x + kSegnoX, y + kSegnoY, kRaggioSegno, ColoreSfondoFrase, kAlfaSegno);
    draw_centred(c, "ICONA_CHECK", x + kSegnoX, y + kSegnoY, 1, kWhite);
    TextStyle st;
    st.font = FontCorpo;
    st.color = kGrigio;
    st.valign = VAlign::Middle;
    st.xscale = st.yscale = kScalaTesto;
    st.lineSep = kInterlinea;
    // The same width it was measured at, before the scale.
    st.wrapWidth = global(*this).AreaSinistra - kMargineTesto;
    c.text(x + kTestoX, y + h_ / 2, FraseIntroduttiva, st);
}

}  // namespace fortivo
