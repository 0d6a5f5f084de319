#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The older start-up step: on to the request inbox while ControllaMail is 1, else home.
class INI_MESSAGGI : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
