#include "consent_dialogs.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

namespace {

struct Tre {
    TestiDialogo it, es, en;
};

Tre testi(Dialog d) {
    switch (d) {
    case Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI:
        return {{"NOTIFICHE PERSONALIZZATE",
                 "Vuoi ricevere notifiche basate sui tuoi dati che ti aiuteranno a RIMANERE IN "
                 "FORMA? Le norme sulla privacy ti dicono di più. Potrai disattivarle in "
                 "qualsiasi momento.",
                 "SI, CERTO", "NO, GRAZIE"},
                {"NOTIFICACIONES PERSONALIZADAS",
                 "¿Quieres recibir notificaciones basadas en tus datos que te ayudarán a "
                 "MANTENERTE EN FORMA? Podrás desactivarlas en cualquier momento.",
                 "SÍ, SEGURO", "NO, GRACIAS"},
                {"CUSTOMIZED NOTIFICATIONS",
                 "Do you want notifications based on your data that will help you GET IN "
                 "SHAPE? You can disable them at any time.",
                 "YES, SURE", "NO, THANKS"}};
    case Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI:
        return {{"DISATTIVARE LE NOTIFICHE",
                 "Vuoi davvero disattivare le notifiche dell'app? L'app non potrà più inviarti "
                 "informazioni per rendere la tua esperienza il più efficace possibile.",
                 "SI, DISATTIVALE", "NO, NON DISATTIVARLE"},
                {"DESHABILITAR LAS NOTIFICACIONES",
                 "¿De verdad quieres desactivar las notificaciones de la app? La app ya no "
                 "podrá personalizar tu experiencia para que sea lo más eficaz posible.",
                 "SÍ", "NO"},
                {"DISABLE NOTIFICATIONS",
                 "Do you really want to disable the app's notifications? The app will no "
                 "longer be able to personalise your experience to make it as effective as "
                 "possible.",
                 "YES", "NO"}};
    case Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI:
        return {{"CREA UN ACCOUNT",
                 "Per usare i servizi di TARVIX è necessario registrarsi. Premendo \"OK, CREA "
                 "ACCOUNT\" dichiari di accettare i termini e le condizioni e le norme sulla "
                 "privacy, compreso il trattamento dei tuoi dati.",
                 "OK, CREA ACCOUNT", "NO, Chiudi l'APP"},
                {"Crear una cuenta",
                 "Para usar los servicios de TARVIX es necesario registrarse y autorizar el "
                 "tratamiento de tus datos. Al pulsar \"OK, CREAR CUENTA\" declaras que aceptas "
                 "los términos y condiciones y la política de privacidad, incluido el "
                 "tratamiento de tus datos.",
                 "OK, CREAR CUENTA", "NO, cierra la aplicación"},
                {"CREATE AN ACCOUNT",
                 "To use the services of TARVIX you need to register and authorise the "
                 "processing of your data. By pressing \"OK, CREATE ACCOUNT\" you accept the "
                 "terms and conditions and the privacy policy, including the processing of "
                 "your data.",
                 "OK, CREATE ACCOUNT", "NO, Close the APP"}};
    case Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI:
        return {{"TRATTAMENTO DATI",
                 "Per avere statistiche personalizzate e un'esperienza migliore devi "
                 "autorizzare il trattamento dei tuoi dati personali. Premendo \"OK, CONTINUA "
                 "CON FACEBOOK\" accetti i termini e le norme sulla privacy e autorizzi il "
                 "trattamento dei tuoi dati.",
                 "OK, CONTINUA CON FACEBOOK", "NO, CHIUDI"},
                {"Procesamiento de datos",
                 "Para tener estadísticas personalizadas y una experiencia mejor debes "
                 "autorizar el tratamiento de tus datos personales. Al pulsar \"OK, CONTINUAR "
                 "CON FACEBOOK\" aceptas los términos y la política de privacidad y autorizas "
                 "el tratamiento de tus datos.",
                 "OK, CONTINUAR CON FACEBOOK", "NO, Cierra"},
                {"DATA PROCESSING",
                 "For personalised statistics and a better experience you need to authorise "
                 "the processing of your personal data. By pressing \"OK, CONTINUE WITH "
                 "FACEBOOK\" you accept the terms and the privacy policy and authorise the "
                 "processing of your data.",
                 "OK, CONTINUE WITH FACEBOOK", "NO, CLOSE"}};
    case Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI:
        return {{"CANCELLA DATI",
                 "Vuoi davvero cancellare i dati personali legati all'app e interromperne il "
                 "trattamento? L'app non potrà più rendere la tua esperienza il più efficace "
                 "possibile.",
                 "SI, CANCELLA E DISATTIVA", "NO, NON DISATTIVARE"},
                {"Eliminar datos",
                 "¿De verdad quieres eliminar los datos personales vinculados a la app y "
                 "detener su tratamiento? La app ya no podrá hacer tu experiencia lo más "
                 "eficaz posible.",
                 "SI, CANCELAR Y DESACTIVAR", "NO, NO DESACTIVAR"},
                {"DELETE DATA",
                 "Do you really want to delete the personal data linked to the app and stop "
                 "their processing? The app will no longer be able to make your experience as "
                 "effective as possible.",
                 "YES, CANCEL AND DISABLE", "NO, DO NOT DISABLE"}};
    case Dialog::GDPR_RESETTA_APP_CHIEDI:
        return {{"RESETTA APP",
                 "Attenzione! Sei sicuro di voler cancellare tutti i dati dell'app? Tutti i "
                 "progressi e le statistiche andranno persi.",
                 "SI, CANCELLA I DATI", "NO, NON CANCELLARE"},
                {"APP RESET",
                 "¡Atención! ¿Seguro que quieres borrar todos los datos de la app? Se perderán "
                 "todos los progresos y las estadísticas.",
                 "OK BORRAR DATOS", "NO, NO BORRAR"},
                {"APP RESET",
                 "Warning! Are you sure you want to delete all of the app's data? All your "
                 "progress and statistics will be lost.",
                 "OK, DELETE DATA", "NO, DON'T DELETE"}};
    case Dialog::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE:
        break;
    }
    return {};
}

}  // namespace

TestiDialogo testi_dialogo(Dialog d, const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    const Tre t = testi(d);
    return l == "it" ? t.it : l == "es" ? t.es : t.en;
}

TestiLink testi_link(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"TERMINI E CONDIZIONI", "TERMINOS Y CONDICIONES", "TERMS AND CONDITIONS"}),
            testo(l, {"NORME SULLA PRIVACY", "POLITICA DE PRIVACIDAD", "PRIVACY POLICY"})};
}

}  // namespace fortivo
