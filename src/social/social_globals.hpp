#pragma once
#include <string>

namespace fortivo {

// The social part of the app's globals.
struct SocialGlobals {
    // A text the scores screen empties when it opens; nothing else reads it.
    std::string AmiciSelezionati;
};

}  // namespace fortivo
