/*
 * Connects the settings code to the shell by filling the AppRegistry that it is handed. Screens
 * get a controller that builds their object, hooks get the push listener and the reminder chooser,
 * and some screens of other modules get extras added to their lists. Nothing is opened here; the
 * shell holds the entries for later use.
 */
#include "settings/register_settings.hpp"

#include "settings/CAMBIA_LINGUA.hpp"
#include "settings/DEBUG_GO_RESETTA.hpp"
#include "settings/DEBUG_PULSANTI.hpp"
#include "settings/DEBUG_RESETTA.hpp"
#include "settings/DEBUG_TOTALE.hpp"
#include "settings/ELENCO_ESERCIZI_DEBUG.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE_LANDING.hpp"
#include "settings/PUSH_NOTIFICATION.hpp"
#include "settings/reminders.hpp"
#include "settings/SETTING.hpp"
#include "settings/SETTING_texts.hpp"
#include "settings/TESTA_SUONI.hpp"
#include "settings/settings_actions.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_settings(AppRegistry& r) {
    r.screen(Screen::SETTING, controller<SETTING>());
    r.screen(Screen::CAMBIA_LINGUA, controller<CAMBIA_LINGUA>());
    r.screen(Screen::CAMBIA_UNITA, controller<CAMBIA_UNITA>());
    r.screen(Screen::DEBUG_PULSANTI, controller<DEBUG_PULSANTI>());
    r.screen(Screen::DEBUG_RESETTA, controller<DEBUG_RESETTA>());
    r.screen(Screen::TESTA_SUONI, controller<TESTA_SUONI>());
    r.screen(Screen::ELENCO_ESERCIZI_DEBUG, controller<ELENCO_ESERCIZI_DEBUG>());
    r.screen(Screen::NOTIFICHE_PUSH_REMOTE_LANDING, controller<NOTIFICHE_PUSH_REMOTE_LANDING>());
    r.screen(Screen::DEBUG_TOTALE, controller<DEBUG_TOTALE>());
    register_settings_actions(r);
    r.hooks.offer(Hook::PushListener, controller<NOTIFICHE_PUSH_REMOTE>());
    r.hooks.offer(Hook::ReminderChooser, controller<PUSH_NOTIFICATION>());
    // Extras are appended, so those already registered for home by other modules stay in place.
    r.screenExtras[Screen::MAIN_HOME].push_back(home_reminders);
    r.screenExtras[Screen::MAIN_HOME].push_back(push_home_built);
    for (Screen s : {Screen::MAIN_SINISTRA_GENERICO, Screen::MAIN_RISORSE, Screen::MAIN_ARTICOLI})
        r.screenExtras[s].push_back(controller<DEBUG_GO_RESETTA>());
    // The text is worked out from the engine when the hook is called, not at registration, when no
    // engine is at hand.
    r.texts.offer(TextHook::SettingsClose, [](Engine& e) { return TXT_SETTING(e).TxtChiudi; });
}

}  // namespace fortivo
