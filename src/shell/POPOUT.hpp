#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// A full-screen picture that moves off to the right and ends once it has left.
class POPOUT : public Object {
public:
    std::string Sprite = "PIXEL";

    void create() override { persistent = true; }
    void step() override;
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
