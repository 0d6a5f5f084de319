/*
 * Replaces the keypad's single number with separate feet and inches fields. The field buttons set
 * QualeCampo, the inherited keys edit the text it selects, and step() copies both texts, their
 * opacity and any refusal onto the buttons. On OK, conferma() reads both fields and stores them
 * with the derived centimetres in one change.
 */
#include "DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"

#include "body/dati_metab.hpp"
#include "body/unita.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr Color kBluCampo{74, 139, 245};
constexpr Color kRossoRifiuto{255, 0, 0};
const TextStyle kTestoCampo{.font = FontCorpo, .color = kWhite, .halign = HAlign::Center,
                                .valign = VAlign::Middle};
}  // namespace

LayoutTastierino DIETA_TASTIERINO_NUMERICO_FT_IN::calcola_layout(double W, double A, double B) const {
    return layout_tastierino_ft_in(W, A, B);
}

void DIETA_TASTIERINO_NUMERICO_FT_IN::crea_campi() {
    auto scegli = [](const char* quale) {
        // The cast holds because tasto() runs the action on the keypad that created the button,
        // which here is this class.
        return [quale](DIETA_TASTIERINO_NUMERICO& t) {
            static_cast<DIETA_TASTIERINO_NUMERICO_FT_IN&>(t).QualeCampo = quale;
        };
    };
    campoFT_ = tasto(layout().campoFT, kBluCampo, "", scegli("FT"))->handle();
    campoIN_ = tasto(layout().campoIN, kBluCampo, "", scegli("IN"))->handle();
    // Dresses the fields at once, replacing the black label style and full caption setup that
    // tasto() gave them.
    step();
}

// The fields show what the keys and the field buttons left, after this frame's release.
void DIETA_TASTIERINO_NUMERICO_FT_IN::step() {
    struct Campo {
        Handle h;
        const std::string& testo;
        double opacita;
        bool rifiutato;
    };
    for (const Campo& c : {Campo{campoFT_, NumeroFT, opacitaFT(), rifiutatoFT_},
                           Campo{campoIN_, NumeroIN, opacitaIN(), rifiutatoIN_}}) {
        auto* b = engine().find<Button>(c.h);
        if (!b) continue;
        b->caption = c.testo;
        b->alpha = c.opacita;
        b->style = kTestoCampo;
        if (c.rifiutato) b->style.color = kRossoRifiuto;
    }
}

void DIETA_TASTIERINO_NUMERICO_FT_IN::nuovo_tasto() {
    rifiutatoFT_ = rifiutatoIN_ = false;
}

// Empty inches are an ordinary entry for a whole number of feet; the feet must read.
bool DIETA_TASTIERINO_NUMERICO_FT_IN::conferma() {
    const auto ft = leggi_numero_digitato(NumeroFT);
    const auto in = NumeroIN.empty() ? std::optional<double>(0) : leggi_numero_digitato(NumeroIN);
    // Both marks are set before returning, so two unreadable fields turn red together. Feet "5"
    // with empty inches passes as 5 and 0.
    rifiutatoFT_ = !ft;
    rifiutatoIN_ = !in;
    if (!ft || !in) return false;
    CambioDatiMetab c;
    c.AltezzaInCm = cm_da_piedi_pollici(*ft, *in);
    c.AltezzaIN = *in;
    c.AltezzaFT = *ft;
    if (!cambio_finito(leggi_dati_metab(engine()), c)) {
        // The check judges the combined change and cannot tell which field is at fault, so both
        // are marked.
        rifiutatoFT_ = rifiutatoIN_ = true;
        return false;
    }
    if (!cambia_dati_metab(engine(), c))
        engine().log().write({"TASTIERINO", "SALVATAGGIO NON RIUSCITO", "AltezzaInCm"});
    return true;
}

}  // namespace fortivo
