#pragma once
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// A green band growing from the left edge; it has no end of its own and goes with its screen.
class QUINTAX : public Object {
public:
    void step() override { larghezza_ += 71; }
    void drawOverlay(Canvas& c) override;

private:
    int larghezza_ = 0;
};

}  // namespace fortivo
