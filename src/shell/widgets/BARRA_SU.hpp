#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The top app bar: a band in ColoreHeader with the logo and the app's title.
class BARRA_SU : public Object {
public:
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
