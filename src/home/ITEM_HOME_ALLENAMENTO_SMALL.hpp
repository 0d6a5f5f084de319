#pragma once
#include <string>

#include "home/home_tile.hpp"

namespace fortivo {

// The small programme tile: a coloured play badge, the title and subtitle, and under them a
// details line when there is one, which makes the tile 200 high.
class ITEM_HOME_ALLENAMENTO_SMALL : public HomeTile {
public:
    std::string DettagliProgramma;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

protected:
    void tocca() override;
};

}  // namespace fortivo
