#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The prompt chooser home creates: the recommend prompt for a logged-in user past four
// workouts who has not seen it, else the vote prompt after the first workout, else nothing.
// Its work is done at creation.
class CHIEDI : public Object {
public:
    void create() override;
};

}  // namespace fortivo
