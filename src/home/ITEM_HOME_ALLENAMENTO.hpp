#pragma once
#include "home/home_tile.hpp"

namespace fortivo {

// The big programme tile: a coloured plate with the programme's picture and a play badge,
// the title and subtitle below; a tap selects the programme and expands into its screen.
class ITEM_HOME_ALLENAMENTO : public HomeTile {
public:
    void draw(Canvas& c) override;

protected:
    void tocca() override;
};

}  // namespace fortivo
