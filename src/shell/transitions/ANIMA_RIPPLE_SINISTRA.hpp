#pragma once
#include "shell/transitions/ripple.hpp"

namespace fortivo {

// A ripple confined to the left area: the right column stays white over it.
class ANIMA_RIPPLE_SINISTRA : public Ripple {
public:
    int Stanza = 7;

protected:
    void covered() override { engine().gotoScreen(Stanza); }
    void paintOver(Canvas& c) override { paint_right_column(c, engine()); }
};

}  // namespace fortivo
