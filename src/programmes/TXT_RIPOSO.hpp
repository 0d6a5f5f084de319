#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The rest day's texts: the day screens and the exercise list show TxtTornaDomani, the
// rest-day bar TxtOkDomani.
struct TxtRiposo {
    std::string TxtTornaDomani, TxtOkDomani;
};
TxtRiposo TXT_RIPOSO(Engine& e);

}  // namespace fortivo
