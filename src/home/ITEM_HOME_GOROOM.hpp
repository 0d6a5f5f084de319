#pragma once
#include "home/home_tile.hpp"

namespace fortivo {

// A tile that opens a screen of its own height: the plate carries the tile's icon.
class ITEM_HOME_GOROOM : public HomeTile {
public:
    int IdRoom = 7;
    double AltezzaRoom = 1024;

    void draw(Canvas& c) override;

protected:
    void tocca() override;
};

}  // namespace fortivo
