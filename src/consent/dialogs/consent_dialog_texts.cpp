/*
 * Supplies the wording of the consent dialogs in Italian, Spanish and English. testi_dialogo picks
 * a set of four texts by dialog, in the order heading, question, yes label and no label, while
 * testi_link gives the two document captions, which do not depend on the dialog. Both first turn
 * the app's language into a table language and then let testo choose among the three variants.
 * Everything rests on position, so neither the languages nor the four texts may be reordered.
 */
#include "consent_dialogs.hpp"

#include "shell/texts.hpp"

namespace fortivo {

// Builds the texts anew on each call and returns them by value, so a changed language shows up the
// next time a dialog asks. Nothing is cached between calls.
TestiDialogo testi_dialogo(Dialog d, const std::string& GlobalLingua) {
    // Converted once, so that all four texts of a dialog come out in the same language.
    const std::string l = lingua_tabella(GlobalLingua);
    // There is no default label, so compilers that check enum switches can point out a dialog that
    // was added without a case here.
    switch (d) {
    case Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI:
        // Adjacent literals join into one string, and commas separate the languages. A comma
        // slipped between two pieces would split one text into two entries and shift the languages
        // after it. The space at the end of a piece is needed too, or the words on either side of
        // the break run together.
        return {testo(l, {"NOTIFICHE PERSONALIZZATE",
                          "NOTIFICACIONES PERSONALIZADAS",
                          "CUSTOMIZED NOTIFICATIONS"}),
                testo(l, {"Vuoi ricevere notifiche basate sui tuoi dati che ti aiuteranno a "
                          "RIMANERE IN FORMA? Le norme sulla privacy ti dicono di più. Potrai "
                          "disattivarle in qualsiasi momento.",
                          "¿Quieres recibir notificaciones basadas en tus datos que te ayudarán "
                          "a MANTENERTE EN FORMA? Podrás desactivarlas en cualquier momento.",
                          "Do you want notifications based on your data that will help you GET "
                          "IN SHAPE? You can disable them at any time."}),
                testo(l, {"SI, CERTO",
                          "SÍ, SEGURO",
                          "YES, SURE"}),
                testo(l, {"NO, GRAZIE",
                          "NO, GRACIAS",
                          "NO, THANKS"})};
    // Yes means switching off here, the reverse of the activation dialog, so the Italian labels
    // spell out what each button does. The Spanish and English ones are a bare yes and no, which
    // makes sense only together with the question above them.
    case Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI:
        return {testo(l, {"DISATTIVARE LE NOTIFICHE",
                          "DESHABILITAR LAS NOTIFICACIONES",
                          "DISABLE NOTIFICATIONS"}),
                testo(l, {"Vuoi davvero disattivare le notifiche dell'app? L'app non potrà più "
                          "inviarti informazioni per rendere la tua esperienza il più efficace "
                          "possibile.",
                          "¿De verdad quieres desactivar las notificaciones de la app? La app "
                          "ya no podrá personalizar tu experiencia para que sea lo más eficaz "
                          "posible.",
                          "Do you really want to disable the app's notifications? The app will "
                          "no longer be able to personalise your experience to make it as "
                          "effective as possible."}),
                testo(l, {"SI, DISATTIVALE",
                          "SÍ",
                          "YES"}),
                testo(l, {"NO, NON DISATTIVARLE",
                          "NO",
                          "NO"})};
    // The question quotes the yes label word for word, "OK, CREATE ACCOUNT" in English, and says
    // that pressing it accepts the terms. Changing a label means changing the quotation in the
    // same language, or the text refers to a button that is not there. The no label announces that
    // the app closes, so it has to agree with what the dialog does on a refusal.
    case Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI:
        return {testo(l, {"CREA UN ACCOUNT",
                          "Crear una cuenta",
                          "CREATE AN ACCOUNT"}),
                testo(l, {"Per usare i servizi di TARVIX è necessario registrarsi. Premendo "
                          "\"OK, CREA ACCOUNT\" dichiari di accettare i termini e le condizioni "
                          "e le norme sulla privacy, compreso il trattamento dei tuoi dati.",
                          "Para usar los servicios de TARVIX es necesario registrarse y "
                          "autorizar el tratamiento de tus datos. Al pulsar \"OK, CREAR "
                          "CUENTA\" declaras que aceptas los términos y condiciones y la "
                          "política de privacidad, incluido el tratamiento de tus datos.",
                          "To use the services of TARVIX you need to register and authorise the "
                          "processing of your data. By pressing \"OK, CREATE ACCOUNT\" you "
                          "accept the terms and conditions and the privacy policy, including "
                          "the processing of your data."}),
                testo(l, {"OK, CREA ACCOUNT",
                          "OK, CREAR CUENTA",
                          "OK, CREATE ACCOUNT"}),
                testo(l, {"NO, Chiudi l'APP",
                          "NO, cierra la aplicación",
                          "NO, Close the APP"})};
    // The yes label is quoted in the question here as well, but split across two literals in all
    // three languages. Searching for the whole label therefore finds only the button text, and the
    // quotation has to be updated by hand. The label also promises a login step, so yes covers
    // both the authorisation and going on to that login.
    case Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI:
        return {testo(l, {"TRATTAMENTO DATI",
                          "Procesamiento de datos",
                          "DATA PROCESSING"}),
                testo(l, {"Per avere statistiche personalizzate e un'esperienza migliore devi "
                          "autorizzare il trattamento dei tuoi dati personali. Premendo \"OK, "
                          "CONTINUA CON FACEBOOK\" accetti i termini e le norme sulla privacy e "
                          "autorizzi il trattamento dei tuoi dati.",
                          "Para tener estadísticas personalizadas y una experiencia mejor debes "
                          "autorizar el tratamiento de tus datos personales. Al pulsar \"OK, "
                          "CONTINUAR CON FACEBOOK\" aceptas los términos y la política de "
                          "privacidad y autorizas el tratamiento de tus datos.",
                          "For personalised statistics and a better experience you need to "
                          "authorise the processing of your personal data. By pressing \"OK, "
                          "CONTINUE WITH FACEBOOK\" you accept the terms and the privacy policy "
                          "and authorise the processing of your data."}),
                testo(l, {"OK, CONTINUA CON FACEBOOK",
                          "OK, CONTINUAR CON FACEBOOK",
                          "OK, CONTINUE WITH FACEBOOK"}),
                testo(l, {"NO, CHIUDI",
                          "NO, Cierra",
                          "NO, CLOSE"})};
    // One yes answers two things at once, deleting the personal data linked to the app and ending
    // their processing. The scope is narrower than in the reset dialog, which speaks of all the
    // app's data, so the two wordings should stay distinct.
    case Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI:
        return {testo(l, {"CANCELLA DATI",
                          "Eliminar datos",
                          "DELETE DATA"}),
                testo(l, {"Vuoi davvero cancellare i dati personali legati all'app e "
                          "interromperne il trattamento? L'app non potrà più rendere la tua "
                          "esperienza il più efficace possibile.",
                          "¿De verdad quieres eliminar los datos personales vinculados a la app "
                          "y detener su tratamiento? La app ya no podrá hacer tu experiencia lo "
                          "más eficaz posible.",
                          "Do you really want to delete the personal data linked to the app and "
                          "stop their processing? The app will no longer be able to make your "
                          "experience as effective as possible."}),
                testo(l, {"SI, CANCELLA E DISATTIVA",
                          "SI, CANCELAR Y DESACTIVAR",
                          "YES, CANCEL AND DISABLE"}),
                testo(l, {"NO, NON DISATTIVARE",
                          "NO, NO DESACTIVAR",
                          "NO, DO NOT DISABLE"})};
    // The question warns that progress and statistics are lost, which the data deletion text does
    // not mention. The yes label names the deletion again, so that the button is clear by itself.
    case Dialog::GDPR_RESETTA_APP_CHIEDI:
        return {testo(l, {"RESETTA APP",
                          "APP RESET",
                          "APP RESET"}),
                testo(l, {"Attenzione! Sei sicuro di voler cancellare tutti i dati dell'app? "
                          "Tutti i progressi e le statistiche andranno persi.",
                          "¡Atención! ¿Seguro que quieres borrar todos los datos de la app? Se "
                          "perderán todos los progresos y las estadísticas.",
                          "Warning! Are you sure you want to delete all of the app's data? All "
                          "your progress and statistics will be lost."}),
                testo(l, {"SI, CANCELLA I DATI",
                          "OK BORRAR DATOS",
                          "OK, DELETE DATA"}),
                testo(l, {"NO, NON CANCELLARE",
                          "NO, NO BORRAR",
                          "NO, DON'T DELETE"})};
    // Has no wording here; it is listed so that the switch covers it, and it leaves through the
    // empty result below.
    case Dialog::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE:
        break;
    }
    // A value-initialised set, which callers must be ready to receive for a dialog without texts.
    return {};
}

// Terms come first and privacy second; swapping them would put each caption on the other
// document's link.
TestiLink testi_link(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"TERMINI E CONDIZIONI", "TERMINOS Y CONDICIONES", "TERMS AND CONDITIONS"}),
            testo(l, {"NORME SULLA PRIVACY", "POLITICA DE PRIVACIDAD", "PRIVACY POLICY"})};
}

}  // namespace fortivo
