#pragma once
#include <functional>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// A filled circle growing from where it was created; the ripples differ only in what they
// do on the frame the circle covers the screen, how fast they fade, and what else they paint.
class Ripple : public Object {
public:
    static constexpr int kFullRadius = 1100;
    static constexpr int kGrowth = 111;

    Color ColoreCerchio = kBlack;

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

    int radius() const { return raggio_; }
    double alpha() const { return alphaTenths_ / 10.0; }

protected:
    // Tenths of alpha lost per frame once the circle covers the screen.
    virtual int fadeTenths() const { return 2; }
    // Runs once, on the frame the radius first reaches kFullRadius.
    virtual void covered() {}
    virtual void paintOver(Canvas& /*c*/) {}
    int frame() const { return frame_; }
    bool passato() const { return Passato; }

private:
    int raggio_ = 1;
    int alphaTenths_ = 10;
    int frame_ = 0;
    bool Passato = false;
};

// A ripple that changes to Stanza once the circle covers the screen. A change of screen that
// comes first (leaving a workout while its phase ripple grows) wins: the ripple ends unmade.
class RippleToScreen : public Ripple {
public:
    int Stanza = number_of(Screen::MAIN_HOME);

    void roomEnd() override;

protected:
    void covered() override { engine().gotoScreen(Stanza); }
};

// Paints the right column beside the left area white.
void paint_right_column(Canvas& c, Engine& e);

}  // namespace fortivo
