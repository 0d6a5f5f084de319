#pragma once
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// A white ripple that hands over to the sheet opening into the exercise preview. It has no
// end of its own and goes with its screen, which the sheet opening changes.
class ANIMA_RIPPLE_OVERLAY : public Object {
public:
    void step() override;
    void drawOverlay(Canvas& c) override;

private:
    int raggio_ = 1;
    bool Passato = false;
};

}  // namespace fortivo
