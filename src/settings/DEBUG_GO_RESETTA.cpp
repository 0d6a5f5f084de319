#include "DEBUG_GO_RESETTA.hpp"

#include <cstdlib>

#include "platform/engine.hpp"
#include "platform/settings.hpp"
#include "shell/globals.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

int DEBUG_DURATA_PRESSIONE() {
    const int frames = std::atoi(setting("DurataPressione", "150").c_str());
    return frames > 0 ? frames : 150;
}

void DEBUG_GO_RESETTA::create() {
    visible = false;
    DurataPressione = DEBUG_DURATA_PRESSIONE();
    conta_ = 0;
}

// Frames of holding add up over separate presses for as long as the entry lives. Only in
// developer mode: an ordinary user holding a finger on a page never lands in the editor.
void DEBUG_GO_RESETTA::step() {
    if (global(*this).GlobalDebug != 1) return;
    if (engine().fingerDown()) ++conta_;
    if (conta_ > DurataPressione) engine().gotoScreen(Screen::DEBUG_RESETTA);
}

}  // namespace fortivo
