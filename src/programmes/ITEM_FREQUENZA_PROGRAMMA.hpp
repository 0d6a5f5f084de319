#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// An earlier calendar row that nothing creates: seven locked circles under a heading; a tap
// opens the workout-day screen by the day rule, without the developer bypass.
class ITEM_FREQUENZA_PROGRAMMA : public TapArea {
public:
    static constexpr double kAltezza = 200;
    int NumeroGiorno = 0;
    int IdGiorno = 0;
    std::string IdProgramma = "none";
    int GiornoSbloccato = 1;

    void create() override;
    void draw(Canvas& c) override;
    Rect rect() const override;
};

}  // namespace fortivo
