#pragma once
#include "shell/rows/list_rows.hpp"

namespace fortivo {

// The text row drawn on the fixed overlay layer, for screens whose view does not scroll (the
// consent dialogs). It lays itself out one frame after its creation, 50 high until then.
class ITEM_DRAW_GUI : public RigaTesto {
public:
    double ALTEZZA_ETERODEFINITA = 0;  // a fixed height; 0: AltezzaTesto + MargineSopraSotto
    double SCATA_TESTO_ETERODEFINITA = 1;

    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;
    double rowHeight() const override { return altezza_; }
    bool laidOut() const { return disposto_; }

private:
    static constexpr int kAlarmDisponi = 1;
    double altezza_ = 50;
    bool disposto_ = false;
};

}  // namespace fortivo
