#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

class MAIN_SINISTRA_GENERICO;

// The routines of one page of the generic left-area screen, each optional; they run with
// the screen as their context.
struct PaginaGenerica {
    std::function<void(MAIN_SINISTRA_GENERICO&)> crea;                  // ROOM_GEN_CREA_<key>
    std::function<void(MAIN_SINISTRA_GENERICO&, const Touch&)> left;    // ROOM_GEN_LEFT_<key>
    std::function<void(MAIN_SINISTRA_GENERICO&, Canvas&)> draw;         // ROOM_GEN_DRAW_<key>
    std::function<void(MAIN_SINISTRA_GENERICO&, Canvas&)> gui;          // ROOM_GEN_GUI_<key>
};

// Constant tables of one app instance: the dialogs the dialog host can show by number,
// and the pages of the generic left-area screen. Tests register their own on their app.
struct ShellRegistry {
    std::map<int, std::function<void(Engine&)>> dialogs;
    std::map<std::string, PaginaGenerica> pagine;
};

}  // namespace fortivo
