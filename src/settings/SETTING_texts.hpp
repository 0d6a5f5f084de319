#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The settings screen's texts for GlobalLingua.
struct TxtSetting {
    std::string TxtChiudi;
};
TxtSetting TXT_SETTING(Engine& e);

}  // namespace fortivo
