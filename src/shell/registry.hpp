#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// Constant tables of one app instance: the dialogs the dialog host can show by number,
// and the pages of the generic left-area screen. Tests register their own on their app.
struct ShellRegistry {
    std::map<int, std::function<void(Engine&)>> dialogs;
};

}  // namespace fortivo
