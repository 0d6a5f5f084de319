#pragma once
#include <string_view>

#include "platform/engine.hpp"

namespace fortivo {

// Sound, language, units and reminder toggles: each writes its key to InfoBase at once,
// keeps the view's y in GlobalYviewSetting and rebuilds the current screen.
void MUSICA_OFF(Engine& e);
void MUSICA_ON(Engine& e);
void VOCE_OFF(Engine& e);
void VOCE_ON(Engine& e);
void RESPIRO_ON(Engine& e);
void RESPIRO_OFF(Engine& e);
void LINGUA_INGLESE(Engine& e);
void LINGUA_SPAGNOLO(Engine& e);
void LINGUA_ITALIANO(Engine& e);
void UNITA_ANGLO(Engine& e);
void UNITA_EURO(Engine& e);
void NOTIFICHE_ON(Engine& e);
// Also cancels every scheduled "daily_workout" reminder.
void NOTIFICHE_OFF(Engine& e);

// Developer tools.
void DEBUG_RICHIEDI_NOTIFICHE(Engine& e);  // reminders "never asked" again; no rebuild
void LISTA_NOTIFICHE(Engine& e);           // one message box per scheduled reminder id
void NOTIFICA_DEBUG(Engine& e);            // one reminder two minutes after this minute
void VISUAL_DEBUG_ON(Engine& e);
void VISUAL_DEBUG_OFF(Engine& e);
void TOGGLE_VISUAL_DEBUG(Engine& e);
void DEBUG_MENU_COLORATO(Engine& e);       // GlobalQualeMenu 1
void DEBUG_MENU_GRIGIO(Engine& e);         // 2
void DEBUG_MENU_GRIGIO_CHIARO(Engine& e);  // 3
void DEBUG_SETTA_PESO_ANTICO(Engine& e);   // 117 kg on 7 July of this year
void DEBUG_TIPO_MENU_LATO(Engine& e, int LocalQualeMenu);
void DEBUG_COLORA_MENU(Engine& e, Color LocalColoreBarraMenu, Color LocalColoreScritteMenu);
void DEBUG_QUALE_BARRA_START(Engine& e, int LocalQualeBarraStart);

using AzioneImpostazioni = void (*)(Engine&);

struct AppRegistry;
// Registers every action above as a row action under its own name.
void register_settings_actions(AppRegistry& r);

}  // namespace fortivo
