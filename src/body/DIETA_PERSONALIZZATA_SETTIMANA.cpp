/*
 * Sums up the saved body data and lists the seven days. create reads the data once, lays out the
 * rows from a running y, and uses the same data at the end to decide whether to stay or go to the
 * calculator. The rows are therefore built even when data is missing, with empty values where a
 * stored word isn't known. The globals it leaves behind tell the day screen which plan to read,
 * and draw paints the picture band and the ground behind the rows.
 */
#include "body/DIETA_PERSONALIZZATA_SETTIMANA.hpp"

#include "body/body_globals.hpp"
#include "body/dieta_righe.hpp"
#include "body/unita.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kBandaH = 150;
constexpr double kRigaX = 25;
// A Passo is the distance to the next row, so it is the row's height plus a gap: 60 and 1 here, or
// 60 and 10 after the last info row.
constexpr double kInfoH = 60, kInfoPasso = 61, kObiettivoPasso = 70;
constexpr double kAzioneH = 70, kModificaPasso = 71, kAvvertenzePasso = 85;
constexpr double kTitoloH = 60, kTitoloPasso = 70;
constexpr double kGiornoH = 90, kGiornoPasso = 91;

// Four colours in turn: days five to seven repeat the first three.
const Color kColoriGiorni[7] = {ColoreDietaBlu,  ColoreDietaVerde, ColoreDietaGiallo, ColoreDietaRosa,
                                ColoreDietaBlu,  ColoreDietaVerde, ColoreDietaGiallo};

// Translates a stored word into its caption by exact match, first hit first. With the pairs for
// Genere, "Donna" gives TxtDonna, while an empty or unknown word gives an empty string and the row
// shows no value.
std::string parola(const std::string& valore, std::initializer_list<std::pair<const char*, const std::string*>> voci) {
    for (const auto& [chiave, testo] : voci)
        if (valore == chiave) return *testo;
    return "";
}
}  // namespace

void FABBISOGNO_YVIEW(Engine& e) { global<BodyGlobals>(e).fabbisogno_yview = 0; }

// The comparison is exact, capitals included. These are the same three words the type and goal
// rows look up, so a new diet type must be added in all three places.
bool dieta_pronta(const DatiMetab& d) {
    return dati_metab_pronti(d) &&
           (d.TipoDieta == "NormoCalorica" || d.TipoDieta == "IpoCalorica" || d.TipoDieta == "IperCalorica");
}

