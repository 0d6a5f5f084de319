#pragma once
#include <string>

#include "platform/canvas.hpp"
#include "platform/object.hpp"

namespace fortivo {

// A section title over a group of rows; it takes no taps. Creators advance their running y
// by AltezzaPlacca.
class ITEM_TITOLO_SOCIAL : public Object {
public:
    std::string TestoTitolo = "none";
    double AltezzaPlacca = 60;
    int Carattere = 1;  // 1: the list title font; 2: the older end screen's title font
    Color ColoreFont = kBlack;
    double LarghezzaTitolo = 0;  // the wrap width; AreaSinistra - 50 when created

    void create() override;
    void draw(Canvas& c) override;

    // How many lines the title takes at its wrap width.
    int righe(Canvas& c) const;
    TextStyle stile() const;
};

}  // namespace fortivo
