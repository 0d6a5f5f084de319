/*
 * Carries out the actions behind the settings rows. The ordinary toggles go through stato() or
 * testo(), which change the global, store the same value in the ini file and rebuild the screen,
 * so memory, file and display agree. The developer actions mostly change globals alone and leave
 * the screen as it is. register_settings_actions() makes them reachable by name: those needing
 * only the engine come from one table, the others are adapted one by one.
 */
#include "settings_actions.hpp"

#include <string>

#include "platform/datetime.hpp"
#include "platform/ini_file.hpp"
#include "body/dati_metab.hpp"
#include "body/unita.hpp"
#include "shell/app_identity.hpp"
#include "shell/files.hpp"
#include "settings/reminders.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

namespace {
constexpr const char* kInfoBase = "InfoBase";

// The file is opened for a single key and closed again before returning, so the write is finished
// before a rebuild can read the file.
void scrivi(Engine& e, const char* chiave, double valore) {
    IniFile ini(data_file(e, global(e).IniPrincipale));
    ini.writeReal(kInfoBase, chiave, valore);
    ini.close();
}

void scrivi(Engine& e, const char* chiave, const std::string& valore) {
    IniFile ini(data_file(e, global(e).IniPrincipale));
    ini.writeString(kInfoBase, chiave, valore);
    ini.close();
}

// The list comes back where it was.
void ricostruisci(Engine& e) {
    // Must be saved before the rebuild, which would otherwise leave the sheet with an older
    // position to return to.
    global(e).GlobalYviewSetting = e.view().y;
    e.rebuildScreen();
}

// The member pointer picks which global to set, so one body serves all the numeric toggles. campo
// and chiave must name the same setting, or the running app and the next start would disagree. The
// rebuild comes last so that the new rows are made from the changed value.
void stato(Engine& e, int ShellGlobals::*campo, const char* chiave, int valore) {
    global(e).*campo = valore;
    scrivi(e, chiave, valore);
    ricostruisci(e);
}

// The text counterpart of stato(), with the same order of steps.
void testo(Engine& e, std::string ShellGlobals::*campo, const char* chiave, const char* valore) {
    global(e).*campo = valore;
    scrivi(e, chiave, std::string(valore));
    ricostruisci(e);
}

// The name is a view of a string literal, which lives as long as the program, so the table owns no
// memory.
struct Voce {
    std::string_view nome;
    AzioneImpostazioni esegui;
};
// The names are the keys under which rows find their action, so renaming one here also means
// changing the rows that use it. An action with further parameters doesn't fit this function type
// and is registered separately below.
constexpr Voce kAzioni[] = {
    {"MUSICA_OFF", MUSICA_OFF},
    {"MUSICA_ON", MUSICA_ON},
    {"VOCE_OFF", VOCE_OFF},
    {"VOCE_ON", VOCE_ON},
    {"RESPIRO_ON", RESPIRO_ON},
    {"RESPIRO_OFF", RESPIRO_OFF},
    {"LINGUA_INGLESE", LINGUA_INGLESE},
    {"LINGUA_SPAGNOLO", LINGUA_SPAGNOLO},
    {"LINGUA_ITALIANO", LINGUA_ITALIANO},
    {"UNITA_ANGLO", UNITA_ANGLO},
    {"UNITA_EURO", UNITA_EURO},
    {"NOTIFICHE_ON", NOTIFICHE_ON},
    {"NOTIFICHE_OFF", NOTIFICHE_OFF},
    {"DEBUG_RICHIEDI_NOTIFICHE", DEBUG_RICHIEDI_NOTIFICHE},
    {"LISTA_NOTIFICHE", LISTA_NOTIFICHE},
    {"NOTIFICA_DEBUG", NOTIFICA_DEBUG},
    {"VISUAL_DEBUG_ON", VISUAL_DEBUG_ON},
    {"VISUAL_DEBUG_OFF", VISUAL_DEBUG_OFF},
    {"TOGGLE_VISUAL_DEBUG", TOGGLE_VISUAL_DEBUG},
    {"DEBUG_MENU_COLORATO", DEBUG_MENU_COLORATO},
    {"DEBUG_MENU_GRIGIO", DEBUG_MENU_GRIGIO},
    {"DEBUG_MENU_GRIGIO_CHIARO", DEBUG_MENU_GRIGIO_CHIARO},
    {"DEBUG_SETTA_PESO_ANTICO", DEBUG_SETTA_PESO_ANTICO},
};
}  // namespace

void MUSICA_OFF(Engine& e) { stato(e, &ShellGlobals::StatoMusica, "StatoMusica", 0); }
void MUSICA_ON(Engine& e) { stato(e, &ShellGlobals::StatoMusica, "StatoMusica", 1); }
void VOCE_OFF(Engine& e) { stato(e, &ShellGlobals::StatoVoce, "StatoVoce", 0); }
void VOCE_ON(Engine& e) { stato(e, &ShellGlobals::StatoVoce, "StatoVoce", 1); }
void RESPIRO_ON(Engine& e) { stato(e, &ShellGlobals::StatoRespiro, "StatoRespiro", 1); }
void RESPIRO_OFF(Engine& e) { stato(e, &ShellGlobals::StatoRespiro, "StatoRespiro", 0); }
void LINGUA_INGLESE(Engine& e) { testo(e, &ShellGlobals::GlobalLingua, "GlobalLingua", "en"); }
void LINGUA_SPAGNOLO(Engine& e) { testo(e, &ShellGlobals::GlobalLingua, "GlobalLingua", "es"); }
void LINGUA_ITALIANO(Engine& e) { testo(e, &ShellGlobals::GlobalLingua, "GlobalLingua", "it"); }
void UNITA_ANGLO(Engine& e) { testo(e, &ShellGlobals::QualeUnita, "QualeUnita", "LbFtIn"); }
void UNITA_EURO(Engine& e) { testo(e, &ShellGlobals::QualeUnita, "QualeUnita", "KgCm"); }
// Schedules nothing itself. home_reminders() plans the chain when home is built with this state at
// 1 and GlobalResetNotifiche also at 1.
void NOTIFICHE_ON(Engine& e) { stato(e, &ShellGlobals::GlobalStatoNotifiche, "GlobalStatoNotifiche", 1); }

