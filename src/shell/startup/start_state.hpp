#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/services.hpp"
#include "platform/textdata.hpp"

namespace fortivo {

// The start-up routines of the shell.
void INI_GLOBALI(Engine& e);
void INI_MODIFICABILI(Engine& e);
std::string PRIMO_INFO_TRA(Engine& e);
// App reset: deletes the main settings file and the credential file, then restarts the app.
// Callers return at once: no further event of this frame runs.
void DISTRUGGI_INI_PRINCIPALE(Engine& e);
void MIGRA_DA_PRCEDENTE(Engine& e);

// The geometry globals of the start-up screen (all but BarraSottoH).
void INI_GEOMETRIA(Engine& e);

// Creation and repair of the four protected data files.
void INI_FILE_PROTETTI(Engine& e);
// A list file: the whole list serialised in section Lists, key "0"; absent or "" is empty.
TextList read_list_file(Engine& e, const std::string& name);
// Saves the whole list atomically; false when the save failed (the old file is then intact).
bool write_list_file(Engine& e, const std::string& name, const TextList& list);

// Today's day key: day "-" month "-" year without leading zeros (4-7-2019).
std::string day_key(const DateTime& t);

// Moves a PASSWORD or PASSWORD_VECCHIA found in an INI file into the credential file.
void credential_migrate(Engine& e, const std::string& iniName);

// "loading..." as the start-up screens draw it: white, centred at half the height.
void draw_loading_text(Canvas& c, Engine& e, const std::string& text);

}  // namespace fortivo
