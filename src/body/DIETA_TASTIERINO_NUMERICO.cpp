/*
 * Builds the on-screen number keypad, collects what is typed and writes it into the body-data
 * record. create() computes the layout, then makes one button per key, and each button's action
 * calls back into the keypad through the virtual hooks, so the feet-and-inches keypad can change
 * what the keys do without rebuilding the grid. OK goes through conferma(), which parses, checks
 * and stores the text, and the screen is left only if it returns true. CREA_TASTIERINO_BIG opens
 * the full-width version and fills in its caption and target field afterwards.
 */
#include "DIETA_TASTIERINO_NUMERICO.hpp"

#include "body/DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"
#include "body/dati_metab.hpp"
#include "body/unita.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kVelo = 0.9;
constexpr Color kVerdeOk{0, 128, 0};
constexpr Color kRossoReset{255, 0, 0};
constexpr Color kRossoRifiuto{255, 0, 0};
constexpr Color kGrigioUnita{46, 46, 46};
constexpr const char* kIconaChiudi = "ICO_CLOSE";

const TextStyle kTestoBianco{.font = FontCorpo, .color = kWhite, .halign = HAlign::Center,
                                 .valign = VAlign::Middle};
const TextStyle kEtichettaTasto{.font = FontCorpo, .color = kBlack, .halign = HAlign::Center,
                                    .valign = VAlign::Middle};

// The keys a value typed on a keypad replaces in the record.
CambioDatiMetab cambio_digitato(const std::string& CosaModifico, bool imperiale, double x) {
    // A CosaModifico that matches none of the three words yields an empty change. Only the weight
    // depends on imperiale: height is taken as centimetres here, since the feet-and-inches keypad
    // overrides conferma() and never reaches this function.
    CambioDatiMetab c;
    if (CosaModifico == "PesoInKg") {
        c.PesoInKg = imperiale ? kg_da_lb(x) : x;
        c.PesoInLb = imperiale ? x : lb_da_kg(x);
    } else if (CosaModifico == "AltezzaInCm") {
        const PiediPollici p = piedi_pollici_da_cm(x);
        c.AltezzaInCm = x;
        c.AltezzaFT = p.AltezzaFT;
        c.AltezzaIN = p.AltezzaIN;
    } else if (CosaModifico == "EtaInAnni") {
        c.EtaInAnni = x;
    }
    return c;
}

// The change into the record; a weight also into today's histories.
bool scrivi_valore(Engine& e, const CambioDatiMetab& c) {
    if (!cambia_dati_metab(e, c)) return false;
    // The history is touched only after the record accepted the change, and a change without a
    // weight counts as done. cambio_digitato sets both weights together, so testing PesoInKg is
    // enough to dereference PesoInLb.
    return !c.PesoInKg || registra_peso_oggi(e, *c.PesoInKg, *c.PesoInLb);
}
}  // namespace

TxtTastierino TXT_TASTIERINO(Engine& e) {
    return {testo(lingua_tabella(global(e).GlobalLingua),
                  {"Cambia Unità", "Cambiar Unidades", "Edit Units"})};
}

void DIETA_TASTIERINO_NUMERICO::create() {
    const ShellGlobals& g = global(*this);
    SpazioDisponibile = piena_ ? g.Larghezza : g.AreaSinistra;
    // Must come before any tasto() call, as every button takes its rectangle from layout_.
    layout_ = calcola_layout(SpazioDisponibile, g.Altezza, g.BarraSottoH);
    for (const TastoCifra& k : layout_.cifre) {
        const char ch = k.carattere;
        tasto(k.r, kWhite, std::string(1, ch), [ch](DIETA_TASTIERINO_NUMERICO& t) {
            t.nuovo_tasto();
            t.aggiungi(ch);
        });
    }
    tasto(layout_.OK, kVerdeOk, "OK", [](DIETA_TASTIERINO_NUMERICO& t) {
        // Clears the red mark of an earlier refusal first; conferma() sets it again if the text is
        // still not accepted.
        t.nuovo_tasto();
        if (t.conferma()) t.lascia_dopo_ok();
    });
    tasto(layout_.RESET, kRossoReset, "RESET", [](DIETA_TASTIERINO_NUMERICO& t) {
        t.nuovo_tasto();
        t.azzera();
    });
    // Closing rebuilds the screen without calling conferma(), so what was typed is dropped.
    tasto(layout_.chiudi, ColoreRosaChiudi, "",
          [](DIETA_TASTIERINO_NUMERICO& t) { t.engine().rebuildScreen(); })
        ->icon = kIconaChiudi;
    Button* unita = tasto(layout_.cambiaUnita, kGrigioUnita, TXT_TASTIERINO(engine()).TxtCambiaUnita,
                          [](DIETA_TASTIERINO_NUMERICO& t) { t.engine().gotoScreen(Screen::CAMBIA_UNITA); });
    unita->style = EtichettaBianca;
    crea_campi();
}

