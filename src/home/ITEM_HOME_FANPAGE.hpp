#pragma once
#include "home/home_tile.hpp"

namespace fortivo {

// The old programme card: a plate with a fixed picture and the title; a tap selects the
// programme, sizes its screen and opens it at once, without a transition.
class ITEM_HOME_FANPAGE : public HomeTile {
public:
    int IdRoom = 7;
    double AltezzaRoom = 1024;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

protected:
    void tocca() override;
};

}  // namespace fortivo
