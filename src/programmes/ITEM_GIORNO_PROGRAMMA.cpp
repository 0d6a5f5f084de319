/*
 * Shows one day of the calendar as a row and opens that day when tapped. The creator fills the
 * public fields once the object exists, so create() installs the tap handler and starts an alarm,
 * and alarm() works out the height from those fields. Until then the height is 0: rect() is empty
 * and draw() paints nothing. A tap on a day that may be opened writes programme, day and element
 * to the shared globals, where the day screen picks up its content; a tap on another day shows the
 * notice.
 */
#include "programmes/ITEM_GIORNO_PROGRAMMA.hpp"

#include <cmath>

#include "programmes/DIALOG_GIORNO_BLOCCATO.hpp"
#include "programmes/calendar_plan.hpp"
#include "shell/screen_ids.hpp"
#include "programmes/programmes.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/transitions/transitions.hpp"

namespace fortivo {

namespace {
constexpr double kDisplay = 1024;
constexpr double kSottoHeader = 30;
constexpr double kTestoDopoCerchio = 10, kGiornoSopra = 35, kFraseSotto = 30;
constexpr double kMinutiDx = 25, kMinutiSu = 20, kScalaMinuti = 0.8;
constexpr Color kGiallo{251, 199, 51}, kVerde{146, 217, 97}, kRosa{221, 86, 130};
constexpr Color kAzzurro{0, 172, 255}, kGrigio{128, 128, 128}, kVerdeMinuti{0, 128, 0};
constexpr Color kRiga{211, 211, 211};
constexpr const char* kCerchio = "CERCHIO_GIORNO";

// Bloccato leaves the switch and shares the final return, so a value outside the three states also
// shows the lock.
const char* icona(StatoGiorno s) {
    switch (s) {
        case StatoGiorno::Corrente: return "ICONA_PLAY";
        case StatoGiorno::Fatto: return "ICONA_CHECK";
        case StatoGiorno::Bloccato: break;
    }
    return "ICONA_LUCCHETTO";
}

// Follows the same cases as icona(), so circle and icon agree; pink is both the locked colour and
// the fallback.
Color colore(StatoGiorno s) {
    switch (s) {
        case StatoGiorno::Corrente: return kGiallo;
        case StatoGiorno::Fatto: return kVerde;
        case StatoGiorno::Bloccato: break;
    }
    return kRosa;
}

// Seconds of a day as played: a split exercise (no plain strip) runs on both sides.
int secondi_giorno(Engine& e, const std::string& code, int d) {
    const Content content = Content::of(e);
    const DayInfo day = content.day(code, d);
    int totale = 0;
    for (const DayEntry& en : day.entries) {
        // The exercise counts as split when the canvas has no picture under its ESECUZIONE() name.
        const bool doppio = !e.canvas().exists(ExerciseAssets(en.IdEsercizio).ESECUZIONE());
        // The pause counts once even for a split exercise. With 30 s of work and 10 s of pause, a
        // plain entry adds 40 and a split one 70.
        totale += en.SecondiPausa + en.SecondiEsecuzione * (doppio ? 2 : 1);
    }
    return totale;
}
}  // namespace

TxtItemGiornoProgramma TXT_ITEM_GIORNO_PROGRAMMA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"GIORNO", "DÍA", "DAY"}),
            testo(l, {"Allenamento non disponibile, devi prima completare quelli precedenti.",
                      "Entrenamiento no disponible, antes deberás completar las anteriores.",
                      "Training not available, you must first complete the previous ones."})};
}

void ITEM_GIORNO_PROGRAMMA::create() {
    txt_ = TXT_ITEM_GIORNO_PROGRAMMA(engine());
    const ShellGlobals& g = global(*this);
    content = true;
    // Not under the top bar and the header, nor over the bottom band.
    band = {{BarraSuH + g.HeaderH + kSottoHeader, kDisplay - g.BarraSottoH}};
    // The lambda reads the fields at the time of the tap, so values assigned after create() are
    // the ones that count.
    onTap = [this](Engine& e) {
        if (giorno_apribile(GiornoSbloccato, NumeroGiorno, global(e).GlobalDebug))
            apriGiorno();
        else
            mostra_giorno_bloccato(e);
    };
    // The height needs AltezzaFrase and MargineItem, which the calendar assigns after creating the
    // row, so it is left to the alarm.
    setAlarm(0, 1);
}

