#pragma once
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// An invisible drag scroller: the view follows the finger one to one, coasts with momentum
// after a release, and suspends taps (PulsantiAttivi) while a flick is under way.
// Created last on its screen, after the screen's height and its tappable widgets.
class DragScroller : public Object {
public:
    void step() override;
    void press(const Touch& t) override;
    void release(const Touch& t) override;
    void alarm(int i) override;

    int momentum() const { return momentum_; }
    bool dragging() const { return scroll_; }

protected:
    enum class Axis { Vertical, Horizontal };
    DragScroller(Axis axis, bool delayedTaps) : axis_(axis), delayed_(delayedTaps) {}

private:
    double finger() const;
    double top() const;
    void setTop(double t);
    // The top kept within the screen; 0 on a screen no bigger than the view.
    double clamp(double t) const;
    double bottomStop() const;

    Axis axis_;
    bool delayed_;
    bool scroll_ = false;
    double prevy_ = 0;
    int momentum_ = 0;
    bool pressed_ = false;   // the first finger went down in this frame
    bool released_ = false;  // and was lifted in this frame
};

// Drags the view vertically; the usual scroller of list and text screens.
class SCROLL_MAIN : public DragScroller {
public:
    SCROLL_MAIN() : DragScroller(Axis::Vertical, false) {}
};

// Drags the view horizontally, for the chart screens.
class SCROLL_MAIN_ORIZZONTALE : public DragScroller {
public:
    SCROLL_MAIN_ORIZZONTALE() : DragScroller(Axis::Horizontal, false) {}
};

// The vertical scroller of the keypad forms: taps come back two frames after a release.
class SCROLL_MAIN_DELAY : public DragScroller {
public:
    SCROLL_MAIN_DELAY() : DragScroller(Axis::Vertical, true) {}
};

}  // namespace fortivo
