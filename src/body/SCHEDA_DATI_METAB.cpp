/*
 * Shows and edits the body-data record behind the calorie form, the profile and the weight update,
 * which differ only in the configuration passed to the base class. create() reads the record,
 * derives the calorie figures, lays out the rows and covers them with tap areas; a tap reaches
 * agisci(), which writes a change, opens a keypad or leaves the screen. After a written sex or
 * activity the screen is rebuilt, so the cached data and figures are refreshed only in create().
 * PulsantiOff silences the rows while a keypad is open, and DietePronte opens the goals once the
 * data suffice.
 */
#include "SCHEDA_DATI_METAB.hpp"

#include <algorithm>
#include <limits>

#include "body/DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"
#include "body/PROFILO_texts.hpp"
#include "body/body_globals.hpp"
#include "body/calorie.hpp"
#include "body/unita.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/list_builder.hpp"

namespace fortivo {

namespace {
constexpr double kBandaH = 150;
constexpr Color kScelto{178, 223, 219};
constexpr Color kSfondo{238, 238, 238};
constexpr Color kTesto{64, 64, 64};
constexpr Color kBlu{74, 139, 245};
constexpr Color kVerde{127, 192, 76};
constexpr Color kGiallo{223, 175, 47};
constexpr Color kRosa{221, 86, 130};
constexpr Color kGrigio{192, 192, 192};
constexpr Color kRosso{255, 0, 0};
constexpr double kIcona = 30;    // icons and check marks from the row's edges
constexpr double kSpazioIcona = 10;  // between a sex label and the icon or mark beside it
constexpr const char* kIconeSesso[] = {"ICONA_UOMO", "ICONA_DONNA"};
// The disc covers 48 - 34 = 14 to 48 + 34 = 82 from the row's left edge, so text starting at 96
// clears it by 14.
constexpr double kCerchioX = 48, kCerchioY = 58, kCerchioR = 34;
constexpr double kTestoX = 96, kTestoY = 20, kSottoY = 60, kSottoScala = 0.8;
constexpr double kInterlinea = 30;
constexpr const char* kCheck = "ICONA_CHECK";
constexpr const char* kChevron = "CHEVRON_DESTRA";
constexpr const char* FontNumeri = "RobotoThinNumeri71";
// In front of everything of the screen, the keypads included.
constexpr int kDavanti = std::numeric_limits<int>::min() / 2;

// One activity row. parola is the word written to the record and compared with it when drawing, so
// it must not be translated; the member pointers pick the visible texts from the current
// language's table.
struct Livello {
    const char* parola;
    Color colore;
    const char* icona;
    std::string TxtDietaCalcoloFabbisognoCalorico::*main;
    std::string TxtDietaCalcoloFabbisognoCalorico::*sotto;
};
using T = TxtDietaCalcoloFabbisognoCalorico;
// The order ties three things together: row i of layout_.attivita, the index carried by its tap
// and the entry read here. Moving an entry changes which level a row draws and stores.
const Livello kLivelli[5] = {
    {"Esercizio_No", kGrigio, "ICONA_ESERCIZIO_NO", &T::Txt_AttiviNo_Main, &T::Txt_AttiviNo_Sotto},
    {"Esercizio_Leggero", kBlu, "ICONA_ESERCIZIO_LEGGERO", &T::Txt_AttiviLeggero_Main,
     &T::Txt_AttiviLeggero_Sotto},
    {"Esercizio_Moderato", kVerde, "ICONA_ESERCIZIO_MODERATO", &T::Txt_AttiviModerato_Main,
     &T::Txt_AttiviModerato_Sotto},
    {"Esercizio_Intenso", kGiallo, "ICONA_ESERCIZIO_INTENSO", &T::Txt_AttiviIntenso_Main,
     &T::Txt_AttiviIntenso_Sotto},
    {"Esercizio_Molto_Intenso", kRosa, "ICONA_ESERCIZIO_MOLTO_INTENSO",
     &T::Txt_AttiviMoltoIntenso_Main, &T::Txt_AttiviMoltoIntenso_Sotto}};

struct Obiettivo {
    ObiettivoDieta tipo;
    Color colore;
    const char* icona;
    std::string T::*main;
    std::string T::*sotto;
};
// Same order rule as the levels: entry i is drawn in layout_.obiettivi[i] and chosen by a tap with
// index i.
const Obiettivo kObiettivi[3] = {
    {ObiettivoDieta::IpoCalorica, kGiallo, "ICONA_MENO", &T::TxtIpoCalorica_Main, &T::TxtIpoCalorica_Sotto},
    {ObiettivoDieta::NormoCalorica, kVerde, "ICONA_DUE_BARRE", &T::TxtNormoCalorica_Main,
     &T::TxtNormoCalorica_Sotto},
    {ObiettivoDieta::IperCalorica, kRosa, "ICONA_PIU", &T::TxtIperCalorica_Main, &T::TxtIperCalorica_Sotto}};

TextStyle stile(const char* font, Color colore, HAlign h, VAlign v, double scala = 1) {
    TextStyle st;
    st.font = font;
    st.color = colore;
    st.halign = h;
    st.valign = v;
    st.xscale = st.yscale = scala;
    return st;
}

void fondo(Canvas& c, const Rect& r, Color colore) { c.rect(r.x1, r.y1, r.x2, r.y2, colore); }

void etichetta(Canvas& c, const Rect& r, const std::string& testo, double scala = 1) {
    c.text(r.x1 + r.width() / 2, r.y1 + r.height() / 2, testo,
           stile(FontCorpo, kTesto, HAlign::Center, VAlign::Middle, scala));
}

// White on white: the mark shows only on a chosen row.
void segno(Canvas& c, const Rect& r, double dy) {
    draw_centred(c, kCheck, r.x2 - kIcona, r.y1 + dy, 1, kWhite);
}

// inserito picks the tinted background, which is also what makes the white check mark visible.
void riga_valore(Canvas& c, const Rect& r, const std::string& testo, bool inserito) {
    fondo(c, r, inserito ? kScelto : kWhite);
    etichetta(c, r, testo);
    segno(c, r, r.height() / 2);
}

void cerchio(Canvas& c, const Rect& r, Color colore, const char* icona) {
    draw_disc(c, r.x1 + kCerchioX, r.y1 + kCerchioY, kCerchioR, colore);
    draw_centred(c, icona, r.x1 + kCerchioX, r.y1 + kCerchioY, 1, kWhite);
}

void testo_riga(Canvas& c, const Rect& r, double dy, const std::string& s, Color colore,
                double scala, double wrap = -1) {
    TextStyle st = stile(FontCorpo, colore, HAlign::Left, VAlign::Top, scala);
    st.wrapWidth = wrap;
    st.lineSep = kInterlinea;
    c.text(r.x1 + kTestoX, r.y1 + dy, s, st);
}
}  // namespace

// The order matters: texts and record first, then the layout, then the labels, areas and titles
// that use them, and last the scroll position and the keypad.
void SCHEDA_DATI_METAB::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    depth = 10;  // under the section titles
    g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
    txt_ = config_.testi(e);

