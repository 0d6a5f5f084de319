#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/rect.hpp"

namespace fortivo {

// A declared tap area, on the overlay layer or in content coordinates: the framework hit-tests
// it (strict edges, the view's offset added on the overlay) and applies the tap gates, so a
// screen only says where and what. onTap runs on a release inside it, onPress on a press
// inside it. A gated area answers only a primary touch while both tap gates are open (no drag,
// no dialog), or with dialogGate off while taps are on alone; an area that is not gated
// answers any touch, or with primaryOnly any primary touch.
class TapArea : public Object {
public:
    Rect area;                    // on the display
    std::optional<Rect> tapArea;  // where it takes taps when that is not the whole area
    bool content = false;         // the area is in content coordinates: it scrolls with the view
    // The band of the display, from top to bottom, that a touch must land in (strictly): a list
    // row takes no tap under the chrome around the list.
    std::optional<std::pair<double, double>> band;
    bool gated = true;
    bool dialogGate = true;    // a gated area that a modal dialog shuts too
    bool primaryOnly = false;  // an ungated area that still refuses the secondary button
    bool round = false;        // it takes taps in the disc (or ellipse) inscribed in its rectangle
    std::function<void(Engine&)> onTap;
    std::function<void(Engine&)> onPress;
    // The touch being answered, for an action that depends on where in the area it landed.
    Touch touch;

    void press(const Touch& t) override;
    void release(const Touch& t) override;

    // Where it takes taps; a widget whose rectangle follows it gives it here.
    virtual Rect rect() const { return tapArea ? *tapArea : area; }
    // Whether a touch at content point (x, y) is inside the tap area and its band.
    bool hit(double x, double y) const;
    // Whether the gates let a touch through to this area.
    bool open(const Touch& t) const;
};

}  // namespace fortivo
