#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// A tip box in the display's top-left corner with an "OK" bar. A finger lifted over it clears
// the welcome flag; four frames later it leaves the screen scrollable and goes.
class TIPPO : public Object {
public:
    std::string TestoTip = "none";

    void create() override;
    void alarm(int i) override;
    void release(const Touch& t) override;
    void drawOverlay(Canvas& c) override;

private:
    bool toccato_ = false;
};

}  // namespace fortivo