    ListBuilder(*this).chrome({Chrome::View, Chrome::SideMenu, Chrome::BottomBand, Chrome::TopBar});
    // Taps come back two frames after a drag's release.
    e.create<SCROLL_MAIN_DELAY>(0, 0);
    e.create<BACK>(0, 0);

    // A temporary mode lives in memory only; a chosen one is left alone.
    if (g.QualeUnita == "none" || g.QualeUnita == "LbFtInTemp" || g.QualeUnita == "KgCmTemp")
        g.QualeUnita = g.GlobalLingua == "en" ? "LbFtInTemp" : "KgCmTemp";

    // These figures are kept for drawing and for scegli_obiettivo(), and stay as they are until
    // the next build.
    dati_ = leggi_dati_metab(e);
    basale_ = fortivo::MetabolismoBasale(dati_);
    coefficiente_ = CoefficienteAttivita(dati_);
    fabbisogno_ = fortivo::CalorieGiornaliereNecessarie(dati_);

    // Every build reports its view, the first of a height fit included.
    ANALYTICS_SCREEN_VIEW(e);
    band_ = {.ImmagineHead = "PROGRAMMA_" + g.GlobalDietaCorrente,
             .AltezzaImmagineHead = kBandaH,
             .ColoreImmagineHead = ColoreScheda};
    side_menu_header(e, txt_.TitoloStanza, ColoreScheda);

