#pragma once
#include <string>

#include "home/home_tile.hpp"

namespace fortivo {

// A half-width app tile: its icon (a child drawn over it), the title and the store badge
// of the system; a tap opens its link at once and lights the tile for 3 frames.
class ITEM_HOME_MEZZI_GOLINK : public HomeTile {
public:
    std::string LinkGoTo;
    // The badge in the bottom-right corner and its square; create() picks the system's.
    std::string SpritePlayStore;
    Color PlacchettaVerde_COLOR = kBlack;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    bool acceso() const { return acceso_; }
    const std::string& badge() const { return SpritePlayStore; }

protected:
    void tocca() override;
    // Lays the tile out one frame after creation, once its creator has set the icon.
    virtual void disponi();
    double iconaH() const;

    // The title's top-left corner and wrap width, from the layout, and the height it may fill.
    double titoloX_ = 0, titoloY_ = 0, titoloWrap_ = 0, titoloH_ = 0;
    // Fits the title into its box, once it is laid out.
    void adattaTitolo();
    TextStyle stileTitolo() const;

private:
    bool acceso_ = false;
    std::string titolo_;  // the title as drawn: whole, or ended with "…" at the smallest size
    BloccoAdattato blocco_;
};

// The icon of a half-width tile, drawn centred on its own position, over the tile.
class ITEM_HOME_MEZZI_SPRITE : public Object {
public:
    std::string SpriteIcona;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
