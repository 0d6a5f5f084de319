/*
 * Builds the settings list from stored values and the app's global state. create reads the texts
 * and the main settings file into valori_, then an alarm one frame later allows drawing and calls
 * SETTING_LISTA. That function adds titles and rows in display order and closes the list with the
 * button at the end. Rows carry their action as data: a script name, a screen number, or a dialog
 * for the MAGICA screen. The developer rows are added when GlobalDebug is 1.
 */
#include "SETTING.hpp"

#include "consent/consent.hpp"
#include "home/MAIN_HOME.hpp"
#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/text_breaks.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"

namespace fortivo {

namespace {
constexpr int kAlarmLista = 0;
constexpr const char* kIconaOn = "ICONA_ON";
constexpr const char* kIconaOff = "ICONA_OFF";
constexpr double kGapDatabase = 10, kGapSezione = 40;

// Where one stored value lies in the settings file, and the text used when it is absent.
struct Letto {
    const char* section;
    const char* key;
    const char* def;
};
// The order matters: the eight identity entries come first, and SETTING_LISTA shows the
// authorisations from index 8 on. Adding an identity entry means changing that index and kIdentita
// too. Keys must differ across both sections, because valori_ is filled by key alone.
constexpr Letto kLetti[] = {
    {"InfoBase", "email", "NOONE"},
    {"InfoBase", "FACEBOOK_id", "NOONE"},
    {"InfoBase", "first_name", "NOONE"},
    {"InfoBase", "last_name", "NOONE"},
    {"InfoBase", "gender", "NOONE"},
    {"InfoBase", "hometown", "NOONE"},
    {"InfoBase", "birthday", "NOONE"},
    {"InfoBase", "location", "NOONE"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_USER_ACCOUNT_IP_USER", "NOONE"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_TERMINI_PRIVACY", "0"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_TERMINI_PRIVACY_INSERITA_IN_DATABASE", "0"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_TRATTAMENTO_DATI", "0"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_TRATTAMENTO_DATI_INSERITA_IN_DATABASE", "0"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_NOTIFICHE_PUSH", "0"},
    {"AUTORIZZAZIONI", "AUTORIZZAZIONE_NOTIFICHE_PUSH_INSERITA_IN_DATABASE", "0"},
    {"AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", "NOONE"},
    {"AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH_DATABASATO", "0"},
};

// These names must match keys in kLetti, or value returns an empty text for them. Their order here
// is the order on screen.
const char* const kIdentita[] = {"email",    "FACEBOOK_id", "first_name", "last_name",
                                 "gender",   "hometown",    "birthday",   "location"};

}  // namespace

// Looks the key up without inserting it; a key that create did not read gives an empty text.
std::string SETTING::value(const std::string& key) const {
    auto it = valori_.find(key);
    return it == valori_.end() ? "" : it->second;
}

void SETTING::create() {
    Engine& e = engine();
    txt_ = TXT_SETTING(e);
    // Stays false until the alarm, so drawsItself reports false while there are no rows yet.
    PUOI_DISEGNARE = false;
    startSheet(global(*this).GlobalYviewSetting, true);
    {
        // The braces end the life of the file object before start_sweeper runs.
        IniFile ini(data_file(e, global(*this).IniPrincipale));
        for (const Letto& l : kLetti) valori_[l.key] = ini.readString(l.section, l.key, l.def);
    }
    start_sweeper(e);
    setAlarm(kAlarmLista, 1);
}

void SETTING::alarm(int i) {
    if (i != kAlarmLista) return;
    PUOI_DISEGNARE = true;
    SETTING_LISTA(*this);
}

// Every end records the screen, its own restarts included.
void SETTING::roomEnd() { global(*this).StanzaPrecedente = number_of(Screen::SETTING); }

// Consent rows show what create read from the file, while the sound and reminder rows read the
// globals at build time. A consent changed in the file later appears when the screen is created
// again.
void SETTING_LISTA(SETTING& s) {
    Engine& e = s.engine();
    ShellGlobals& g = global(e);
    s.txt_ = TXT_SETTING(e);
    const DataLinkEsterni link = DATA_LINK_ESTERNI(e);
    const TxtSetting& t = s.txt_;
    // Leaves 110 units of the overlay's width free of label text: an overlay of 576 gives labels
    // 466.
    const double W = g.GlobalOverlayW - 110;
    ListBuilder& b = s.list();

    // Must run before the GlobalDebug test further down, so that a developer sees the extra rows
    // on this same build. It only switches the flag on; for another address the flag stays as it
    // was.
    if (developer_mail(s.value("email"))) g.GlobalDebug = 1;

    // The icon shows the present state and the script does the opposite: with StatoMusica at 1 the
    // row gets ICONA_ON and MUSICA_OFF.
    const auto stato = [](ITEM_SETTING* r, bool on, const char* seOn, const char* seOff) {
        r->IconaDestra = on ? kIconaOn : kIconaOff;
        r->ScriptDaEseguire = on ? seOn : seOff;
    };
    // Returns the row so that a caller can add to it, as the ANALYTICS row does with
    // VariabileTemporanea.
    const auto vai = [&](const std::string& label, Screen dove, double gap = 0) {
        ITEM_SETTING* r = b.setting(label, W, gap);
        r->RoomGoto = number_of(dove);
        return r;
    };
    // A dialog is not a screen of its own here: the row goes to MAGICA and names in
    // ISTANZA_DA_CREARE the dialog to be made there.
    const auto dialogo = [&](ITEM_SETTING* r, Dialog d) {
        r->RoomGoto = number_of(Screen::MAGICA);
        r->ISTANZA_DA_CREARE = number_of(d);
    };
    // The script name is the same for every link; QualeUrlAprire tells the rows apart.
    const auto link_row = [&](const std::string& label, const std::string& url) {
        ITEM_SETTING* r = b.setting(label, W);
        r->ScriptDaEseguire = "URL_OPEN";
        r->QualeUrlAprire = url;
    };

    b.title(t.TxtTitoloStrumenti);
    // The exit row is built on Android alone.
    if (e.services().device->system() == SystemProfile::Android) vai(t.TxtExitApp, Screen::USCITA);
    b.title(t.TXT_AUDIO_SETTING);
    stato(b.setting(t.TXT_MUSICA, W), g.StatoMusica == 1, "MUSICA_OFF", "MUSICA_ON");
    stato(b.setting(t.TXT_RESPIRO, W), g.StatoRespiro == 1, "RESPIRO_OFF", "RESPIRO_ON");
    stato(b.setting(t.TXT_VOCE, W), g.StatoVoce == 1, "VOCE_OFF", "VOCE_ON");
    b.title(t.TXT_MORE_SETTINGS);
    // Any state from 1 up counts as on here, while the three sound rows need exactly 1.
    stato(b.setting(t.TXT_REMINDER, W), g.GlobalStatoNotifiche >= 1, "NOTIFICHE_OFF", "NOTIFICHE_ON");
    {
        ITEM_SETTING* r = b.setting(t.TXT_NOTIFICHE, W);
        // Consents are stored as text, and the default "0" shows as off. The helper stato does not
        // fit this row, because its tap must first open a dialog that asks for the opposite
        // choice.
        const bool on = s.value("AUTORIZZAZIONE_NOTIFICHE_PUSH") == "1";
        r->IconaDestra = on ? kIconaOn : kIconaOff;
        dialogo(r, on ? Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI
                      : Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI);
    }
    vai(t.TxtCambiaLingua, Screen::CAMBIA_LINGUA);
    vai(t.TxtCambiaUnita, Screen::CAMBIA_UNITA);
    b.title(t.TxtTitoloPolicy);
    link_row(t.TerminiCondizioni, link.LinkTermini);
    link_row(t.PrivacyPolicy, link.LinkPrivacy);
    {
        ITEM_SETTING* r = b.setting(t.TXT_TRATTAMENTO_DATI, W);
        // Works like the push consent: a stored "1" leads to the dialog for revoking, anything
        // else to the one for accepting.
        const bool on = s.value("AUTORIZZAZIONE_TRATTAMENTO_DATI") == "1";
        r->IconaDestra = on ? kIconaOn : kIconaOff;
        dialogo(r, on ? Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI
                      : Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI);
    }
    b.title(t.TXT_RESET);
    // The tap deletes nothing by itself; it leads to a dialog that asks first.
    dialogo(b.setting(t.TXT_CANCELLA_TUTTI_DATI_APP_DA_TELEFONO, W), Dialog::GDPR_RESETTA_APP_CHIEDI);

    if (g.GlobalDebug == 1) {
        // Display rows keep the default action: a tap goes home.
        b.title("DEBUG - INFO UTENTE");
        // A developer copies these values whole (a push id is one 64-character word).
        Canvas& cv = e.canvas();
        const TextStyle valore{.font = FontLista};
        // A field that was never stored shows its default, for example "email: NOONE".
        for (const char* k : kIdentita)
            b.setting(break_long_words(cv, std::string(k) + ": " + s.value(k), valore, W), W);

        b.title("DEBUG - AUTORIZZAZIONI");
        // Index 8 is the first entry after the identity keys, which the loop above has already
        // shown.
        for (std::size_t i = 8; i < std::size(kLetti); ++i) {
            std::string label = kLetti[i].key;
            for (char& c : label)
                if (c == '_') c = ' ';
            // The one label of the table that keeps an underscore.
            if (label == "AUTORIZZAZIONE TERMINI PRIVACY INSERITA IN DATABASE")
                label = "AUTORIZZAZIONE TERMINI PRIVACY INSERITA IN_DATABASE";
            // The lookup needs the key with its underscores, so it is taken from the table again
            // and not from the changed label. AUTORIZZAZIONE_NOTIFICHE_PUSH, for instance, is
            // shown with spaces but looked up as written.
            const std::string key = kLetti[i].key;
            const bool database = key.ends_with("_INSERITA_IN_DATABASE");
            // The last entry gets a gap of 40. Its key ends in _DATABASATO, so the test for
            // database rows, which comes first and gives 10, does not catch it.
            const bool ultima = i + 1 == std::size(kLetti);
            b.setting(break_long_words(cv, label + ": " + s.value(key), valore, W), W,
                  database ? kGapDatabase : ultima ? kGapSezione : 0);
        }

        b.title("DEBUG - PRINCIPALI");
        {
            // Label and script test the same flag and must change together, so that the row does
            // what it says.
            ITEM_SETTING* r = b.setting(g.VisualDebug == 1 ? "DISATTIVA VISUAL DEBUG" : "ATTIVA VISUAL DEBUG", W);
            r->ScriptDaEseguire = g.VisualDebug == 1 ? "VISUAL_DEBUG_OFF" : "VISUAL_DEBUG_ON";
        }
        b.setting("DISTRUGGI INI PRINCIPALE", W)->ScriptDaEseguire = "DISTRUGGI_INI_PRINCIPALE";
        dialogo(b.setting("CHIEDI TEST ACCETTA TERMINI PRIVACY", W),
                Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI);
        vai("TEST ROOM NOTIFICHE PUSH REMOTE LANDING", Screen::NOTIFICHE_PUSH_REMOTE_LANDING);
        vai("ROOM RICHIEDE FACEBOOK LOGIN", Screen::RICHIEDE_FACEBOOK_LOGIN);
        vai("ROOM TESTA SUONI", Screen::TESTA_SUONI, kGapSezione);
        vai("ANALYTICS", Screen::DEBUG_TOTALE, kGapSezione)->VariabileTemporanea = "ANALYTICS";
        vai("ROOM_DEBUG_PULSANTI", Screen::DEBUG_PULSANTI);
        vai("ROOM_VOTA_APP", Screen::VOTA_APP);
        b.setting("ROOM_DEBUG_TOTALE", W)->ScriptDaEseguire = "DEBUG_TOTALE_COMPLETO";

        b.title("Debug");
        b.setting("NOTIFICA DEBUG", W)->ScriptDaEseguire = "NOTIFICA_DEBUG";
        b.setting("Lista Notifiche", W)->ScriptDaEseguire = "LISTA_NOTIFICHE";
        b.setting("RiChiedi Notifiche", W)->ScriptDaEseguire = "DEBUG_RICHIEDI_NOTIFICHE";

        b.title("ALTRI DEBUG");
        // Label and target come from the same list entry, so adding a screen to the list is enough
        // to give it a row.
        for (Screen sc : {Screen::MAIN_TRACK_CALORIE, Screen::MAIN_TRACK_PESO, Screen::AGGIORNA_PESO})
            vai("ROOM_" + std::string(screen_name(sc)), sc);
        // This row runs a script instead of opening a screen, which is why it stands between two
        // loops and not in one list.
        b.setting("DEBUG_SETTA_PESO_ANTICO", W)->ScriptDaEseguire = "DEBUG_SETTA_PESO_ANTICO";
        for (Screen sc : {Screen::PROFILO, Screen::MAIN_OBIETTIVI})
            vai("ROOM_" + std::string(screen_name(sc)), sc);

        b.title("DEBUG STANZE GENERALI");
        for (Screen sc : {Screen::NESSUNA_CONNESSIONE, Screen::CRITICA, Screen::POST_ALLENAMENTO,
                          Screen::NESSUN_COACH, Screen::PRIMO_SOCIAL, Screen::COACH_INCASSA_PUNTI,
                          Screen::CONDIVIDI_APP, Screen::PROBLEMI_FACEBOOK,
                          Screen::PRIMA_RACCOLTA_PUNTI, Screen::FINALE})
            vai("ROOM_" + std::string(screen_name(sc)), sc);
    }
    // The close button's callback captures a copied number, so it does not depend on the screen
    // object when it runs.
    const int dove = s.RoomDefinita;
    // Comes last, after the optional developer rows, because it closes the list and adds the
    // button beneath it.
    s.finishList(t.TxtChiudi, SETTING::kSottoLista, [dove](Engine& en) { en.gotoScreen(dove); });
}

}  // namespace fortivo