    g.PulsantiAttivi = 1;
    // The goals start closed and step() opens them, so a configuration without prontezza keeps
    // them closed. Clearing PulsantiOff gives the rows back after a keypad has led to a rebuild.
    DietePronte = 0;
    PulsantiOff = 0;

    layout_ = layout_scheda(g.AreaSinistra);
    adatta_sesso();
    aree();
    if (config_.titoli) {
        const std::string* titoli[] = {&txt_.TxtInserisciDati, &txt_.TxtLivelloAttivita,
                                       &txt_.TxtRisultati, &txt_.TxtGeneraDieta};
        // titoli and layout_.titoli run in the same order, top to bottom by section.
        for (std::size_t i = 0; i < 4; ++i) {
            auto* t = e.create<ITEM_TITOLO_SOCIAL>(layout_.uomo.x1, layout_.titoli[i]);
            t->TestoTitolo = *titoli[i];
            t->AltezzaPlacca = 60;
        }
    }

    const int n = e.currentScreen();
    if (config_.adattaAltezza) {
        const double H = altezza_scheda(layout_, g.BarraSottoH);
        // The height is set and the screen rebuilt only when it differs; the next build computes
        // the same H, finds it equal and stops there. The rest of this build still runs.
        if (e.screenSize(n).h != H) {
            e.setScreenSize(n, e.screenSize(n).w, H);
            e.rebuildScreen();
        }
    }

    const BodyGlobals& b = global<BodyGlobals>(e);
    double vy = b.fabbisogno_yview;
    // Keeps the restored scroll inside the form: with a height of 1800 and a view of 1200, a saved
    // 900 becomes 600. A form shorter than the view gives 0.
    if (config_.adattaAltezza) vy = std::clamp(vy, 0.0, std::max(0.0, e.screenSize(n).h - e.view().h));
    e.view().y = vy;

    // Comes last because apri_tastierino() needs txt_ and the units mode, and sets PulsantiOff,
    // which the reset above would otherwise undo. Of the three gates, Disattivato is the one not
    // set in this method.
    if (config_.apriPeso && g.PulsantiAttivi == 1 && g.Disattivato == 0 && PulsantiOff == 0)
        apri_tastierino(ElementoScheda::Peso);
}

void SCHEDA_DATI_METAB::step() {
    // dati_ changes only in create(), so the answer stays the same between builds.
    if (config_.prontezza) DietePronte = dati_metab_pronti(dati_) ? 1 : 0;
}

// The two labels share one size, made small enough that each keeps clear of its icon on the
// left and of the check mark on the right, as narrow rows need.
void SCHEDA_DATI_METAB::adatta_sesso() {
    Canvas& c = engine().canvas();
    // The widest of the two icons and the check mark sets the margin for both rows; a picture that
    // does not exist is skipped and counts as 0.
    double icona = 0;
    for (const char* nome : {kIconeSesso[0], kIconeSesso[1], kCheck})
        if (c.exists(nome)) icona = std::max(icona, c.pictureSize(nome).w);
    // The icon is centred kIcona from the edge, so half its width and the gap are added: a 40 wide
    // icon gives 30 + 20 + 10 = 60. The label is centred, so the margin is taken on both sides,
    // and a 300 wide row leaves 180.
    const double margine = kIcona + icona / 2 + kSpazioIcona;
    const double stanza = std::max(0.0, layout_.uomo.width() - 2 * margine);
    TextStyle st = stile(FontCorpo, kTesto, HAlign::Center, VAlign::Middle);
    const std::string* testi[] = {&txt_.TxtUomo, &txt_.TxtDonna};
    double scala = 1;
    // The first pass finds the smaller scale of the two labels, capped at 1; the last loop fits
    // both again from it. If one fits at 1 and the other needs 0.8, both start from 0.8.
    for (const std::string* t : testi) scala = std::min(scala, fit_line(c, *t, st, stanza).scala);
    st.xscale = st.yscale = scala;
    for (std::size_t i = 0; i < 2; ++i) etichetteSesso_[i] = fit_line(c, *testi[i], st, stanza);
}

