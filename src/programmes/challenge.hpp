#pragma once
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// Pieces of an earlier challenge entry and calendar header that nothing calls or creates.

// Opens the challenge programme's calendar with the menu circle from the tap point.
void MENU_CHALLENGE(Engine& e);

// A filled circle that grows from the point and fades until it is large enough.
class ANIMAZIONE_CHALLANGE : public Object {
public:
    void step() override;
    void drawOverlay(Canvas& c) override;

    double radius() const { return r_; }
    double alpha() const { return alfa_; }

private:
    double r_ = 1;
    double alfa_ = 1;
};

// The two tabs of the earlier header, between screen y 119 and 179: the left one keeps the
// scroll position, the right one does the same and opens the weekly-frequency screen.
void PREMI_INFO_PROGRAMMAold(Engine& e, const Touch& t);
void PREMI_FREQUENZA_PROGRAMMAold(Engine& e, const Touch& t);

}  // namespace fortivo
