/*
 * Turns finger movement into view movement along one axis. press() and release() leave flags that
 * step() reads and clears; step() starts a drag, follows the finger or coasts, then updates the
 * shared PulsantiAttivi tap gate. The axis matters only in the small position helpers, so the drag
 * logic is the same in both directions.
 */
#include "SCROLL_MAIN.hpp"

#include <algorithm>
#include <cmath>

#include "shell/globals.hpp"

namespace fortivo {

namespace {
constexpr int kFlick = 2;          // momentum beyond this suspends taps
constexpr int kTapsBackAlarm = 0;
constexpr int kTapsBackFrames = 2;
}  // namespace

double DragScroller::finger() const {
    const Engine& e = engine();
    return axis_ == Axis::Vertical ? e.fingerY() : e.fingerX();
}

double DragScroller::top() const {
    View& v = engine().view();
    return axis_ == Axis::Vertical ? v.y : v.x;
}

void DragScroller::setTop(double t) {
    View& v = engine().view();
    (axis_ == Axis::Vertical ? v.y : v.x) = clamp(t);
}

double DragScroller::bottomStop() const {
    Engine& e = engine();
    const ScreenDef& s = e.current();
    return axis_ == Axis::Vertical ? s.height - e.view().h : s.width - e.view().w;
}

double DragScroller::clamp(double t) const { return std::max(0.0, std::min(t, bottomStop())); }

void DragScroller::press(const Touch& t) {
    if (!t.secondary) pressed_ = true;
}

// Taps come back in the step (or later), so that every widget, whenever it was made, meets
// the release ending a drag with taps off.
void DragScroller::release(const Touch& t) {
    if (t.secondary) return;
    released_ = true;
    if (delayed_) setAlarm(kTapsBackAlarm, kTapsBackFrames);
}

void DragScroller::alarm(int i) {
    if (i == kTapsBackAlarm) global(*this).PulsantiAttivi = 1;
}

void DragScroller::step() {
    const bool held = engine().fingerDown();
    if (!scroll_) {
        if (pressed_ && held) {
            scroll_ = true;
            // Measuring starts from the finger's present place, so the view doesn't jump when the
            // drag begins.
            prevy_ = finger();
        }
        if (momentum_ > 0) {
            setTop(top() - momentum_);
            --momentum_;
        } else if (momentum_ < 0) {
            setTop(top() - momentum_);
            ++momentum_;
        }
    } else if (held) {
        const double d = finger() - prevy_;
        setTop(top() - d);
        // Half of the last frame's movement: 20 units up gives -10, and after the lift the view
        // coasts 10 + 9 + ... + 1 = 55 units on, unless it meets a stop.
        momentum_ = static_cast<int>(std::lround(d / 2));
        prevy_ = finger();
    } else {
        prevy_ = 0;
        scroll_ = false;
    }

    ShellGlobals& g = global(*this);
    // Moving 4 units in a frame gives 2 and leaves taps on; 5 gives 3, as lround takes 2.5 away
    // from zero, and suspends them.
    if (held && std::abs(momentum_) > kFlick) g.PulsantiAttivi = 0;
    if (released_ && !delayed_) g.PulsantiAttivi = 1;

    // setTop() clamps onto the stops, so an exact comparison is enough to drop the remaining
    // momentum there.
    if (top() == 0 || top() == bottomStop()) momentum_ = 0;
    pressed_ = released_ = false;
}

}  // namespace fortivo
