#pragma once
#include "platform/object.hpp"

namespace fortivo {

// Screen 0: sizes the first screens on desktop and opens INI after 3 frames.
class FB_ROOM_SIZE : public Object {
public:
    void create() override;
    void alarm(int i) override;
};
void FB_ROOM_SIZE_SET(Engine& e);

}  // namespace fortivo
