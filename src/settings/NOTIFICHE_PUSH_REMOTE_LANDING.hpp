#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// Screen 91, a plain content screen meant as a push's target: the tips title over the
// presenter's daily-video tile.
class NOTIFICHE_PUSH_REMOTE_LANDING : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    std::string TitoloStanza;
    double QuiY = 0;
};

}  // namespace fortivo
