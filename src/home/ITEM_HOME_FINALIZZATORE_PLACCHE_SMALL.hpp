#pragma once
#include "home/home_tile.hpp"

namespace fortivo {

// The shadow under the group of small tiles.
class ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL : public HomeTile {
public:
    void create() override;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
