#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

struct TxtItemAnteprima {
    std::string TxtEsercizio, TxtAnteprima;
};
TxtItemAnteprima TXT_ITEM_ANTEPRIMA(Engine& e);

// What the exercise cards share: a white plate with its shadow, and a tap that records the
// exercise and the list's scroll position and opens the preview through the sheet opening.
class ExerciseCard : public TapArea {
public:
    int NumeroEsercizio = 0;
    std::string IdEsercizio = "none";
    double altezza = 150;

    void create() override;
    void draw(Canvas& c) override;
    Rect rect() const override { return {x, y, x + w_, y + altezza}; }

    double larghezza() const { return w_; }

    // The white strip at the picture's right edge, from x + StrisciaX, StrisciaW wide.
    static constexpr double StrisciaX = 190, StrisciaW = 30;

protected:
    virtual int anteprima() const = 0;  // the preview screen
    virtual void drawTesti(Canvas& c) = 0;

    TxtItemAnteprima txt_;
    double w_ = 0;
};

// A day card: the entry number and "preview", with a magnifier.
class ITEM_ANTEPRIMA : public ExerciseCard {
protected:
    int anteprima() const override;
    void drawTesti(Canvas& c) override;
};

// The day card twice as high.
class ITEM_ANTEPRIMA_BIG : public ITEM_ANTEPRIMA {
public:
    ITEM_ANTEPRIMA_BIG() { altezza = 300; }
};

}  // namespace fortivo
