#pragma once
#include "shell/widgets/CERCHIO_BUTTON.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// A circular button that opens Stanza with the sheet opening in the current ColoreHeader.
class CERCHIO_BUTTON_ROOM : public CERCHIO_BUTTON {
public:
    int Stanza = number_of(Screen::INFO_NEW);  // the programme information overlay

protected:
    void fire() override;
};

}  // namespace fortivo
