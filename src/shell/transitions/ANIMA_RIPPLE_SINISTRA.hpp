#pragma once
#include "shell/transitions/ripple.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// A ripple confined to the left area: the right column stays white over it.
class ANIMA_RIPPLE_SINISTRA : public RippleToScreen {
protected:
    void paintOver(Canvas& c) override { paint_right_column(c, engine()); }
};

}  // namespace fortivo
