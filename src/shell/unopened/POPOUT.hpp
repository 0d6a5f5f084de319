#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// A full-screen picture that moves off to the right and ends once it has left.
class POPOUT : public Object {
public:
    std::string Sprite = "PIXEL";

    // It always starts from the left edge, wherever it was created.
    void create() override {
        persistent = true;
        x = 0;
    }
    void step() override;
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
