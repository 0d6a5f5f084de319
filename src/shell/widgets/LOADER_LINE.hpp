#pragma once
#include "platform/object.hpp"

namespace fortivo {

// An indeterminate progress line: a segment runs along a faint green track. It ends 34 frames
// after its screen sets Scompari, or when the screen changes.
class LOADER_LINE : public Object {
public:
    double LoaderX = 0, LoaderY = 0;
    double LoaderW = 0;  // Larghezza
    int Scompari = 0;

    void create() override;
    void step() override;
    void draw(Canvas& c) override;

    double segmentX() const { return segX_; }
    double segmentWidth() const { return segW_; }

private:
    double segW_ = 0, segX_ = 0;
    double dissolvenza_ = 1;
    int stanza_ = -1;
};

}  // namespace fortivo