void NOTIFICHE_OFF(Engine& e) {
    // Cancelled first, because stato() ends by rebuilding the screen.
    cancel_reminders(e);
    stato(e, &ShellGlobals::GlobalStatoNotifiche, "GlobalStatoNotifiche", 0);
}

void DEBUG_RICHIEDI_NOTIFICHE(Engine& e) {
    // 2 is the value for which home_reminders() opens the chooser, provided that at least one
    // workout has been done.
    global(e).GlobalStatoNotifiche = 2;
    scrivi(e, "GlobalStatoNotifiche", 2);
}

void LISTA_NOTIFICHE(Engine& e) {
    for (const auto& voce : e.services().notifications->scheduled())
        if (voce.tag == kTagPromemoria) e.services().messageBox->ask(std::to_string(voce.id));
}

void NOTIFICA_DEBUG(Engine& e) {
    DateTime quando = e.services().clock->now();
    // Dropping the seconds makes the reminder fall on a full minute: at 10:15:42 it is set for
    // 10:17:00, 78 seconds later. The wait is thus more than one minute and at most two.
    quando.second = 0;
    quando = datetime_from_seconds(seconds_from_datetime(quando) + 2 * 60);
    const TxtPushNotification t = TXT_PUSH_NOTIFICATION(e);
    // Carries the ordinary reminder tag, so LISTA_NOTIFICHE shows it and cancel_reminders()
    // removes it.
    e.services().notifications->schedule(quando, t.TxtTitoloNotificaGiornoA,
                                         t.TxtTestoNotificaGiornoA, kTagPromemoria);
}

void VISUAL_DEBUG_ON(Engine& e) { global(e).VisualDebug = 1; }
void VISUAL_DEBUG_OFF(Engine& e) { global(e).VisualDebug = 0; }
// Any value other than 1 counts as off and becomes 1.
void TOGGLE_VISUAL_DEBUG(Engine& e) { global(e).VisualDebug = global(e).VisualDebug == 1 ? 0 : 1; }
void DEBUG_MENU_COLORATO(Engine& e) { global<SettingsGlobals>(e).GlobalQualeMenu = 1; }
void DEBUG_MENU_GRIGIO(Engine& e) { global<SettingsGlobals>(e).GlobalQualeMenu = 2; }
void DEBUG_MENU_GRIGIO_CHIARO(Engine& e) { global<SettingsGlobals>(e).GlobalQualeMenu = 3; }

void DEBUG_SETTA_PESO_ANTICO(Engine& e) {
    constexpr double kPesoKg = 117;
    // Starting from the clock keeps the current year; only month and day are replaced before the
    // key is made.
    DateTime giorno = e.services().clock->now();
    giorno.month = 7;
    giorno.day = 7;
    // The weight is passed in both units, with the pounds derived from the kilograms so that the
    // two cannot disagree.
    registra_peso_del_giorno(e, day_key(giorno), kPesoKg, lb_da_kg(kPesoKg));
}

void DEBUG_TIPO_MENU_LATO(Engine& e, int LocalQualeMenu) {
    global<SettingsGlobals>(e).GlobalQualeMenu = LocalQualeMenu;
}

void DEBUG_COLORA_MENU(Engine& e, Color LocalColoreBarraMenu, Color LocalColoreScritteMenu) {
    global(e).ColoreBarraMenu = LocalColoreBarraMenu;
    global(e).ColoreScritteMenu = LocalColoreScritteMenu;
}

void DEBUG_QUALE_BARRA_START(Engine& e, int LocalQualeBarraStart) {
    global(e).GlobalQualeBarraStart = LocalQualeBarraStart;
}

void register_settings_actions(AppRegistry& r) {
    // The lambda copies the function pointer and ignores the row's arguments, so it keeps no
    // reference to the loop variable.
    for (const Voce& v : kAzioni)
        r.rowAction(std::string(v.nome), [f = v.esegui](Engine& e, const ArgomentiAzione&) { f(e); });
    // The viewer's full view, whatever section an earlier row chose.
    r.rowAction("DEBUG_TOTALE_COMPLETO", [](Engine& e, const ArgomentiAzione&) {
        // Emptied before the change of screen, so that no earlier section is left when the viewer
        // opens.
        global(e).VariabileTemporanea.clear();
        e.gotoScreen(Screen::DEBUG_TOTALE);
    });
    // This and the next two only unpack the row's arguments and pass them to the function of the
    // same name.
    r.rowAction("DEBUG_TIPO_MENU_LATO", [](Engine& e, const ArgomentiAzione& a) {
        DEBUG_TIPO_MENU_LATO(e, a.LocalQualeMenu);
    });
    r.rowAction("DEBUG_COLORA_MENU", [](Engine& e, const ArgomentiAzione& a) {
        DEBUG_COLORA_MENU(e, a.LocalColoreBarraMenu, a.LocalColoreScritteMenu);
    });
    r.rowAction("DEBUG_QUALE_BARRA_START", [](Engine& e, const ArgomentiAzione& a) {
        DEBUG_QUALE_BARRA_START(e, a.LocalQualeBarraStart);
    });
}

}  // namespace fortivo
