/*
 * Keeps each programme's progress as numbers in an INI file, under keys made from a fixed prefix
 * and the programme's code, and decides from such numbers whether a dialog is due. Finishing a
 * workout or taking a rest day raises its counters first and then tries to unlock the following
 * day. The functions work on the IniFile they are given and none of them closes it.
 */
#include <cmath>

#include "programmes/programmes.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {

constexpr const char* kInfoProgrammi = "InfoProgrammi";
constexpr const char* kInfoAvanzatori = "InfoAvanzatori";
constexpr const char* kInfoContatori = "InfoContatori";

int readInt(const IniFile& ini, const char* section, const std::string& key, int def) {
    // Values are stored as reals, so they are rounded to the nearest whole number: 2.9999 reads as
    // 3, where a plain cast would give 2.
    return static_cast<int>(std::lround(ini.readReal(section, key, def)));
}

void add_one(IniFile& ini, const char* section, const std::string& key) {
    ini.writeReal(section, key, readInt(ini, section, key, 0) + 1);
}

}  // namespace

std::string key_GiornoProgramma(std::string_view code) { return "GiornoProgramma" + std::string(code); }
std::string key_Avanzare(std::string_view code) { return "Avanzare" + std::string(code); }
std::string key_Contatore(std::string_view code) { return "Contatore" + std::string(code); }
std::string key_ContatoreTot(std::string_view code) { return "ContatoreTot" + std::string(code); }

int progress_unlocked_day(const IniFile& ini, std::string_view code) {
    return readInt(ini, kInfoProgrammi, key_GiornoProgramma(code), 1);
}
int progress_advance_count(const IniFile& ini, std::string_view code) {
    return readInt(ini, kInfoAvanzatori, key_Avanzare(code), 0);
}
int progress_counter(const IniFile& ini, std::string_view code) {
    return readInt(ini, kInfoContatori, key_Contatore(code), 0);
}
int progress_counter_total(const IniFile& ini, std::string_view code) {
    return readInt(ini, kInfoContatori, key_ContatoreTot(code), 0);
}

void progress_unlock(IniFile& ini, std::string_view code, int d) {
    // Repeating an earlier day changes nothing: with day 5 unlocked, d = 3 fails the test, while d
    // = 5 writes 6. Nothing caps the value at the programme's length, and cycle_end_dialog relies
    // on that.
    if (d >= progress_unlocked_day(ini, code))
        ini.writeReal(kInfoProgrammi, key_GiornoProgramma(code), d + 1);
}

void progress_workout_finished(IniFile& ini, std::string_view code, int d) {
    add_one(ini, kInfoContatori, key_Contatore(code));
    add_one(ini, kInfoContatori, key_ContatoreTot(code));
    add_one(ini, kInfoAvanzatori, key_Avanzare(code));
    progress_unlock(ini, code, d);
}

void progress_rest_day_taken(IniFile& ini, std::string_view code, int d) {
    // A rest day counts towards advancing but leaves both workout counters alone.
    add_one(ini, kInfoAvanzatori, key_Avanzare(code));
    progress_unlock(ini, code, d);
}

void progress_cycle_dialog_opened(IniFile& ini, std::string_view code) {
    ini.writeReal(kInfoAvanzatori, key_Avanzare(code), 0);
}

void progress_restart(IniFile& ini, std::string_view code) {
    // Written directly because progress_unlock never lowers the day. The counters and the advance
    // count keep their values.
    ini.writeReal(kInfoProgrammi, key_GiornoProgramma(code), 1);
}

CycleEndDialog cycle_end_dialog(int unlockedDay, int NumeroGiorni, std::string_view p) {
    // In a programme of 28 days, 28 means the last day is still open; finishing it writes 29,
    // which ends the cycle.
    if (unlockedDay <= NumeroGiorni) return CycleEndDialog::None;
    switch (next_level(p)) {
        case NextLevel::Repeat: return CycleEndDialog::Resetta;
        case NextLevel::Programme: return CycleEndDialog::Avanza;
        case NextLevel::None: break;
    }
    return CycleEndDialog::None;
}

bool advance_dialog_due(std::string_view p, int QuandoAvanzare, int avanzare) {
    // A QuandoAvanzare of 0 turns the dialog off. The comparison is strict: with 10, a count of 10
    // is not enough and 11 is.
    return next_level(p) != NextLevel::None && QuandoAvanzare != 0 && avanzare > QuandoAvanzare;
}

std::filesystem::path main_settings_file(Engine& e) {
    return data_file(e, global(e).IniPrincipale);
}

}  // namespace fortivo
