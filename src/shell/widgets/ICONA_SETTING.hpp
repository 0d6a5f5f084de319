#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The settings icon in the top bar's right corner: three white bars.
class ICONA_SETTING : public Object {
public:
    void drawOverlay(Canvas& c) override;
};

// A release in the settings corner of the top bar opens the settings sheet; the side menu and
// SOLO_MENU_SETTING answer it. True when it fired.
bool PREMI_ANGOLO_SETTING(Engine& e, const Touch& t);

}  // namespace fortivo
