/*
 * Reuses the calorie form's text table for two other screens by taking a copy and replacing its
 * title.
 */
#include "PROFILO_texts.hpp"

#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
TxtDietaCalcoloFabbisognoCalorico con_titolo(Engine& e, const Testo& titolo) {
    TxtDietaCalcoloFabbisognoCalorico t = TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(e);
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    t.TitoloStanza = testo(l, titolo);
    // Only Italian also gets its own wording for these two headings; the other languages keep the
    // calorie form's labels.
    if (l == "it") {
        t.TxtInserisciDati = "Dati:";
        t.TxtLivelloAttivita = "Livello di attività:";
    }
    return t;
}
}  // namespace

TxtDietaCalcoloFabbisognoCalorico TXT_PROFILO(Engine& e) {
    return con_titolo(e, {"Profilo Utente", "Perfil de Usuario", "User Profile"});
}

TxtDietaCalcoloFabbisognoCalorico TXT_AGGIORNA_PESO(Engine& e) {
    return con_titolo(e, {"Modifica Peso", "Cambiar Peso", "Edit Weight"});
}

}  // namespace fortivo
