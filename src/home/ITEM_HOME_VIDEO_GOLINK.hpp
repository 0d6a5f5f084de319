#pragma once
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"

namespace fortivo {

// A full-width workout-video tile: its icon at the top left, the title beside it, the badge
// square in the bottom-right corner; it taps as the half-width app tile does.
class ITEM_HOME_VIDEO_GOLINK : public ITEM_HOME_MEZZI_GOLINK {
public:
    void create() override;

protected:
    void disponi() override;
};

}  // namespace fortivo
