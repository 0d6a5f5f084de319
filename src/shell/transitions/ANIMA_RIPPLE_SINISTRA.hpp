#pragma once
#include "shell/transitions/ripple.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// A ripple confined to the left area: the right column stays white over it.
class ANIMA_RIPPLE_SINISTRA : public Ripple {
public:
    int Stanza = number_of(Screen::MAIN_HOME);

protected:
    void covered() override { engine().gotoScreen(Stanza); }
    void paintOver(Canvas& c) override { paint_right_column(c, engine()); }
};

}  // namespace fortivo
