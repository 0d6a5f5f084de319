#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

// A rectangle on the display, from (x1, y1) to (x2, y2).
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Strict edges: a point exactly on an edge is outside.
    bool strictlyContains(double x, double y) const {
        return strictly_inside(x, x1, x2) && strictly_inside(y, y1, y2);
    }
};

// A button on the overlay layer: a filled rectangle with a caption centred on it, that runs
// onTap on the release itself when the finger is lifted strictly inside it. Create it in the
// screen's create(), before the scroller, so that the release ending a drag finds taps off:
//
//   auto* b = e.create<Button>(0, 0);
//   b->area = {x1, y1, x2, y2};
//   b->colour = ColoreRosaChiudi;
//   b->caption = txt.TxtChiudi;
//   b->onTap = [](Engine& e) { e.end(); };
//
// ListBuilder::button() does the same and gives the button its screen's depth.
class Button : public Object {
public:
    Rect area;                    // on the display, where it is drawn
    std::optional<Rect> tapArea;  // where it takes taps when that is not the whole area
    Color colour = kWhite;
    double alpha = 1;  // the face's opacity
    std::string icon;  // a picture centred on the face, in white, under the caption
    std::string caption;
    TextStyle style = EtichettaBianca;
    // Only a primary release while both tap gates are open (no drag, no dialog) acts; a button
    // that is not gated answers any release.
    bool gated = true;
    std::function<void(Engine&)> onTap;

    void release(const Touch& t) override;
    void drawOverlay(Canvas& c) override;

    // Whether a release at content point (x, y) is inside the tap area, the view's offset added.
    bool hit(double x, double y) const;
};

}  // namespace fortivo
