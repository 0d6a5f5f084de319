#pragma once
#include <string>

namespace fortivo {

// The body-data and diet part of the app's globals.
struct BodyGlobals {
    // The day a day row chose: "1" .. "7" from the personalised week, an Italian weekday
    // name from the simple one; empty until a row is tapped.
    std::string GlobalGiornoDieta;
    double fabbisogno_yview = 0;
};

}  // namespace fortivo
