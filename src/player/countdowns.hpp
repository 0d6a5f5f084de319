#pragma once
#include "platform/object.hpp"

namespace fortivo {

// Whole seconds of a count of frames left: halves go away from zero (15 frames read as 1).
int secondi_di(int frames);

// A countdown of the player: publishes the seconds left in GlobalSecondoCorrente, ticks
// every 31 frames and holds at 0 once its frames are spent.
class Countdown : public Object {
public:
    int timer = 0;     // frames left; Increase Rest and the developer skip tool change it
    int STARTATO = 1;  // 1 while counting down
    int CLOCK = 0;     // 1 while a tick is pending

    void create() override;
    void alarm(int i) override;
    void step() override;

protected:
    virtual int secondi() const = 0;  // the length the creator set
    virtual void creaCerchio() = 0;
    int S = 0;  // the length as read one frame after creation
    bool armed_ = false;
};

// The rest countdown of the get-ready screen, over its ring in the upper half.
class TIMER_PREPARATI : public Countdown {
public:
    int SecondiPausa = 0;
    void drawOverlay(Canvas& c) override;

protected:
    int secondi() const override { return SecondiPausa; }
    void creaCerchio() override;
};

// The countdown of a timed execution, at the upper left of the content.
class TIMER_ESECUZIONE : public Countdown {
public:
    int SecondiEsecuzione = 0;
    void draw(Canvas& c) override;

protected:
    int secondi() const override { return SecondiEsecuzione; }
    void creaCerchio() override;
};

// The repetitions done over the target of a counted execution.
class CONTATORE_ESECUZIONE : public Object {
public:
    int NumeroRipetizioni = 0;
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
};

// The turning rings behind the digits: 1 degree a frame, counter-clockwise.
class CERCHIO_AZZURRO : public Object {
public:
    double angolo = 0;
    void step() override { angolo += 1; }
    void drawOverlay(Canvas& c) override;
};
class CERCHIO_VERDE : public Object {
public:
    double angolo = 0;
    void step() override { angolo += 1; }
    void draw(Canvas& c) override;
};

// Developer mode: adds the invisible skip tool to the current screen.
void AVVIA_DEBUG_SALTA(Engine& e);

// Every release adds a repetition; one in the top 80 units also ends the running
// countdowns; a secondary release meets any counted target up to 300.
class DEBUG_SALTA : public Object {
public:
    void release(const Touch& t) override;
};

}  // namespace fortivo
