#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The start-up screen: geometry, state and files, analytics, listeners; the identity
// check 13 frames after it was created.
class INI : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
