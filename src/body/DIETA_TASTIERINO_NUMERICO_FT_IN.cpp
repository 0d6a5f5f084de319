#include "DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"

#include "body/dati_metab.hpp"
#include "body/unita.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr Color kBluCampo{74, 139, 245};
constexpr Color kRossoRifiuto{255, 0, 0};

TextStyle stile_campo(Color colore) {
    return {.font = FontCorpo, .color = colore, .halign = HAlign::Center, .valign = VAlign::Middle};
}
}  // namespace

LayoutTastierino DIETA_TASTIERINO_NUMERICO_FT_IN::calcola_layout(double W, double A, double B) const {
    return layout_tastierino_ft_in(W, A, B);
}

bool DIETA_TASTIERINO_NUMERICO_FT_IN::tocca_campi(double sx, double sy) {
    if (layout().campoFT.contiene(sx, sy)) QualeCampo = "FT";
    else if (layout().campoIN.contiene(sx, sy)) QualeCampo = "IN";
    else return false;
    return true;
}

void DIETA_TASTIERINO_NUMERICO_FT_IN::nuovo_tasto() {
    rifiutatoFT_ = rifiutatoIN_ = false;
}

// Empty inches are an ordinary entry for a whole number of feet; the feet must read.
bool DIETA_TASTIERINO_NUMERICO_FT_IN::conferma() {
    const auto ft = leggi_numero_digitato(NumeroFT);
    const auto in = NumeroIN.empty() ? std::optional<double>(0) : leggi_numero_digitato(NumeroIN);
    rifiutatoFT_ = !ft;
    rifiutatoIN_ = !in;
    if (!ft || !in) return false;
    CambioDatiMetab c;
    c.AltezzaInCm = cm_da_piedi_pollici(*ft, *in);
    c.AltezzaIN = *in;
    c.AltezzaFT = *ft;
    if (!cambia_dati_metab(engine(), c))
        engine().log().write({"TASTIERINO", "SALVATAGGIO NON RIUSCITO", "AltezzaInCm"});
    return true;
}

void DIETA_TASTIERINO_NUMERICO_FT_IN::dopo_tasti(Canvas& c) const {
    const LayoutTastierino& l = layout();
    for (const auto& [r, a] : {std::pair{l.campoFT, opacitaFT()}, std::pair{l.campoIN, opacitaIN()}})
        c.rect(r.x, r.y, r.x + r.w, r.y + r.h, kBluCampo, a);
}

void DIETA_TASTIERINO_NUMERICO_FT_IN::disegna_numero(Canvas& c) const {
    const LayoutTastierino& l = layout();
    c.text(l.testoFTX, l.campoTestoY, NumeroFT, stile_campo(rifiutatoFT_ ? kRossoRifiuto : kWhite));
    c.text(l.testoINX, l.campoTestoY, NumeroIN, stile_campo(rifiutatoIN_ ? kRossoRifiuto : kWhite));
}

}  // namespace fortivo
