#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The frame of an overlay sheet: margins in ColorOvelay around the white sheet, white strips
// along its top and bottom edges, the bottom band. It lies under the screen's other overlay
// drawings, and its grey backdrop under all content.
class OVERLAY_NEW : public Object {
public:
    static constexpr int kDepth = 1000000;
    static constexpr Color kSfondo{229, 229, 229};

    Color ColorOvelay{88, 193, 182};

    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
