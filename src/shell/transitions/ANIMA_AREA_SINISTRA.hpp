#pragma once
#include <string>

#include "platform/engine.hpp"
#include "shell/screen_ids.hpp"
#include "platform/object.hpp"

namespace fortivo {

// The card expansion: a home tile's coloured plate (block A) rises to the header line while
// its white text area (block B) stretches to the bottom; then the screen changes to Stanza
// and the blocks fade. Created at x 25 and at the screen y of the plate's lower edge.
class CardExpansion : public Object {
public:
    int Stanza = number_of(Screen::MAIN_HOME);
    Color ColoreRettangoloA = kBlack;
    std::string SpriteProgramma = "none";
    std::string TestoPrincipale;
    std::string SottoTesto;

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    struct Blocks {
        double left, right;
        double aTop, aBottom;  // block A
        double bTop, bBottom;  // block B
    };
    const Blocks& blocks() const { return b_; }
    double blocksAlpha() const { return blocksFifths_ / 5.0; }
    bool headerPatch() const { return patch_; }

protected:
    explicit CardExpansion(bool small) : small_(small) {}

private:
    void drawCard(Canvas& c);
    void drawTexts(Canvas& c);

    bool small_;
    Blocks b_{};
    double speed_ = 0;
    double y0_ = 0;
    bool lineFlag_ = false;
    bool bottomFlag_ = false;
    bool patch_ = false;
    bool Passato = false;
    int blocksFifths_ = 5;
    int artFifths_ = 5;      // the picture and the texts
    int colourFifths_ = 0;   // the small tile's plate colour
};

// A programme tile opening its screen.
class ANIMA_AREA_SINISTRA : public CardExpansion {
public:
    ANIMA_AREA_SINISTRA() : CardExpansion(false) {}
};

// The small programme tile: the plate's colour fades in over white, no picture, badge or texts.
class ANIMA_AREA_SINISTRA_SMALL : public CardExpansion {
public:
    ANIMA_AREA_SINISTRA_SMALL() : CardExpansion(true) {}
};

}  // namespace fortivo
