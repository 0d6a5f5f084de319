#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The close button on an overlay sheet's top-right corner: pops in, flashes when pressed,
// and on a release in the corner goes to RoomDefinita (fixed one frame after creation).
// It also answers the back key by the previous-screen rule.
class CHIUDI : public Object {
public:
    int RoomDefinita = -1;  // StanzaPrecedente when created

    void create() override;
    void alarm(int i) override;
    void step() override;
    void backKey() override;
    void drawOverlay(Canvas& c) override;

    bool armed() const { return armato_; }
    double scale() const { return scala_; }
    double flashAlpha() const { return flash_; }

private:
    double cx_ = 0, cy_ = 0;
    double scala_ = 0;
    double flash_ = 0;
    bool flashSale_ = false;
    bool armato_ = false;
};

}  // namespace fortivo
