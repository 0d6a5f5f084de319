#include "NOTIFICHE_PUSH_REMOTE.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "consent/consent.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "shell/utilities.hpp"

namespace fortivo {

namespace {
int screen_by_room_name(Engine& e, const std::string& name) {
    for (const ScreenDef* d : e.screens())
        if (d->roomName() == name) return d->number;
    return -1;
}
}  // namespace

int push_target(Engine& e, const std::string& data) {
    int found = -1;
    for (std::string piece : string_split(",", data, 0)) {
        std::erase(piece, '"');
        const auto parts = string_split(":", piece, 0);
        if (parts.size() < 2 || std::find(parts.begin(), parts.end(), "stanza") == parts.end())
            continue;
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
    if (r.status != 0) {
        auto err = r.data.find("error");
        engine().log().write({"PUSH", "ERRORE", err == r.data.end() ? "" : err->second});
        return;
    }
    auto type = r.data.find("type");
    if (type != r.data.end() && type->second == "register") {
        auto id = r.data.find("reg_id");
        SettingsGlobals& g = global<SettingsGlobals>(*this);
        g.reg_id = id == r.data.end() ? "" : id->second;
        IniFile ini = open_main_settings(engine());
        store_registration_id(ini, g.reg_id);
        ini.close();
        return;
    }
    auto data = r.data.find("data");
    const int n = push_target(engine(), data == r.data.end() ? "" : data->second);
    if (n < 0) return;
    target_ = n;
    setAlarm(0, 20);
}

void NOTIFICHE_PUSH_REMOTE::alarm(int) {
    if (target_ >= 0) engine().gotoScreen(target_);
    target_ = -1;
}

}  // namespace fortivo
