#pragma once
#include <string>

#include "platform/engine.hpp"
#include "shell/screen_ids.hpp"
#include "platform/object.hpp"

namespace fortivo {

// The back slide: a panel in the header colour fades in over the screen, changes to Stanza,
// then slides right off the left area (or the whole width) over the new screen.
class BackSlide : public Object {
public:
    static constexpr int kSlideStep = 71;

    Color ColoreRettangolo = kBlack;
    int Stanza = number_of(Screen::MAIN_HOME);
    std::string TestoHeader = "TestoHeader";

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    double panelX() const { return panelX_; }
    double panelAlpha() const { return alphaQuarters_ / 4.0; }

protected:
    explicit BackSlide(bool fullWidth) : fullWidth_(fullWidth) {}

private:
    double panelWidth() const;

    bool fullWidth_;
    int alphaQuarters_ = 0;
    int panelX_ = 0;
    bool Passato = false;
};

// The header arrow's transition for a left-area header.
class ANIMA_BACK : public BackSlide {
public:
    ANIMA_BACK() : BackSlide(false) {}
};

// The same for a full-width header: the panel slides off the whole width.
class ANIMA_BACK_BIG : public BackSlide {
public:
    ANIMA_BACK_BIG() : BackSlide(true) {}
};

}  // namespace fortivo
