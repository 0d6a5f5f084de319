#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The end-of-workout phrase screen, for now: it says so in the log and goes home.
class FRASI_DA_CONDIVIDERE : public Object {
public:
    void create() override;
};

}  // namespace fortivo
