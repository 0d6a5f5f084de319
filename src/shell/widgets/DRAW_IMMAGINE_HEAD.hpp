#pragma once
#include <string>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"

namespace fortivo {

// The fields of a screen that shows a picture band under its header.
struct ImmagineHeadData {
    std::string ImmagineHead = "none";  // "none": no band
    double AltezzaImmagineHead = 0;
    Color ColoreImmagineHead = kWhite;
};

// Content layer: the band and its centred picture, scrolling at half the content's speed.
void DRAW_IMMAGINE_HEAD(Canvas& c, Engine& e, const ImmagineHeadData& d);

}  // namespace fortivo
