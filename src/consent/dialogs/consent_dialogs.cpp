/*
 * Asks the user to give, refuse or withdraw a consent, or to reset the app, and acts on the button
 * pressed. ConsentDialog::create() fills the texts and arms Setup; one frame later that alarm lets
 * the subclass pick its layout and then lays out the card. Consents and revocations start
 * recorders and change screen later, through the Leave or Check alarm, while their second button
 * acts at once. StanzaPrecedente in the shell globals is the shared way back, and dialogs with
 * capturesNext() keep their own copy in PROSSIMA_STANZA.
 */
#include "consent_dialogs.hpp"

#include "consent/GDPR_GET_IP_USER_VERSIONE_DOCUMENTI.hpp"
#include "consent/consent_recorders.hpp"
#include "consent/consent_records.hpp"
#include "platform/engine.hpp"
#include "shell/analytics.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"

namespace fortivo {

namespace {
// Alarm delays are counted in frames. This one is the usual wait before leaving and the gap
// between two looks of the terms check.
constexpr int kSecondo = 30;
// The terms dialog looks first after 11 frames and then every 30, so at frames 11, 41, 71 and so
// on after the answer.
constexpr int kPrimoControllo = 11;
}  // namespace

void ConsentDialog::create() {
    PromptCard::create();
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    const TestiDialogo t = testi_dialogo(dialog_, g.GlobalLingua);
    TestoSopra = t.titolo;
    TestoMedio = t.corpo;
    PulsanteOK = t.primo;
    PulsanteNO = t.secondo;
    const TestiLink l = testi_link(g.GlobalLingua);
    TerminiCondizioni = l.TerminiCondizioni;
    PrivacyPolicy = l.PrivacyPolicy;
    // Taken before Setup can rewrite StanzaPrecedente, so the copy may still be kNone; goNext()
    // copes with that.
    if (capturesNext()) PROSSIMA_STANZA = g.StanzaPrecedente;
    e.create<SCRIPT_VIEW_SX>(0, 0);
    e.create<OVERLAY_NEW>(0, 0);
    setAlarm(Setup, 1);
}

void ConsentDialog::roomStart() {
    // Replaces the copy made in create() with the value StanzaPrecedente has when the room starts.
    if (capturesNext()) PROSSIMA_STANZA = global(*this).StanzaPrecedente;
}

void ConsentDialog::alarm(int i) {
    if (i == Setup) {
        ShellGlobals& g = global(*this);
        // Writes the shared global, not a copy, so first(), leave() and goPrevious() later find
        // MAIN_HOME in place of an unset value or the host itself.
        if (homeWhenUnset() &&
            (g.StanzaPrecedente == kNone || g.StanzaPrecedente == number_of(Screen::MAGICA)))
            g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
        // The subclass must set widths, scale and colours before the card is laid out from them.
        configure();
        layoutCard();
    } else if (i == Leave) {
        leave();
    } else if (i == Check) {
        check();
    }
}

void ConsentDialog::fitted(double scala, double interlinea, double corpoExtra, bool link,
                           double quota) {
    const ShellGlobals& g = global(*this);
    const double tw = engine().canvas().pictureSize(kTrainer).w;
    layout = Layout::Fitted;
    TESTO_MEDIO_SPAZIO_SCALE = scala;
    TESTO_MEDIO_LINE_HEIGHT = interlinea;
    // The widths are what the overlay leaves beside the trainer picture. With an overlay of 1000,
    // a picture of 200 and corpoExtra 10, the body gets 810 and the title 780; with corpoExtra -20
    // both get 780.
    LarghezzaCorpo = g.GlobalOverlayW - tw + corpoExtra;
    LarghezzaTitolo = g.GlobalOverlayW - tw - 20;
    MOSTRA_PRIVACY_TERMINI = link;
    QuotaPrimo = quota;
}

// The two withdrawals: a tall fixed body, pink first, green second.
void ConsentDialog::fixedBody() {
    const ShellGlobals& g = global(*this);
    const double tw = engine().canvas().pictureSize(kTrainer).w;
    layout = Layout::Fixed;
    SpazioTxtSopraH = 450;
    TESTO_MEDIO_SPAZIO_SCALE = 0.8;
    TESTO_MEDIO_LINE_HEIGHT = 35;
    // Title and body share one width here, and this layout leaves MOSTRA_PRIVACY_TERMINI and
    // QuotaPrimo untouched.
    LarghezzaCorpo = LarghezzaTitolo = g.GlobalOverlayW - tw - 20;
    TrainerY = 270;
    PULSANTE_A_COLOR = kRosa;
    PULSANTE_B_COLOR = kVerde;
}

void ConsentDialog::goPrevious() {
    const int p = global(*this).StanzaPrecedente;
    engine().gotoScreen(p == kNone || p == number_of(Screen::MAGICA) ? number_of(Screen::MAIN_HOME)
                                                                     : p);
}

void ConsentDialog::goNext() {
    // Works from the copy, so a later change of StanzaPrecedente has no effect. Besides kNone and
    // the host, a number for which the engine finds no screen also ends at home.
    const int p = PROSSIMA_STANZA;
    engine().gotoScreen(p == kNone || p == number_of(Screen::MAGICA) || !engine().screen(p)
                            ? number_of(Screen::MAIN_HOME)
                            : p);
}

void ConsentDialog::event(const char* action) { ANALYTICS_EVENTO(engine(), action); }

// A refusal: written by the dialog alone, never sent.
void ConsentDialog::writeRefusal(const char* key) {
    IniFile ini = open_main_settings(engine());
    // Only the state key is written. The value differs from the "1" that check() reads as an
    // accepted consent.
    ini.writeString(kSezioneAutorizzazioni, key, "-1");
    ini.close();
}

// Push consent.
void GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI::configure() { fitted(0.8, 30, 10, true, 0.6); }

void GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI::first() {
    event("NOTIFICHE_PUSH_AUTORIZZATE");
    start_push_recorder(engine());
    answerState();
    const bool settings = global(*this).StanzaPrecedente == number_of(Screen::SETTING);
    // Coming from the settings screen the wait is 60 frames, otherwise 30; leave() then goes back
    // to StanzaPrecedente.
    setAlarm(Leave, settings ? 2 * kSecondo : kSecondo);
}

void GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI::second() {
    event("NOTIFICHE_PUSH_RIFIUTATE");
    // The refusal is stored before the screen change, and no recorder is started on this path.
    writeRefusal("AUTORIZZAZIONE_NOTIFICHE_PUSH");
    removeLinkRows();
    PUOI_PREMERE = 0;
    goPrevious();
}

// Push revocation.
void GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI::configure() { fixedBody(); }

void GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI::first() {
    event("NOTIFICHE_PUSH_REVOCATE");
    start_push_revocation_recorder(engine());
    answerState();
    // Waits 90 frames after starting the recorder, then leave() goes to the settings screen
    // whoever opened the dialog.
    setAlarm(Leave, 3 * kSecondo);
}

void GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI::second() {
    // Keeping the consent changes no record and sends no event; the dialog just goes back.
    PUOI_PREMERE = 0;
    goPrevious();
}

void GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI::leave() { engine().gotoScreen(Screen::SETTING); }

// Terms and privacy.
void GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI::configure() { fitted(0.7, 30, 10, true, 0.6); }

void GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI::first() {
    Engine& e = engine();
    event("TERMINI_PRIVACY_ACCETTATI");
    // Accepting the terms starts two recorders, one for the consent and one for the account, but
    // check() waits only for the terms record.
    start_terms_recorder(e);
    start_account_recorder(e);
    answerState();
    // Uses Check instead of Leave, because the exit depends on the record and not on a fixed
    // delay.
    setAlarm(Check, kPrimoControllo);
}

void GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI::second() {
    event("TERMINI_PRIVACI_RIFIUTATI");
    PUOI_PREMERE = 0;
    // Refusing the terms ends the app instead of changing screen, and nothing is written to the
    // settings.
    engine().end();
}

// Leaves once this answer's record reads "1" and the start-up documents check is over.
void GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI::check() {
    Engine& e = engine();
    const bool recorded = read_record(e, ConsentKind::TerminiPrivacy).state == "1";
    // The documents check counts as over when its flag is 1 or when no fetching object exists.
    // With the record at "1", the flag at 0 and the object alive, the dialog waits 30 more frames;
    // once the object is gone it leaves even with the flag at 0.
    const bool documenti = global(e).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO == 1 ||
                           !e.exists<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>();
    if (recorded && documenti) goNext();
    else setAlarm(Check, kSecondo);
}

// Data-processing consent.
void GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI::configure() {
    fitted(0.7, 30, 10, true, 0.6);
    // fitted() sets no colours, so a member that wants its own sets them here, before the card is
    // laid out.
    PULSANTE_A_COLOR = kBlu;
}

void GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI::first() {
    event("TRATTAMENTO_DATI_ACCETTATO");
    start_data_recorder(engine());
    answerState();
    setAlarm(Leave, kSecondo);
}

// Whoever opened the dialog, a refusal lands home.
void GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI::second() {
    event("TRATTAMENTO_DATI_RIFIUTATO");
    writeRefusal("AUTORIZZAZIONE_TRATTAMENTO_DATI");
    removeLinkRows();
    PUOI_PREMERE = 0;
    engine().gotoScreen(Screen::MAIN_HOME);
}

void GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI::leave() {
    ShellGlobals& g = global(*this);
    // RoomRitorno receives the screen that opened the dialog; Setup has already turned an unset
    // value or the host into MAIN_HOME.
    g.RoomRitorno = g.StanzaPrecedente;
    engine().gotoScreen(Screen::CONNETTI_FACEBOOK);
}

// Data-processing revocation and deletion of the personal data.
void GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI::configure() { fixedBody(); }

void GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI::first() {
    Engine& e = engine();
    event("TRATTAMENTO_DATI_REVOCATO");
    // Auth is cleared at once, without waiting for either recorder.
    global(e).Auth = 0;
    start_data_revocation_recorder(e);
    start_deletion_recorder(e);
    answerState();
    setAlarm(Leave, 3 * kSecondo);
}

void GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI::second() {
    PUOI_PREMERE = 0;
    engine().gotoScreen(Screen::SETTING);
}

void GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI::leave() { engine().gotoScreen(Screen::SETTING); }

// App reset.
void GDPR_RESETTA_APP_CHIEDI::create() {
    ConsentDialog::create();
    // Added after the base create(), so it comes later than the overlay made there.
    engine().create<BACK_HOME>(0, 0);
}

void GDPR_RESETTA_APP_CHIEDI::configure() {
    // Written 1.0 / 3 because the integer division 1 / 3 would give 0. The false leaves out the
    // privacy and terms links.
    fitted(0.8, 35, -20, false, 1.0 / 3);
    PULSANTE_A_COLOR = kRosa;
    PULSANTE_B_COLOR = kVerde;
}

void GDPR_RESETTA_APP_CHIEDI::first() {
    event("APP_RESETTATA");
    PUOI_PREMERE = 0;
    // The event goes out before the main settings are destroyed. No alarm is set and no screen is
    // chosen here, unlike in second().
    DISTRUGGI_INI_PRINCIPALE(engine());
}

// The cover shows for one frame before going back.
void GDPR_RESETTA_APP_CHIEDI::second() {
    answerState();
    setAlarm(Leave, 1);
}

void register_consent_dialogs(AppRegistry& r) {
    // Each id must match the one the class's constructor passes to ConsentDialog, since the texts
    // are chosen by that stored id and not by the registration.
    r.dialog(Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, controller<GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI>());
    r.dialog(Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI,
             controller<GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI>());
    r.dialog(Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI,
             controller<GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI>());
    r.dialog(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI,
             controller<GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI>());
    r.dialog(Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI,
             controller<GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI>());
    r.dialog(Dialog::GDPR_RESETTA_APP_CHIEDI, controller<GDPR_RESETTA_APP_CHIEDI>());
}

}  // namespace fortivo
