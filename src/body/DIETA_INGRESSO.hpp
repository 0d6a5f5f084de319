#pragma once
#include "platform/object.hpp"

namespace fortivo {

// Screen 51, the diet entry step: sets the current diet and the way back home, gives the
// personalised diet week its height and opens it at once. It shows nothing.
class DIETA_INGRESSO : public Object {
public:
    void create() override;
};

}  // namespace fortivo
