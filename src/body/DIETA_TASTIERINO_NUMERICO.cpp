#include "DIETA_TASTIERINO_NUMERICO.hpp"

#include "body/DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"
#include "body/dati_metab.hpp"
#include "body/unita.hpp"
#include "shell/app_identity.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr double kVelo = 0.9;
constexpr Color kVerdeOk{0, 128, 0};
constexpr Color kRossoReset{255, 0, 0};
constexpr Color kRossoRifiuto{255, 0, 0};
constexpr Color kGrigioUnita{46, 46, 46};
constexpr const char* kIconaChiudi = "ICO_CLOSE";

TextStyle stile(const char* font, Color colore) {
    return {.font = font, .color = colore, .halign = HAlign::Center, .valign = VAlign::Middle};
}

// A value typed on a keypad into the record; a weight also into today's histories.
bool scrivi_valore(Engine& e, const std::string& CosaModifico, bool imperiale, double x) {
    CambioDatiMetab c;
    if (CosaModifico == "PesoInKg") {
        const double kg = imperiale ? kg_da_lb(x) : x;
        const double lb = imperiale ? x : lb_da_kg(x);
        c.PesoInKg = kg;
        c.PesoInLb = lb;
        return cambia_dati_metab(e, c) && registra_peso_oggi(e, kg, lb);
    }
    if (CosaModifico == "AltezzaInCm") {
        const PiediPollici p = piedi_pollici_da_cm(x);
        c.AltezzaInCm = x;
        c.AltezzaFT = p.AltezzaFT;
        c.AltezzaIN = p.AltezzaIN;
        return cambia_dati_metab(e, c);
    }
    if (CosaModifico == "EtaInAnni") {
        c.EtaInAnni = x;
        return cambia_dati_metab(e, c);
    }
    return true;
}
}  // namespace

TxtTastierino TXT_TASTIERINO(Engine& e) {
    return {testo(lingua_tabella(global(e).GlobalLingua),
                  {"Cambia Unità", "Cambiar Unidades", "Edit Units"})};
}

void DIETA_TASTIERINO_NUMERICO::create() {
    const ShellGlobals& g = global(*this);
    SpazioDisponibile = piena_ ? g.Larghezza : g.AreaSinistra;
    layout_ = calcola_layout(SpazioDisponibile, g.Altezza, g.BarraSottoH);
    TxtCambiaUnita = TXT_TASTIERINO(engine()).TxtCambiaUnita;
}

LayoutTastierino DIETA_TASTIERINO_NUMERICO::calcola_layout(double W, double A, double B) const {
    return layout_tastierino(W, !piena_, A, B);
}

void DIETA_TASTIERINO_NUMERICO::release(const Touch& t) {
    if (t.secondary) return;
    const double sx = t.sx, sy = t.sy;
    const LayoutTastierino& l = layout_;
    if (tocca_campi(sx, sy)) return;
    for (const TastoCifra& k : l.cifre)
        if (k.r.contiene(sx, sy)) {
            nuovo_tasto();
            aggiungi(k.carattere);
            return;
        }
    if (l.RESET.contiene(sx, sy)) {
        nuovo_tasto();
        azzera();
    } else if (l.OK.contiene(sx, sy)) {
        nuovo_tasto();
        if (conferma()) lascia_dopo_ok();
    } else if (l.chiudi.contiene(sx, sy)) {
        engine().rebuildScreen();
    } else if (l.cambiaUnita.contiene(sx, sy)) {
        engine().gotoScreen(Screen::CAMBIA_UNITA);
    }
}

bool DIETA_TASTIERINO_NUMERICO::conferma() {
    const auto valore = leggi_numero_digitato(Numero);
    if (!valore) {
        rifiutato_ = true;
        return false;
    }
    if (!scrivi_valore(engine(), CosaModifico, imperiale_, *valore))
        engine().log().write({"TASTIERINO", "SALVATAGGIO NON RIUSCITO", CosaModifico});
    return true;
}

void DIETA_TASTIERINO_NUMERICO::lascia_dopo_ok() {
    Engine& e = engine();
    if (e.onScreen(Screen::AGGIORNA_PESO)) e.gotoScreen(Screen::MAIN_TRACK_PESO);
    else e.rebuildScreen();
}

void DIETA_TASTIERINO_NUMERICO::disegna_tasto(Canvas& c, const Rettangolo& r,
                                              const std::string& label, Color fondo) const {
    c.rect(r.x, r.y, r.x + r.w, r.y + r.h, fondo);
    c.text(r.x + r.w / 2, r.y + r.h / 2, label, stile(FontCorpo, kBlack));
}

void DIETA_TASTIERINO_NUMERICO::disegna_numero(Canvas& c) const {
    const LayoutTastierino& l = layout_;
    c.text(l.centroX, l.numeroY, Numero, stile(FontCorpo, rifiutato_ ? kRossoRifiuto : kWhite));
}

void DIETA_TASTIERINO_NUMERICO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    const LayoutTastierino& l = layout_;
    c.rect(0, 0, SpazioDisponibile, g.Altezza, kBlack, kVelo);
    for (const TastoCifra& k : l.cifre) disegna_tasto(c, k.r, std::string(1, k.carattere), kWhite);
    disegna_tasto(c, l.OK, "OK", kVerdeOk);
    disegna_tasto(c, l.RESET, "RESET", kRossoReset);
    dopo_tasti(c);
    c.text(l.centroX, l.testoY, Testo, stile(FontCorpo, kWhite));
    disegna_numero(c);

    const Rettangolo& z = l.chiudi;
    c.rect(z.x, z.y, z.x + z.w, z.y + z.h, ColoreRosaChiudi);
    draw_icon(c, kIconaChiudi, z.x + z.w / 2, z.y + z.h / 2, 1, kWhite);
    const Rettangolo& u = l.cambiaUnita;
    c.rect(u.x, u.y, u.x + u.w, u.y + u.h, kGrigioUnita);
    c.text(u.x + u.w / 2, u.y + u.h / 2, TxtCambiaUnita, stile(FontTitolo, kWhite));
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
    k->CosaModifico = "PesoInKg";
}

}  // namespace fortivo