// Every row and plate that acts is a tap area. The top bar, the header and the bottom band lie
// over the form: a lift there is theirs. A keypad on the way holds the form.
void SCHEDA_DATI_METAB::aree() {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    const auto area = [&](const Rect& r, ColpoScheda colpo) {
        auto* a = e.create<TapArea>(0, 0);
        a->content = true;
        a->area = r;
        a->band = {{BarraSuH + g.HeaderH, g.Altezza - g.BarraSottoH}};
        a->onTap = [this, colpo](Engine&) {
            // PulsantiOff is read at the tap, not when the area is made, so opening a keypad
            // silences existing areas without removing them.
            if (PulsantiOff == 0) agisci(colpo);
        };
    };
    const std::pair<const Rect&, ElementoScheda> semplici[] = {
        {layout_.uomo, ElementoScheda::Uomo},       {layout_.donna, ElementoScheda::Donna},
        {layout_.unita, ElementoScheda::Unita},     {layout_.peso, ElementoScheda::Peso},
        {layout_.altezza, ElementoScheda::Altezza}, {layout_.eta, ElementoScheda::Eta}};
    for (const auto& [r, el] : semplici) area(r, ColpoScheda{el});
    // The loop index travels in ColpoScheda and later selects the entry of kLivelli.
    for (int i = 0; i < 5; ++i)
        area(layout_.attivita[static_cast<std::size_t>(i)], ColpoScheda{ElementoScheda::Attivita, i});
    for (int i = 0; i < 3; ++i)
        area(layout_.obiettivi[static_cast<std::size_t>(i)], ColpoScheda{ElementoScheda::Obiettivo, i});
}

// Only sex and activity reach the save at the end; the other cases return early because they leave
// the screen, open a keypad or do their own saving.
void SCHEDA_DATI_METAB::agisci(const ColpoScheda& colpo) {
    Engine& e = engine();
    CambioDatiMetab cambio;
    switch (colpo.elemento) {
        case ElementoScheda::Uomo:
        case ElementoScheda::Donna:
            // Only the touched field is set in the change; the rest of cambio stays empty.
            cambio.Genere = colpo.elemento == ElementoScheda::Uomo ? "Uomo" : "Donna";
            break;
        case ElementoScheda::Attivita:
            cambio.LivelloEsercizi = kLivelli[colpo.indice].parola;
            break;
        case ElementoScheda::Unita:
            e.gotoScreen(Screen::CAMBIA_UNITA);
            return;
        case ElementoScheda::Obiettivo:
            // Without complete data there is no usable requirement to derive a target from, so the
            // tap is ignored.
            if (DietePronte == 1) scegli_obiettivo(colpo.indice);
            return;
        default:
            // Weight, height and age end here.
            apri_tastierino(colpo.elemento);
            return;
    }
    if (!cambia_dati_metab(e, cambio)) e.log().write({"SCHEDA DATI", "SALVATAGGIO NON RIUSCITO"});
    // Rebuilds after a failed save too, so the rows show what the record holds and not the tapped
    // choice.
    e.rebuildScreen();
}

void SCHEDA_DATI_METAB::apri_tastierino(ElementoScheda riga) {
    Engine& e = engine();
    const bool imperiale = unita_imperiale(global(*this).QualeUnita);
    // Nothing here sets it back: create() does so when the screen is rebuilt.
    PulsantiOff = 1;
    DIETA_TASTIERINO_NUMERICO* k = nullptr;
    if (riga == ElementoScheda::Peso) {
        k = imperiale ? e.create<DIETA_TASTIERINO_NUMERICO_ANGLO>(0, 0) : e.create<DIETA_TASTIERINO_NUMERICO>(0, 0);
        k->CosaModifico = "PesoInKg";
        k->Testo = imperiale ? txt_.TxtPesoInLb : txt_.TxtPesoInKg;
    } else if (riga == ElementoScheda::Altezza) {
        // The feet-and-inches keypad stores the height through its own conferma(), so the
        // CosaModifico set below matters only for the metric one.
        k = imperiale ? e.create<DIETA_TASTIERINO_NUMERICO_FT_IN>(0, 0) : e.create<DIETA_TASTIERINO_NUMERICO>(0, 0);
        k->CosaModifico = "AltezzaInCm";
        k->Testo = imperiale ? txt_.TxtAltezzaInFtIn : txt_.TxtAltezzaInCm;
    } else {
        // Any row other than weight and height is treated as age, which has no units and uses the
        // plain keypad in both modes.
        k = e.create<DIETA_TASTIERINO_NUMERICO>(0, 0);
        k->CosaModifico = "EtaInAnni";
        k->Testo = txt_.TxtEtaInAnni;
    }
}

