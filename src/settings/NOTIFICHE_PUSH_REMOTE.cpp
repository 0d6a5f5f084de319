/*
 * Turns push events into either a stored registration id or a delayed screen change. async sorts
 * the events: errors are logged, a registration is saved, and the rest goes through push_target
 * and then push_may_open. An accepted screen number waits in target_, and homeReached_ decides who
 * starts alarm 0: async itself once home has been built, otherwise homeBuilt. The alarm opens the
 * screen and clears target_.
 */
#include "NOTIFICHE_PUSH_REMOTE.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "consent/consent.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "shell/utilities.hpp"

namespace fortivo {

namespace {
// Returns the number of the first screen whose room name matches exactly. Callers test for a
// negative result, so real screen numbers must be 0 or more.
int screen_by_room_name(Engine& e, const std::string& name) {
    for (const ScreenDef* d : e.screens())
        if (d->roomName() == name) return d->number;
    return -1;
}
// Screens meant for users, each with a way out, and the screens only a push leads to (the fan
// gate, the scores, the coach-world prompts and their coach list). Developer tools, the start-up
// road, the dialog host and consent screens, login, the player and finish screens, the diet
// entry, the exit and no-connection screens are never opened by a push.
constexpr Screen kApribili[] = {
    Screen::MAIN_HOME,          Screen::MAIN_PROGRAMMA,
    Screen::MAIN_GIORNO_SINGOLO, Screen::PROGRAMMA_FREQUENZA,
    Screen::ELENCO_ESERCIZI,    Screen::TIPS,
    Screen::MAIN_RISORSE,       Screen::MAIN_ARTICOLI,
    Screen::MAIN_INFO,          Screen::MAIN_BENVENUTO,
    Screen::MAIN_SOCIAL,        Screen::RICHIESTE_LOAD,
    Screen::MAIN_STATISTICHE,   Screen::MAIN_TRACK_PESO,
    Screen::MAIN_TRACK_CALORIE, Screen::MAIN_OBIETTIVI,
    Screen::DIETA_PERSONALIZZATA_SETTIMANA, Screen::DIETA_INFO,
    Screen::DIETA_PERSONALIZZATA_GIORNO,    Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO,
    Screen::PROFILO,            Screen::AGGIORNA_PESO,
    Screen::PRIVACY,            Screen::PRIVACY_B,
    Screen::NOTIFICHE_PUSH_REMOTE_LANDING,  Screen::NO_REGALO,
    Screen::SI_REGALO,          Screen::FAN_SIONO,
    Screen::CLASSIFICA_GENERALE, Screen::PRIMO_SOCIAL,
    Screen::PRIMA_RACCOLTA_PUNTI, Screen::NESSUN_COACH,
    Screen::COACH_INCASSA_PUNTI,
};
}  // namespace

// This is an allow-list: a new screen stays closed to pushes until it is added to kApribili.
bool push_may_open(int screen) {
    return std::any_of(std::begin(kApribili), std::end(kApribili),
                       [screen](Screen s) { return number_of(s) == screen; });
}

void push_home_built(Engine& e) {
    for (NOTIFICHE_PUSH_REMOTE* l : e.all<NOTIFICHE_PUSH_REMOTE>()) l->homeBuilt();
}

// Scans comma-separated pieces for one that holds the word stanza. The text "stanza":"ROOM_TIPS"
// loses its quotes, splits at the colon into stanza and ROOM_TIPS, and the second part is looked
// up as a room name.
int push_target(Engine& e, const std::string& data) {
    int found = -1;
    for (std::string piece : string_split(",", data, 0)) {
        std::erase(piece, '"');
        const auto parts = string_split(":", piece, 0);
        if (parts.size() < 2 || std::find(parts.begin(), parts.end(), "stanza") == parts.end())
            continue;
        // The loop runs on after a match, so the last name that resolves wins; an unknown name
        // leaves an earlier result in place.
        if (const int n = screen_by_room_name(e, parts[1]); n >= 0) found = n;
    }
    return found;
}

void NOTIFICHE_PUSH_REMOTE::create() {
    persistent = true;
    global<SettingsGlobals>(*this).reg_id = read_registration_id(open_main_settings(engine()));
}

void NOTIFICHE_PUSH_REMOTE::async(const AsyncReply& r) {
    if (r.kind != AsyncReply::Kind::Push) return;
    // Errors leave before the type is looked at, so a failed registration does not overwrite the
    // stored id.
    if (r.status != 0) {
        auto err = r.data.find("error");
        engine().log().write({"PUSH", "ERRORE", err == r.data.end() ? "" : err->second});
        return;
    }
    auto type = r.data.find("type");
    if (type != r.data.end() && type->second == "register") {
        auto id = r.data.find("reg_id");
        SettingsGlobals& g = global<SettingsGlobals>(*this);
        // The global and the settings file get the same id; a register reply without reg_id
        // replaces the old one with an empty text in both.
        g.reg_id = id == r.data.end() ? "" : id->second;
        IniFile ini = open_main_settings(engine());
        store_registration_id(ini, g.reg_id);
        ini.close();
        return;
    }
    auto data = r.data.find("data");
    const int n = push_target(engine(), data == r.data.end() ? "" : data->second);
    if (n < 0) return;
    // The check comes before target_ is written, so a refused push leaves an earlier held target
    // alone and alarm needs no check of its own.
    if (!push_may_open(n)) {
        engine().log().write({"PUSH", "IGNORATA", std::string(engine().screen(n)->name)});
        return;
    }
    // One target is held at a time: a newer accepted push replaces the older one and, after home,
    // sets the wait anew.
    target_ = n;
    if (homeReached_) setAlarm(0, kAttesa);
}

void NOTIFICHE_PUSH_REMOTE::homeBuilt() {
    // Later builds of home stop here, so they cannot restart a wait that is already running.
    if (homeReached_) return;
    homeReached_ = true;
    if (target_ >= 0) setAlarm(0, kAttesa);
}

void NOTIFICHE_PUSH_REMOTE::alarm(int) {
    if (target_ >= 0) engine().gotoScreen(target_);
    // Clearing the target makes one push open its screen once.
    target_ = -1;
}

}  // namespace fortivo
