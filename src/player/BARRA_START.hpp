#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// The bar at the bottom of the day screens that starts the workout, or on a rest day records
// the rest. It slides in, and acts when a finger touches down in its strip above the bottom
// band, a tap area acting on the press; it is drawn on the overlay layer in one of three looks
// (GlobalQualeBarraStart).
class StartBar : public TapArea {
public:
    using Transizione = void (*)(Engine&, int stanza, Color colore);

    int TargetRoom = 0;
    Color ColoreTransi{146, 217, 97};
    Transizione ScriptTransizione = nullptr;  // RIPPLE_TOUCH_START
    double AltezzaPulsante = 100;
    int Hover = 0;

    void create() override;
    void step() override;
    void drawOverlay(Canvas& c) override;
    // Its strip above the bottom band, across the left area.
    Rect rect() const override;

    double AnimaStart() const { return anima_; }

protected:
    StartBar(double altezza, double passo);
    virtual void avvia();       // what a press does before its transition
    virtual std::string testo() const { return "START"; }
    virtual bool soloAspetto3() const { return false; }

private:
    double passo_;
    double anima_;
    bool partito_ = false;
};

class BARRA_START : public StartBar {
public:
    BARRA_START() : StartBar(100, 10) {}
};

// The taller bar of the single-exercise day screen.
class BARRA_START_BIG : public StartBar {
public:
    BARRA_START_BIG() : StartBar(140, 15) {}
};

// The rest day's bar: it records the rest day in the programme's progress and returns to the
// calendar; drawn only in look 3.
class BARRA_RIPOSATO : public StartBar {
public:
    BARRA_RIPOSATO() : StartBar(200, 20) {}
    void create() override;

protected:
    void avvia() override;
    std::string testo() const override { return TxtOkDomani; }
    bool soloAspetto3() const override { return true; }

private:
    std::string TxtOkDomani;
};

// The play placard's action on the single-day screen: exercise 1 and the green ripple to the
// get-ready screen.
void START_ALLENAMENTO(Engine& e);

// An older START hit test no screen runs.
void PREMI_START(Engine& e, const Touch& t);

}  // namespace fortivo
