#include "FB_ROOM_SIZE.hpp"

#include "platform/engine.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

void FB_ROOM_SIZE_SET(Engine& e) {
    // The app's table also names screens 3 to 5, which this app does not have.
    for (Screen s : {Screen::FB_ROOM_SIZE, Screen::MAIN_HOME}) e.setScreenSize(s, 600, 650);
}

void FB_ROOM_SIZE::create() {
    if (engine().services().device->system() == SystemProfile::Desktop) FB_ROOM_SIZE_SET(engine());
    setAlarm(0, 3);
}

void FB_ROOM_SIZE::alarm(int) { engine().gotoScreen(Screen::INI); }

}  // namespace fortivo
