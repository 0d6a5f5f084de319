#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The home screen, the end of the start-up road and the fallback of every back action.
class MAIN_HOME : public Object {
public:
    void create() override;
    void roomEnd() override;

    double QuiY = 0;
    double AltezzaRoom = 0;
};

}  // namespace fortivo
