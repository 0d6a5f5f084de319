#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The white bottom band, drawn every frame at the bottom of the view.
class BARRA_GIU : public Object {
public:
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
