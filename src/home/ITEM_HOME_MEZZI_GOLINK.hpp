#pragma once
#include <string>

#include "home/home_tile.hpp"

namespace fortivo {

// A half-width app tile: its icon (a child drawn over it), the title and the store badge
// of the system; a tap opens its link at once and lights the tile for 3 frames.
class ITEM_HOME_MEZZI_GOLINK : public HomeTile {
public:
    std::string LinkGoTo;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    bool acceso() const { return acceso_; }
    const std::string& badge() const { return badge_; }

protected:
    void tocca() override;

private:
    std::string badge_;
    Color quadrato_ = kBlack;
    double titoloY_ = 0;
    bool acceso_ = false;
};

// The icon of a half-width tile, drawn centred on its own position, over the tile.
class ITEM_HOME_MEZZI_SPRITE : public Object {
public:
    std::string SpriteIcona;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
