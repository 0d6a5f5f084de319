/*
 * Draws the small programme tile and handles its tap. An alarm one frame after creation picks the
 * height from DettagliProgramma, 150 without details and 200 with them, and draw() uses that
 * height to decide whether the details plate fits. A tap stores the programme in the globals, then
 * starts the small variant of the expansion.
 */
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"

#include "platform/engine.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double AltezzaPlaccaSmall = 150, kAltezzaConDettagli = 200;
constexpr double kBadgeX = 53, kBadgeY = 75, kRaggioBadge = 37;
constexpr double kTestiX = 116, kTestiDestra = 5, kTitoloY = 58, kSottoY = 92, kScalaSotto = 0.8;
// The details plate runs from 130 to 190, which leaves 10 below it in a tile 200 high.
constexpr double kDettagliInset = 10, kDettagliTop = 130, kDettagliBottom = 190;
constexpr double kDettagliY = 155, kDettagliInterlinea = 30, kScalaDettagli = 0.7;
constexpr double kDettagliOltre = 40;
constexpr Color kGrigioScuro{64, 64, 64}, kVerde{0, 128, 0};
constexpr Color kPiastraDettagli{238, 238, 238}, kTestoDettagli{25, 165, 195};
}  // namespace

void ITEM_HOME_ALLENAMENTO_SMALL::create() {
    // The base set-up comes first; the alarm then corrects the height.
    HomeTile::create();
    setAlarm(0, 1);
}

// One frame on, the details decide the height, whatever the creator gave.
void ITEM_HOME_ALLENAMENTO_SMALL::alarm(int) {
    altezza = DettagliProgramma.empty() ? AltezzaPlaccaSmall : kAltezzaConDettagli;
}

void ITEM_HOME_ALLENAMENTO_SMALL::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, kWhite);
    if (IdProgramma != "none") {
        draw_disc(c, x + kBadgeX, y + kBadgeY, kRaggioBadge, ColoreRettangolo);
        draw_centred(c, "ICONA_PLAY", x + kBadgeX + 2, y + kBadgeY, 1, kWhite);
        TextStyle st;
        st.font = FontCorpo;
        st.color = kGrigioScuro;
        st.valign = VAlign::Middle;
        // Both lines end just inside the tile's frame.
        const double largo = w_ - kTestiX - kTestiDestra;
        if (TestoPrincipale != "none")
            drawRiga(c, x + kTestiX, y + kTitoloY, titolo_.per(c, TestoPrincipale, st, largo), st);
        st.color = kVerde;
        // The same style is reused for the subtitle, with only the colour and scale changed.
        st.xscale = st.yscale = kScalaSotto;
        drawRiga(c, x + kTestiX, y + kSottoY, sotto_.per(c, SottoTesto, st, largo), st);
    }
    // The height test holds the details back while the tile is still 150 high, where their plate
    // would stick out below.
    if (!DettagliProgramma.empty() && altezza > AltezzaPlaccaSmall) {
        c.rect(x + kDettagliInset, y + kDettagliTop, x + w_ - kDettagliInset, y + kDettagliBottom,
               kPiastraDettagli);
        TextStyle st;
        st.font = FontCorpo;
        st.color = kTestoDettagli;
        st.halign = HAlign::Center;
        st.valign = VAlign::Middle;
        // The wrap counts before scaling: a tile 600 wide wraps at 640, which is 448 on screen at
        // scale 0.7 and so stays inside the plate's 580.
        st.wrapWidth = w_ + kDettagliOltre;
        st.lineSep = kDettagliInterlinea;
        st.xscale = st.yscale = kScalaDettagli;
        c.text(x + w_ / 2, y + kDettagliY, DettagliProgramma, st);
    }
    drawCornice(c, false);
}

void ITEM_HOME_ALLENAMENTO_SMALL::tocca() {
    global(*this).GlobalProgrammaCorrente = IdProgramma;
    espandi<ANIMA_AREA_SINISTRA_SMALL>(StanzaTarget, SpriteProgramma);
}

}  // namespace fortivo
