/*
 * Fills the text structures of the settings, language and units screens. Each function turns
 * GlobalLingua into a table language and lets testo pick one of three strings per field. The
 * results are plain copies, so a language change shows up when the function is called again, as
 * SETTING_LISTA does on each build.
 */
#include "SETTING_texts.hpp"

#include "shell/globals.hpp"
#include "shell/texts.hpp"

namespace fortivo {

TxtSetting TXT_SETTING(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtSetting t;
    // The strings stand in the order Italian, Spanish, English in every call. A swapped pair would
    // still compile and show the wrong language.
    t.TxtTitoloStrumenti = testo(l, {"Strumenti", "Herramientas", "Tools"});
    t.TxtExitApp = testo(l, {"Chiudi l'applicazione", "Cierra la aplición", "Close app"});
    t.TXT_AUDIO_SETTING = testo(l, {"Imposta Audio", "Configuraciones de Audio", "Audio Settings"});
    t.TXT_MUSICA = testo(l, {"Musica", "Musica", "Music"});
    t.TXT_RESPIRO = testo(l, {"Respiro", "Respiración", "Breathing"});
    t.TXT_VOCE = testo(l, {"Voce", "Voz", "Voice"});
    t.TXT_MORE_SETTINGS = testo(l, {"Altre Impostazioni", "Mas Ajustes", "More Settings"});
    t.TXT_REMINDER = testo(l, {"Reminder", "Recordatorio", "Reminder"});
    t.TXT_NOTIFICHE = testo(l, {"Notifiche", "Notificaciones", "Notifications"});
    t.TxtCambiaLingua =
        testo(l, {"Impostazioni Lingua", "Configuración de Idioma", "Language Setting"});
    t.TxtCambiaUnita = testo(l, {"Cambia Unità di Misura", "Cambiar Unidades", "Edit Units"});
    // The word is the same in all three languages but is still given three times, to keep the
    // positions filled.
    t.TxtTitoloPolicy = testo(l, {"Policy", "Policy", "Policy"});
    t.TerminiCondizioni =
        testo(l, {"Termini del Servizio", "Condiciones del servicio", "Terms of Service"});
    t.PrivacyPolicy = testo(l, {"Norme sulla privacy", "Política de privacidad", "Privacy Policy"});
    t.TXT_TRATTAMENTO_DATI = testo(l, {"Dati Personali", "Datos personales", "Personal data"});
    t.TXT_RESET = testo(l, {"Resetta App", "Reset de la aplicación", "App Reset"});
    t.TXT_CANCELLA_TUTTI_DATI_APP_DA_TELEFONO =
        testo(l, {"Cancella i Dati", "Eliminar datos", "Delete Data"});
    t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
    return t;
}

TxtCambiaLinguaTesti TXT_CAMBIA_LINGUA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtCambiaLinguaTesti t;
    t.TxtScegliLingua = testo(l, {"Lingua", "Idioma", "Language"});
    // The Spanish and English columns give each language its own name, so Español reads the same
    // in both; the Italian column translates the names instead.
    t.TxtInglese = testo(l, {"Inglese", "English", "English"});
    t.TxtItaliano = testo(l, {"Italiano", "Italiano", "Italiano"});
    t.TxtSpagnolo = testo(l, {"Spagnolo", "Español", "Español"});
    t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
    return t;
}

TxtCambiaUnitaTesti TXT_CAMBIA_UNITA(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtCambiaUnitaTesti t;
    // The settings row that leads here has the same words in TXT_SETTING; change both together.
    t.TxtCambiaUnita = testo(l, {"Cambia Unità di Misura", "Cambiar Unidades", "Edit Units"});
    // Each choice joins a weight unit with a length unit, so one pick covers both.
    t.TxtUnitaAnglo =
        testo(l, {"Libbre - Piedi/Pollici", "Libras - Pies/Pulgadas", "Pounds - Feet/Inches"});
    t.TxtUnitaEuro =
        testo(l, {"Chili - Centimetri", "Kilogramos - Centímetros", "Kilograms - Centimeters"});
    t.TxtChiudi = testo(l, {"CHIUDI", "CIERRA", "CLOSE"});
    return t;
}

}  // namespace fortivo
