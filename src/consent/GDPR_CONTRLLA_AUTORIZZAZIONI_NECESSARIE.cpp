#include "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE.hpp"

#include "consent/consent.hpp"
#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/start_state.hpp"

namespace fortivo {

namespace {
constexpr int kTermsDialog = 253;
constexpr int kPushDialog = 247;
enum Alarm { Terms = 0, Push = 1 };
}  // namespace

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::create() {
    Engine& e = engine();
    Termini = read_record(e, ConsentKind::TerminiPrivacy);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    if (!e.services().device->online()) {
        e.gotoScreen(never_answered(Termini) ? std::string("NESSUNA_CONNESSIONE")
                                             : std::string("MAIN_HOME"));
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
        openDialog(GATE_ROOM, kTermsDialog);
    } else if (global(e).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO == 1) {
        versionStep(read_latest_documents(open_main_settings(e)));
    } else if (e.exists<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>()) {
        setAlarm(Terms, 30);
    } else {
        versionStep(LatestDocuments{});
    }
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::versionStep(const LatestDocuments& latest) {
    if (!terms_current(Termini, latest)) {
        openDialog(GATE_ROOM, kTermsDialog);
        return;
    }
    setAlarm(Push, 1);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::pushStep() {
    if (never_answered(read_record(engine(), ConsentKind::NotifichePush)))
        openDialog(MAIN_HOME_ROOM, kPushDialog);
    else
        engine().gotoScreen("INI_FACEBOOK");
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::openDialog(int stanza, int dialog) {
    Globals& g = global(*this);
    g.StanzaPrecedente = stanza;
    g.OGGETTO_MAGICO = dialog;
    engine().gotoScreen(MAGICA_ROOM);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::drawOverlay(Canvas& c) {
    draw_loading_text(c, engine(), "LOADING...");
}

}  // namespace fortivo
