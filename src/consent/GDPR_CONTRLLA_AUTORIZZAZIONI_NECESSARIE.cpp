/*
 * Decides at start-up whether the user must be asked about the terms or push notifications before
 * going on. Creation reads the terms record and sorts out the offline case; online, the Terms
 * alarm waits for the document versions and the Push alarm follows once the terms are current.
 * Every outcome is a screen change, with dialogs reached through the MAGICA screen.
 */
#include "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE.hpp"

#include "consent/consent.hpp"
#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

namespace {
enum Alarm { Terms = 0, Push = 1 };
}  // namespace

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::create() {
    Engine& e = engine();
    Termini = read_record(e, ConsentKind::TerminiPrivacy);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    if (!e.services().device->online()) {
        // Offline the versions are not compared: an earlier answer to the terms is enough to reach
        // home.
        e.gotoScreen(never_answered(Termini) ? Screen::NESSUNA_CONNESSIONE : Screen::MAIN_HOME);
        return;
    }
    setAlarm(Terms, 1);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::alarm(int i) {
    if (i == Terms) termsStep();
    else if (i == Push) pushStep();
}

// Polls once a second for the document versions; no fetch in this start means none to compare.
void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::termsStep() {
    Engine& e = engine();
    if (never_answered(Termini)) {
        openDialog(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE, Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI);
    } else if (global(e).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO == 1) {
        // The fetch stores the versions a second before raising this flag, and raises it before
        // destroying itself, so the flag is tested ahead of the object's existence.
        versionStep(read_latest_documents(open_main_settings(e)));
    } else if (e.exists<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>()) {
        setAlarm(Terms, 30);
    } else {
        versionStep(LatestDocuments{});
    }
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::versionStep(const LatestDocuments& latest) {
    if (!terms_current(Termini, latest)) {
        openDialog(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE, Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI);
        return;
    }
    setAlarm(Push, 1);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::pushStep() {
    // Read afresh here, unlike Termini, which is the copy taken at creation.
    if (never_answered(read_record(engine(), ConsentKind::NotifichePush)))
        openDialog(Screen::MAIN_HOME, Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI);
    else
        engine().gotoScreen(Screen::INI_FACEBOOK);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::openDialog(Screen stanza, Dialog dialog) {
    ShellGlobals& g = global(*this);
    // Both globals are set before the screen change, so they are in place when MAGICA starts.
    g.StanzaPrecedente = number_of(stanza);
    g.OGGETTO_MAGICO = number_of(dialog);
    engine().gotoScreen(Screen::MAGICA);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::drawOverlay(Canvas& c) {
    draw_loading_text(c, engine(), "LOADING...");
}

}  // namespace fortivo
