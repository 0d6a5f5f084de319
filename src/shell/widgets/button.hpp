#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// A button on the overlay layer: a tap area drawn as a filled rectangle with a caption centred
// on it, that runs onTap on the release itself when the finger is lifted strictly inside it:
//
//   auto* b = e.create<Button>(0, 0);
//   b->area = {x1, y1, x2, y2};
//   b->colour = ColoreRosaChiudi;
//   b->caption = txt.TxtChiudi;
//   b->onTap = [](Engine& e) { e.end(); };
//
// ListBuilder::button() does the same and gives the button its screen's depth.
class Button : public TapArea {
public:
    Color colour = kWhite;
    double alpha = 1;  // the face's opacity
    std::string icon;  // a picture centred on the face, in white, under the caption
    std::string caption;
    TextStyle style = EtichettaBianca;

    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
