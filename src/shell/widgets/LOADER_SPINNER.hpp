#pragma once
#include "platform/object.hpp"

namespace fortivo {

// A spinning wheel on a white disc under the header, in the content area. It ends 34 frames
// after its screen sets Scompari, or when the screen changes.
class LOADER_SPINNER : public Object {
public:
    int Scompari = 0;

    void create() override;
    void step() override;
    void draw(Canvas& c) override;

    double angle() const { return angolo_; }
    double centreX() const { return cx_; }
    double centreY() const { return cy_; }

protected:
    virtual void place();
    void paint(Canvas& c) const;
    double cx_ = 0, cy_ = 0;

private:
    double angolo_ = 0;
    double dissolvenza_ = 1;
    int stanza_ = -1;
};

// The same wheel in the middle of the display, on the overlay layer.
class LOADER_SPINNER_GUI : public LOADER_SPINNER {
public:
    void draw(Canvas&) override {}
    void drawOverlay(Canvas& c) override { paint(c); }

protected:
    void place() override;
};

}  // namespace fortivo
