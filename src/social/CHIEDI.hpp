#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The prompt chooser: applies its two tests and logs the prompt each would open, then ends.
// The vote and recommend prompts are not built yet, so it opens nothing.
class CHIEDI : public Object {
public:
    void create() override;
};

}  // namespace fortivo
