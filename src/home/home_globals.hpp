#pragma once
#include <optional>
#include <string>
#include <vector>

namespace fortivo {

// One article of the feed, its three members as text.
struct Articolo {
    std::string Titolo, Link, UrlFoto;
};

// A feed body and the articles read from it.
struct FeedLetto {
    std::string corpo;
    std::vector<Articolo> voci;
};

// The home screens' part of the app's globals.
struct HomeGlobals {
    // Left by an articles build that grows the screen for the taller build, which takes it:
    // the same body in its reply is not read again.
    std::optional<FeedLetto> ArticoliLetti;
};

}  // namespace fortivo
