#pragma once
#include "platform/engine.hpp"
#include "shell/screen_ids.hpp"
#include "platform/object.hpp"

namespace fortivo {

// The sheet opening: a tint and a white sheet that grows from the middle to the overlay
// sheet's size, changes to Stanza once it is in place, then fades over the new screen.
class ANIMA_OVERLAY : public Object {
public:
    Color ColoreOverlay{88, 193, 182};
    int Stanza = number_of(Screen::MAIN_HOME);

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    double tintAlpha() const { return tintFifths_ / 5.0; }
    double sheetAlpha() const { return sheetFifths_ / 5.0; }
    double insetX() const { return insetX_.value; }
    double insetY() const { return insetY_.value; }

private:
    // An inset that halves each frame until its steps come down to 1.
    struct Inset {
        double value;
        double lastStep;
        void shrink();
    };

    int tintFifths_ = 0;
    int sheetFifths_ = 0;
    Inset insetX_{300, 300};
    Inset insetY_{600, 600};
    bool Passato = false;
};

}  // namespace fortivo
