#pragma once
#include <string>

namespace fortivo {

// The settings part of the app's globals.
struct SettingsGlobals {
    int GlobalQualeMenu = 4;  // side-menu kind a developer action sets; nothing reads it
    std::string reg_id = "NOONE";
};

}  // namespace fortivo
