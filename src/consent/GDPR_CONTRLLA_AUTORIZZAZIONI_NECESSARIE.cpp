#include "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE.hpp"

#include "consent/consent.hpp"
#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/start_state.hpp"

namespace fortivo {

namespace {
constexpr const char* kSection = "AUTORIZZAZIONI";
constexpr int kTermsDialog = 253;
constexpr int kPushDialog = 247;
enum Alarm { Terms = 0, Push = 1 };

std::string read(Engine& e, const char* key, const char* def) {
    IniFile ini(data_file(e, global(e).IniPrincipale));
    return ini.readString(kSection, key, def);
}
}  // namespace

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::create() {
    Engine& e = engine();
    Termini = read(e, "AUTORIZZAZIONE_TERMINI_PRIVACY", "0");
    VersionePrivacy = read(e, "AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_PRIVACY", "NOONE");
    VersioneTermini = read(e, "AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_TERMINI", "NOONE");
    e.create<SCRIPT_VIEW_SX>(0, 0);
    if (!e.services().device->online()) {
        e.gotoScreen(Termini == "0" ? std::string("NESSUNA_CONNESSIONE") : std::string("MAIN_HOME"));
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
    if (Termini == "0") {
        openDialog(GATE_ROOM, kTermsDialog);
    } else if (global(e).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO == 1) {
        versionStep(read(e, "ULTIMA_VERSIONE_PRIVACY", "NOONE"),
                    read(e, "ULTIMA_VERSIONE_TERMINI", "NOONE"));
    } else if (e.exists<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>()) {
        setAlarm(Terms, 30);
    } else {
        versionStep("NOONE", "NOONE");
    }
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::versionStep(const std::string& latestPrivacy,
                                                          const std::string& latestTerms) {
    if (latestPrivacy != "NOONE" && latestTerms != "NOONE" &&
        (VersionePrivacy != latestPrivacy || VersioneTermini != latestTerms)) {
        openDialog(GATE_ROOM, kTermsDialog);
        return;
    }
    setAlarm(Push, 1);
}

void GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE::pushStep() {
    if (read(engine(), "AUTORIZZAZIONE_NOTIFICHE_PUSH", "0") == "0")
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
