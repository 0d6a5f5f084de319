#pragma once
#include "home/home_tile.hpp"

namespace fortivo {

// The diet tile: the big programme tile without the badge; a tap selects the diet, turns
// the header to the tile's colour at once and expands into the diet's entry step.
class ITEM_HOME_SPECIALE : public HomeTile {
public:
    void create() override;
    void draw(Canvas& c) override;

protected:
    void tocca() override;
};

}  // namespace fortivo
