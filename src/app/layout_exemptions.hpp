#pragma once
#include "platform/layout_check.hpp"

namespace fortivo {

// What the layout check leaves unreported in this app, each with the reason beside it.
LayoutExemptions layout_exemptions();

}  // namespace fortivo
