#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The settings icon and its corner, for full-width screens without the side menu.
class SOLO_MENU_SETTING : public Object {
public:
    void create() override;
};

}  // namespace fortivo