// A phrase 40 high with a margin of 120 gives a row of 160. In developer mode the played seconds
// are also rounded to whole minutes, so 100 s becomes 2; otherwise veri_ stays -1 and minuti()
// leaves that part out.
void ITEM_GIORNO_PROGRAMMA::alarm(int) {
    h_ = MargineItem + AltezzaFrase;
    if (global(*this).GlobalDebug == 1)
        veri_ = static_cast<int>(std::lround(secondi_giorno(engine(), IdProgramma, IdGiorno) / 60.0));
}

// No tap before the row has its height.
Rect ITEM_GIORNO_PROGRAMMA::rect() const { return {x, y, x + global(*this).AreaSinistra, y + h_}; }

// The globals must be set before the transition starts, because the day screen's create() reads
// the programme and day from them. An EsecizioSingolo of exactly 1 selects the screen with big
// cards.
void ITEM_GIORNO_PROGRAMMA::apriGiorno() {
    ShellGlobals& g = global(*this);
    g.GlobalProgrammaCorrente = IdProgramma;
    g.GlobalGiornoCorrente = IdGiorno;
    g.GlobalElementoCorrente = ElementoCorrente;
    RIPPLE_TOUCH_SINISTRA(engine(), EsecizioSingolo == 1
                                        ? number_of(Screen::MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO)
                                        : number_of(Screen::MAIN_GIORNO_PROGRAMMA),
                          g.ColoreHeader);
}

// With Durata 12 and 14 computed minutes the text is "VERI:14 : 12 MIN"; without computed minutes
// it is "12 MIN".
std::string ITEM_GIORNO_PROGRAMMA::minuti() const {
    const std::string durata = std::to_string(Durata) + " MIN";
    if (veri_ < 0) return durata;
    return "VERI:" + std::to_string(veri_) + " : " + durata;
}

void ITEM_GIORNO_PROGRAMMA::draw(Canvas& c) {
    if (h_ <= 0 || Frase == "none") return;
    const ShellGlobals& g = global(*this);
    const double w = g.AreaSinistra;
    c.rect(x, y, x + w, y + h_, kWhite);
    c.rect(x, y, x + w, y + 1, kRiga, 0.5);

    // The state takes no developer flag, unlike the tap rule, so the circle shows the real
    // progress in developer mode too.
    const StatoGiorno stato = stato_giorno(GiornoSbloccato, NumeroGiorno);
    // Half the height serves as the offset both ways, and the texts start one full height from the
    // left. A row 160 high has its circle centred 80 in and its texts at 170.
    draw_centred(c, kCerchio, x + h_ / 2, y + h_ / 2, 1, colore(stato));
    draw_centred(c, icona(stato), x + h_ / 2, y + h_ / 2, 1, kWhite);

    TextStyle st;
    st.font = FontCorpo;
    st.color = kAzzurro;
    c.text(x + h_ + kTestoDopoCerchio, y + h_ / 2 - kGiornoSopra,
           txt_.TxtGiorno + " " + std::to_string(NumeroGiorno), st);
    st.color = kGrigio;
    st.valign = VAlign::Bottom;
    c.text(x + h_ + kTestoDopoCerchio, y + h_ / 2 + kFraseSotto, Frase, st);
    // A Durata of 0 hides the whole minutes text, the computed developer minutes included.
    if (Durata != 0) {
        TextStyle m;
        m.font = FontCorpo;
        m.color = kVerdeMinuti;
        m.halign = HAlign::Right;
        m.valign = VAlign::Bottom;
        m.xscale = m.yscale = kScalaMinuti;
        c.text(x + w - kMinutiDx, y + h_ - kMinutiSu, minuti(), m);
    }
}

}  // namespace fortivo
