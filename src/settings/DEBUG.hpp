#pragma once
#include "platform/object.hpp"

namespace fortivo {

// A diagnostic overlay a screen may place: the language and the current programme.
class DEBUG : public Object {
public:
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
