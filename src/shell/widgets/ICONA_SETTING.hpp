#pragma once
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// The settings icon in the top bar's right corner: three white bars. The corner, open to the
// display's top and right edges, is its tap area: a release there opens the settings sheet.
class ICONA_SETTING : public TapArea {
public:
    void create() override;
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
