#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// A tip box in the display's top-left corner with an "OK" bar. A finger lifted over it clears
// the welcome flag; four frames later it leaves the screen scrollable and goes.
class TIPPO : public TapArea {
public:
    std::string TestoTip = "none";

    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;

private:
    bool toccato_ = false;
};

}  // namespace fortivo
