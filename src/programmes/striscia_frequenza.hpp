#pragma once
#include <array>
#include <string>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"

namespace fortivo {

// The band of recommended weekdays under the header of the programme screens: a half-tint
// band with its title, the weekday letters and a circle per day, checked in green when the
// day is recommended; its parts scroll at their own slower speeds.
struct StrisciaFrequenza {
    double top = 150;
    Color colore = kBlack;
    std::string titolo;
    std::array<std::string, 7> lettere;  // Monday first
    std::array<bool, 7> consigliati{};
};
void DRAW_STRISCIA_FREQUENZA(Canvas& c, Engine& e, const StrisciaFrequenza& s);

}  // namespace fortivo
