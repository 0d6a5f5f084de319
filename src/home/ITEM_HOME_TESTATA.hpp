#pragma once
#include "home/home_tile.hpp"

namespace fortivo {

// The header above the small programme tiles: a grey body, the coloured plate with its
// picture, and the title in bold grey under it. It takes no tap.
class ITEM_HOME_TESTATA : public HomeTile {
public:
    void create() override;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
