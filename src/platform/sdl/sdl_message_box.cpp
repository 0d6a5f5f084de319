/*
 * Shows a text or a yes/no question, trying the least blocking way first. A text goes to the
 * notice when one is set, else to an SDL box, which holds up the caller until it is closed, and to
 * the log if no box can open. A question has no notice route, because its caller needs an answer.
 */
#include "sdl_message_box.hpp"

#include <SDL.h>

namespace fortivo {

SdlMessageBox::SdlMessageBox(LogFn log, SDL_Window* parent, std::string title, std::string yes,
                             std::string no)
    : log_(std::move(log)), parent_(parent), title_(std::move(title)), yes_(std::move(yes)),
      no_(std::move(no)) {}

bool SdlMessageBox::video() const { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void SdlMessageBox::show(const std::string& text) {
    if (notice_) {
        notice_(text);
        return;
    }
    if (!video() ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title_.c_str(), text.c_str(),
                                 parent_) != 0) {
        if (log_) log_("MESSAGE >>> " + text);
    }
}

bool SdlMessageBox::ask(const std::string& text) {
    if (!video()) {
        if (log_) log_("ASK >>> " + text);
        return false;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no_.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes_.c_str()},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent_, title_.c_str(),
                                  text.c_str(), 2, buttons, nullptr};
    // Only id 1, the yes button, counts as yes; a box closed with no button chosen, which SDL
    // reports as -1, reads as no.
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        if (log_) log_("ASK >>> " + text);
        return false;
    }
    return pressed == 1;
}

}  // namespace fortivo
