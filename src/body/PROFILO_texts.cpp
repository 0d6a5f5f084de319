#include "PROFILO_texts.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

namespace {
TxtDietaCalcoloFabbisognoCalorico con_titolo(Engine& e, const char* it, const char* es, const char* en) {
    TxtDietaCalcoloFabbisognoCalorico t = TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(e);
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    t.TitoloStanza = lang == "it" ? it : lang == "es" ? es : en;
    if (lang == "it") {
        t.TxtInserisciDati = "Dati:";
        t.TxtLivelloAttivita = "Livello di attività:";
    }
    return t;
}
}  // namespace

TxtDietaCalcoloFabbisognoCalorico TXT_PROFILO(Engine& e) {
    return con_titolo(e, "Profilo Utente", "Perfil de Usuario", "User Profile");
}

TxtDietaCalcoloFabbisognoCalorico TXT_AGGIORNA_PESO(Engine& e) {
    return con_titolo(e, "Modifica Peso", "Cambiar Peso", "Edit Weight");
}

}  // namespace fortivo
