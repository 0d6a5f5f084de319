#pragma once
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// An older release test: a strip along the bottom of the left area that goes home with the
// menu ripple in pink. True when it fired.
bool PREMI_CHIUDI(Engine& e, const Touch& t);

}  // namespace fortivo