void DIETA_PERSONALIZZATA_SETTIMANA::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = 10;  // under the rows
    txt_ = TXT_DIETA_PERSONALIZZATA_SETTIMANA(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::Back, Chrome::TopBar, Chrome::BottomBand, Chrome::SideMenu});
    e.create<STANZA_PRECEDENTE>(0, 0);

    // Takes up the scroll position left in GlobalYview. It must be read before the reset to 0
    // further down, or the view would start at the top whatever was stored.
    e.view().y = g.GlobalYview;
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    // A unit that is unset or ends in Temp is only a default and follows the language at each
    // build: "KgCmTemp" becomes "LbFtInTemp" once the language is "en". Other values are left
    // alone.
    if (g.QualeUnita == "none" || g.QualeUnita == "LbFtInTemp" || g.QualeUnita == "KgCmTemp")
        g.QualeUnita = g.GlobalLingua == "en" ? "LbFtInTemp" : "KgCmTemp";
    const DatiMetab d = leggi_dati_metab(e);

    info_header(e, txt_.TitoloStanza, ColoreDietaViola, Screen::DIETA_INFO);

    // Kept in a member because draw needs it at each repaint.
    band_ = {.ImmagineHead = "PROGRAMMA_" + g.GlobalDietaCorrente,
             .AltezzaImmagineHead = kBandaH,
             .ColoreImmagineHead = ColoreDietaViola};
    g.GlobalYview = 0;

    double qy = BarraSuH + g.HeaderH + 35 + kBandaH;
    const double W = g.AreaSinistra - 50;
    // Captures qy by reference, so a row lands at its value at the moment of the call. Two calls
    // with no step between them share one line.
    const auto info = [&](double rx, double w, const std::string& testo, const std::string& valore) {
        auto* r = e.create<DIETA_PERSONALIZZATA_ITEM_INFO>(rx, qy);
        r->Testo = testo;
        r->Valore = valore;
        r->ColoreScritta = ColoreDietaBlu;
        r->AltezzaItem = kInfoH;
        r->LarghezzaItem = w;
        r->Icona = 0;
    };
    const bool imperiale = unita_imperiale(g.QualeUnita);
    info(kRigaX, W, txt_.TxtTipo,
         parola(d.TipoDieta, {{"NormoCalorica", &txt_.TxtNormoCalorica},
                              {"IpoCalorica", &txt_.TxtIpoCalorica},
                              {"IperCalorica", &txt_.TxtIperCalorica}}));
    qy += kInfoPasso;
    info(kRigaX, W, "Target ", numero_testo(d.CalorieTarget) + " Kcal");
    qy += kInfoPasso;
    // The two halves fill W with a gap of 1. With W = 600 the first runs from 25 to 354 and the
    // second from 355 to 625.
    info(kRigaX, W / 2 + 29, txt_.TxtGenere, parola(d.Genere, {{"Uomo", &txt_.TxtUomo}, {"Donna", &txt_.TxtDonna}}));
    info(kRigaX + W / 2 + 30, W / 2 - 30, txt_.TxtEta, numero_testo(d.EtaInAnni));
    qy += kInfoPasso;
    // The same split down the middle: with W = 600, 25 to 324 and 325 to 625.
    info(kRigaX, W / 2 - 1, txt_.TxtPeso,
         imperiale ? numero_testo(d.PesoInLb) + "lb" : numero_testo(d.PesoInKg) + "kg");
    info(kRigaX + W / 2, W / 2, txt_.TxtAltezza,
         imperiale ? numero_testo(d.AltezzaFT) + " ft" + numero_testo(d.AltezzaIN) + "in"
                   : numero_testo(d.AltezzaInCm) + "cm");
    qy += kInfoPasso;
    info(kRigaX, W, txt_.TxtLivelloEsercizi,
         parola(d.LivelloEsercizi, {{"Esercizio_No", &txt_.TxtEsercizioNo},
                                    {"Esercizio_Leggero", &txt_.TxtEsercizioLeggero},
                                    {"Esercizio_Moderato", &txt_.TxtEsercizioModerato},
                                    {"Esercizio_Intenso", &txt_.TxtEsercizioIntenso},
                                    {"Esercizio_Molto_Intenso", &txt_.TxtEsercizioMoltoIntenso}}));
    qy += kInfoPasso;
    // Looks up TipoDieta a second time, now for the goal's wording, so type and goal can't
    // disagree.
    info(kRigaX, W, txt_.TxtObiettivo,
         parola(d.TipoDieta, {{"NormoCalorica", &txt_.TxtObiettivoNormo},
                              {"IpoCalorica", &txt_.TxtObiettivoIpo},
                              {"IperCalorica", &txt_.TxtObiettivoIper}}));
    qy += kObiettivoPasso;

    auto* modifica = e.create<DIETA_PERSONALIZZATA_ITEM_INFO>(kRigaX, qy);
    modifica->Valore = txt_.TxtModifica;
    modifica->ColoreScritta = ColoreDietaRosa;
    modifica->AltezzaItem = kAzioneH;
    modifica->RoomTarget = number_of(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    // Zeroes the calculator's stored scroll position, which would otherwise carry over from an
    // earlier visit.
    modifica->OnClick = FABBISOGNO_YVIEW;
    qy += kModificaPasso;
    auto* avvertenze = e.create<DIETA_PERSONALIZZATA_ITEM_INFO>(kRigaX, qy);
    avvertenze->Valore = txt_.TxtAvvertenze;
    avvertenze->ColoreScritta = ColoreDietaRosa;
    avvertenze->AltezzaItem = kAzioneH;
    avvertenze->RoomTarget = number_of(Screen::DIETA_INFO);
    avvertenze->Transizione = "Overlay";
    qy += kAvvertenzePasso;

    auto* titolo = e.create<ITEM_TITOLO_SOCIAL>(kRigaX, qy);
    titolo->TestoTitolo = txt_.TxtEsempioSettimanale;
    titolo->AltezzaPlacca = kTitoloH;
    qy += kTitoloPasso;

    // Returns the y below the last day, 7 × 91 = 637 further down.
    qy = MOD_DIETA_PERSONALIZZATA_SETTIMANA(qy);
    // The day screen builds its file name from GlobalProgrammaCorrente, so it must name this diet
    // before a day is opened.
    g.GlobalProgrammaCorrente = g.GlobalDietaCorrente;

    // Every build reports its view: the one that grows the screen, and one that hands on to
    // the calculator, included.
    ANALYTICS_SCREEN_VIEW(e);
    // Leaves without calling finish, since the height of a screen being left doesn't matter.
    if (!dieta_pronta(d)) {
        e.gotoScreen(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
        return;
    }
    b.finish(qy + g.BarraSottoH + 35);
}

double DIETA_PERSONALIZZATA_SETTIMANA::MOD_DIETA_PERSONALIZZATA_SETTIMANA(double qy) {
    Engine& e = engine();
    for (int i = 0; i < 7; ++i) {
        auto* r = e.create<ITEM_DIETA_GIORNO>(kRigaX, qy);
        // Days are numbered from "1" to "7". The day screen takes 1 off the first digit to find
        // the name, so counting from 0 here would break it.
        r->GiornoDieta = std::to_string(i + 1);
        r->TxtGiorno = txt_.giorni[static_cast<std::size_t>(i)];
        r->ColoreScritta = kColoriGiorni[i];
        r->AltezzaItem = kGiornoH;
        r->RoomTarget = number_of(Screen::DIETA_PERSONALIZZATA_GIORNO);
        qy += kGiornoPasso;
    }
    return qy;
}

void DIETA_PERSONALIZZATA_SETTIMANA::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    DRAW_IMMAGINE_HEAD(c, e, band_);
    const double top = BarraSuH + g.HeaderH + kBandaH;
    // Starts right at the band's foot, so it also fills the 35 left free above the first row.
    c.rect(0, top, g.AreaSinistra, e.screenSize(e.currentScreen()).h, ColoreDietaSfondo);
}

}  // namespace fortivo