void SCHEDA_DATI_METAB::scegli_obiettivo(int i) {
    Engine& e = engine();
    const ObiettivoDieta o = kObiettivi[i].tipo;
    CambioDatiMetab cambio;
    // Uses the requirement computed in create(), the same value the plate shows before display
    // rounding is applied by valore_calorie_mostrato().
    cambio.CalorieTarget = CalorieTarget(o, fabbisogno_);
    cambio.TipoDieta = TipoDieta(o);
    if (!cambia_dati_metab(e, cambio)) e.log().write({"SCHEDA DATI", "SALVATAGGIO NON RIUSCITO"});
    // There is no rebuild here: the ripple carries on to the diet entry even when the save failed
    // and was logged.
    auto* r = e.create<ANIMA_RIPPLE_SINISTRA>(0, 200);
    r->ColoreCerchio = global(*this).ColoreHeader;
    r->Stanza = number_of(Screen::DIETA_INGRESSO);
    r->depth = kDavanti;
}

void SCHEDA_DATI_METAB::roomEnd() {
    // create() reads this back. It lives in the shared body globals, so the screens built on this
    // class share one scroll position.
    global<BodyGlobals>(*this).fabbisogno_yview = engine().view().y;
    // Replaces the home screen set in create(); with registraStanza off, this method leaves
    // StanzaPrecedente alone.
    if (config_.registraStanza) global(*this).StanzaPrecedente = number_of(config_.schermata);
}

void SCHEDA_DATI_METAB::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    DRAW_IMMAGINE_HEAD(c, e, band_);
    const double top = BarraSuH + g.HeaderH + kBandaH;
    // The weight update keeps a short screen under any scroll position: the grey reaches the view's bottom.
    const double fine = std::max(e.screenSize(e.currentScreen()).h, e.view().y + e.view().h);
    // With a 1200 high screen and a 1280 high view scrolled to 300, the grey ends at 1580 instead
    // of 1200.
    c.rect(0, top, g.AreaSinistra, fine, kSfondo);
    if (!config_.soloSfondo) disegna_scheda(c);
}

