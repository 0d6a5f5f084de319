#pragma once

namespace fortivo {

// The body-data and diet part of the app's globals.
struct BodyGlobals {
    int GlobalGiornoDieta = 1;
    double fabbisogno_yview = 0;
};

}  // namespace fortivo
