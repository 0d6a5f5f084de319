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

// The start-up screen: geometry, state and files, analytics, listeners; the identity
// check 13 frames after it was created.
class INI : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
};

// The older start-up step: on to the request inbox while ControllaMail is 1, else home.
class INI_MESSAGGI : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
