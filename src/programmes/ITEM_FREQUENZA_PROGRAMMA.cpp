/*
 * Shows a strip with a title and seven padlocked circles, and opens a programme's day when tapped.
 * The tap asks giorno_apribile first: an open day is recorded in the globals and reached through
 * the ripple transition, a locked one brings up the notice and leaves those globals unchanged.
 */
#include "programmes/ITEM_FREQUENZA_PROGRAMMA.hpp"

#include "programmes/DIALOG_GIORNO_BLOCCATO.hpp"
#include "programmes/calendar_plan.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kSottoHeader = 30;
constexpr double kTitoloY = 40, kCerchiY = 130;
constexpr Color kSfondo{46, 46, 46}, kAzzurro{0, 172, 255}, kRosa{221, 86, 130};
}  // namespace

void ITEM_FREQUENZA_PROGRAMMA::create() {
    const ShellGlobals& g = global(*this);
    content = true;
    // The lower limit counts from the fixed 1024, not from Altezza: a bottom band of 100 puts it
    // at 924.
    band = {{BarraSuH + g.HeaderH + kSottoHeader, kDisplay - g.BarraSottoH}};
    onTap = [this](Engine& e) {
        ShellGlobals& gl = global(e);
        if (giorno_apribile(GiornoSbloccato, NumeroGiorno, 0)) {
            // Programme and day are set before the transition to the day screen is started.
            gl.GlobalProgrammaCorrente = IdProgramma;
            gl.GlobalGiornoCorrente = IdGiorno;
            RIPPLE_TOUCH_SINISTRA(e, number_of(Screen::MAIN_GIORNO_PROGRAMMA), gl.ColoreHeader);
            return;
        }
        mostra_giorno_bloccato(e);
    };
}

Rect ITEM_FREQUENZA_PROGRAMMA::rect() const {
    return {x, y, x + global(*this).AreaSinistra, y + kAltezza};
}

void ITEM_FREQUENZA_PROGRAMMA::draw(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(x, y, x + g.AreaSinistra, y + kAltezza, kSfondo);
    TextStyle st;
    st.font = FontCorpo;
    st.color = kAzzurro;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(x + g.AreaSinistra / 2, y + kTitoloY, "Frequenza Consigliata", st);
    for (int k = 0; k < 7; ++k) {
        // The circles' spacing comes from strip_circle_x and follows the area's width. The padlock
        // is drawn second to lie on its circle, and appears on all seven whatever GiornoSbloccato
        // holds.
        const double cx = x + strip_circle_x(g.AreaSinistra, k);
        draw_centred(c, "CERCHIO_FREQUENZA", cx, y + kCerchiY, 0.8, kRosa);
        draw_centred(c, "ICONA_LUCCHETTO", cx, y + kCerchiY, 1, kWhite);
    }
}

}  // namespace fortivo
