#pragma once
#include <string>

#include "platform/object.hpp"
#include "social/sharing.hpp"

namespace fortivo {

// The social section of the side menu: the share row when logged in, the maker's community
// links that exist for the language, and the daily video when online.
class MAIN_SOCIAL : public Object {
public:
    void create() override;

    TxtMainSocial txt;
    double QuiY = 0;
    double AltezzaRoom = 0;
};

// The rows from QuiY down, at x 25; QuiY ends below the last one.
void MAIN_SOCIAL_LISTA(MAIN_SOCIAL& s);

}  // namespace fortivo
