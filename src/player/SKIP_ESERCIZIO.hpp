#pragma once
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// Ends the current phase at once and silences every sound.
class SKIP_ESERCIZIO : public TapArea {
public:
    static constexpr double kW = 125, kH = 60, kY = 150;
    double alpha = 1;
    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;
};

// Adds 10 seconds to the running rest; from the first use a tip says what it costs.
class AUMENTA_PAUSA : public TapArea {
public:
    static constexpr double kH = 60;
    static constexpr int kFrameAggiunti = 300;
    int VisualizzaTip = 0;
    double alpha = 1;
    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;

private:
    std::string TxtAumentaPausa, TxtRiduciEfficacia;
    double w_ = 0;
};

// A picture held on its second frame over a white plate; when 8 seconds are left it goes
// and sends the animation it covers back to its first frame. No screen of the run makes one.
class FISSA : public Object {
public:
    std::string Strip;
    Handle Animazione = 0;
    void step() override;
    void drawOverlay(Canvas& c) override;
};

}  // namespace fortivo
