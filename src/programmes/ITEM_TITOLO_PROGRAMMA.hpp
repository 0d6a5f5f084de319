#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// A heading between the calendar's days, between two thin rules; it takes no tap.
class ITEM_TITOLO_PROGRAMMA : public Object {
public:
    std::string Frase = "none";
    double AltezzaItem = 80;

    void draw(Canvas& c) override;
};

}  // namespace fortivo