LayoutTastierino DIETA_TASTIERINO_NUMERICO::calcola_layout(double W, double A, double B) const {
    return layout_tastierino(W, !piena_, A, B);
}

Button* DIETA_TASTIERINO_NUMERICO::tasto(const Rect& r, Color fondo, const std::string& label,
                                         std::function<void(DIETA_TASTIERINO_NUMERICO&)> azione) {
    auto* b = engine().create<Button>(0, 0);
    b->depth = depth;
    b->area = r;
    b->colour = fondo;
    b->caption = label;
    b->style = kEtichettaTasto;
    b->gated = false;
    // The button captures a handle, not a pointer, and looks the keypad up at each tap; if the
    // keypad is gone the tap does nothing.
    b->onTap = [h = handle(), azione = std::move(azione)](Engine& e) {
        if (auto* t = e.find<DIETA_TASTIERINO_NUMERICO>(h)) azione(*t);
    };
    return b;
}

bool DIETA_TASTIERINO_NUMERICO::conferma() {
    const auto valore = leggi_numero_digitato(Numero);
    // value_or(0) only lets the change be built before the check; the next test refuses unreadable
    // text, so this 0 is not stored.
    const CambioDatiMetab c = cambio_digitato(CosaModifico, imperiale_, valore.value_or(0));
    if (!valore || !cambio_finito(leggi_dati_metab(engine()), c)) {
        rifiutato_ = true;
        return false;
    }
    // A failed save is logged and still returns true, so the keypad closes instead of marking the
    // number red.
    if (!scrivi_valore(engine(), c))
        engine().log().write({"TASTIERINO", "SALVATAGGIO NON RIUSCITO", CosaModifico});
    return true;
}

void DIETA_TASTIERINO_NUMERICO::lascia_dopo_ok() {
    Engine& e = engine();
    // On the weight update screen OK moves on to the weight tracking screen; elsewhere a rebuild
    // is enough to drop the keypad and show the new value.
    if (e.onScreen(Screen::AGGIORNA_PESO)) e.gotoScreen(Screen::MAIN_TRACK_PESO);
    else e.rebuildScreen();
}

// The keys draw themselves over the veil.
void DIETA_TASTIERINO_NUMERICO::drawOverlay(Canvas& c) {
    const LayoutTastierino& l = layout_;
    c.rect(0, 0, SpazioDisponibile, global(*this).Altezza, kBlack, kVelo);
    c.text(l.centroX, l.testoY, Testo, kTestoBianco);
    if (!mostra_numero()) return;
    TextStyle numero = kTestoBianco;
    if (rifiutato_) numero.color = kRossoRifiuto;
    c.text(l.centroX, l.numeroY, Numero, numero);
}

void CREA_TASTIERINO_BIG(Engine& e, OspiteTastierino& ospite) {
    const TxtDietaCalcoloFabbisognoCalorico txt = TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(e);
    ospite.PulsantiOff = 1;
    DIETA_TASTIERINO_NUMERICO* k = nullptr;
    if (unita_imperiale(global(e).QualeUnita)) {
        k = e.create<DIETA_TASTIERINO_NUMERICO_ANGLO_BIG>(0, 0);
        k->Testo = txt.TxtPesoInLb;
    } else {
        k = e.create<DIETA_TASTIERINO_NUMERICO_BIG>(0, 0);
        k->Testo = txt.TxtPesoInKg;
    }
    // Testo and CosaModifico are set after creation, which works because the keypad reads them
    // only when drawing and on OK, not in create().
    k->CosaModifico = "PesoInKg";
}

}  // namespace fortivo