void SCHEDA_DATI_METAB::disegna_scheda(Canvas& c) const {
    const ShellGlobals& g = global(*this);
    const LayoutScheda& l = layout_;
    const bool imperiale = unita_imperiale(g.QualeUnita);
    const bool pronto = DietePronte == 1;

    // A sex that matches neither word leaves both rows white, and then neither check mark can be
    // seen.
    for (const auto& [r, parola, testo, icona, colore] :
         {std::tuple{l.uomo, "Uomo", etichetteSesso_[0], kIconeSesso[0], kBlu},
          std::tuple{l.donna, "Donna", etichetteSesso_[1], kIconeSesso[1], kRosa}}) {
        fondo(c, r, dati_.Genere == parola ? kScelto : kWhite);
        etichetta(c, r, testo.testo, testo.scala);
        draw_centred(c, icona, r.x1 + kIcona, r.y1 + r.height() / 2, 1, colore);
        segno(c, r, r.height() / 2);
    }

    fondo(c, l.unita, kWhite);
    etichetta(c, l.unita, txt_.TxtCambiaUnita);
    draw_centred(c, kChevron, l.unita.x2 - kIcona, l.unita.y1 + l.unita.height() / 2, 1, kVerde);

    const std::string peso = imperiale ? numero_testo(dati_.PesoInLb) + " lb" : numero_testo(dati_.PesoInKg) + " kg";
    // The kilograms decide whether a weight was entered even when pounds are shown, since the
    // keypad writes both together. 0 stands for not entered, here and in the two rows below.
    riga_valore(c, l.peso, txt_.TxtPeso + ": " + peso, dati_.PesoInKg != 0);
    const std::string altezza = imperiale
        ? numero_testo(dati_.AltezzaFT) + " ft " + numero_testo(dati_.AltezzaIN) + " in"
        : numero_testo(dati_.AltezzaInCm) + " cm";
    riga_valore(c, l.altezza, txt_.TxtAltezza + ": " + altezza, dati_.AltezzaInCm != 0);
    riga_valore(c, l.eta, txt_.TxtEta + ": " + numero_testo(dati_.EtaInAnni), dati_.EtaInAnni != 0);

    // Only the main line gets a wrap width: an AreaSinistra of 720 gives 670, and 630 after the 40
    // taken off below.
    const double W = g.AreaSinistra - 50;
    for (std::size_t i = 0; i < 5; ++i) {
        const Livello& lv = kLivelli[i];
        const Rect& r = l.attivita[i];
        fondo(c, r, dati_.LivelloEsercizi == lv.parola ? kScelto : kWhite);
        cerchio(c, r, lv.colore, lv.icona);
        testo_riga(c, r, kTestoY, txt_.*lv.main, kTesto, 1, W - 40);
        testo_riga(c, r, kSottoY, txt_.*lv.sotto, kBlu, kSottoScala);
        segno(c, r, 33);
    }

    struct Piastra {
        const Rect& r;
        const std::string& didascalia;
        double valore;
        Color colore;
    };
    // Piastra holds references into layout_ and txt_, which outlive the loop.
    for (const Piastra& p : {Piastra{l.basale, txt_.TxtBasale, basale_, kVerde},
                             Piastra{l.fabbisogno, txt_.TxtFabbisogno, fabbisogno_, kBlu}}) {
        fondo(c, p.r, kWhite);
        c.text(p.r.x1 + p.r.width() / 2, p.r.y1 + 35, p.didascalia,
               stile(FontCorpo, kTesto, HAlign::Center, VAlign::Middle));
        // The figure is centred in the content column.
        const double cx = g.AreaSinistra / 2;
        // Both figures are computed in create() even from incomplete data, so until the form is
        // ready the missing-data text takes their place.
        if (pronto)
            c.text(cx, p.r.y1 + 155, numero_testo(valore_calorie_mostrato(p.valore)),
                   stile(FontNumeri, p.colore, HAlign::Center, VAlign::Middle));
        else
            c.text(cx, p.r.y1 + 155, txt_.TxtMancanoDati,
                   stile(FontCorpo, p.colore, HAlign::Center, VAlign::Middle));
    }

    for (std::size_t i = 0; i < 3; ++i) {
        const Obiettivo& ob = kObiettivi[i];
        const Rect& r = l.obiettivi[i];
        fondo(c, r, kWhite);
        cerchio(c, r, ob.colore, ob.icona);
        testo_riga(c, r, kTestoY, txt_.*ob.main, kTesto, 1);
        // The flag is the one agisci() tests, so the chevron appears only while a tap on the goal
        // is accepted.
        if (pronto) {
            testo_riga(c, r, kSottoY, txt_.*ob.sotto, kBlu, kSottoScala);
            draw_centred(c, kChevron, r.x2 - kIcona, r.y1 + 58, 1, kGrigio);
        } else if (ob.tipo != ObiettivoDieta::IperCalorica) {
            // These two goals keep their description and add the warning 30 below it, one
            // kInterlinea; the third shows the warning in place of its description.
            testo_riga(c, r, 55, txt_.*ob.sotto, kBlu, kSottoScala);
            testo_riga(c, r, 85, txt_.TxtMancanoDati, kRosso, kSottoScala);
        } else {
            testo_riga(c, r, kSottoY, txt_.TxtMancanoDati, kBlu, kSottoScala);
        }
    }
}

DIETA_CALCOLO_FABBISOGNO_CALORICO::DIETA_CALCOLO_FABBISOGNO_CALORICO()
    : SCHEDA_DATI_METAB({Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO, TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO}) {}

PROFILO::PROFILO() : SCHEDA_DATI_METAB({Screen::PROFILO, TXT_PROFILO}) {}

// These switches leave a plain background with the weight keypad opened on top. With prontezza off
// DietePronte stays 0, and with adattaAltezza off the screen keeps its own height and the saved
// scroll is not clamped.
AGGIORNA_PESO::AGGIORNA_PESO()
    : SCHEDA_DATI_METAB({.schermata = Screen::AGGIORNA_PESO,
                         .testi = TXT_AGGIORNA_PESO,
                         .titoli = false,
                         .adattaAltezza = false,
                         .prontezza = false,
                         .registraStanza = false,
                         .soloSfondo = true,
                         .apriPeso = true}) {}

}  // namespace fortivo
