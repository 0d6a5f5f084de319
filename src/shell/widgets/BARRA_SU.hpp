#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The top app bar: a band in ColoreHeader with the logo and the app's title.
class BARRA_SU : public Object {
public:
    // Under the screen's other overlay pieces: the settings icon, which the side menu creates
    // before the screen creates the bar, lies on it.
    static constexpr int kDepth = 1;
    void create() override;
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
