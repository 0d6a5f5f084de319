#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// An earlier calendar row that nothing creates: seven locked circles under a heading; a tap
// opens the workout-day screen by the day rule, without the developer bypass.
class ITEM_FREQUENZA_PROGRAMMA : public Object {
public:
    static constexpr double kAltezza = 200;
    int NumeroGiorno = 0;
    int IdGiorno = 0;
    std::string IdProgramma = "none";
    int GiornoSbloccato = 1;

    void release(const Touch& t) override;
    void draw(Canvas& c) override;
};

}  // namespace fortivo
