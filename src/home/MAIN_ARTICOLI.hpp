#pragma once
#include <optional>
#include <string>
#include <vector>

#include "home/home_globals.hpp"
#include "platform/object.hpp"
#include "shell/app_identity.hpp"

namespace fortivo {

struct TxtMainArticoli {
    DataLinkEsterni link;  // JsonArticoli
    std::string TitoloRoom;
};
TxtMainArticoli TXT_MAIN_ARTICOLI(Engine& e);

// The entries of a feed body: of its first three elements, those that are objects with three
// text members. A body that is not a JSON array gives none.
std::vector<Articolo> articoli_dal_feed(const std::string& body);
// True for the http and https addresses a tile opens and a photo loads.
bool indirizzo_web(const std::string& url);

// Screen 24: the portal's newest articles from the online feed, up to three tiles with a photo
// and a title that open the article. Three tiles are taller than one display: the first build
// grows the screen and the taller one asks for the feed again.
class MAIN_ARTICOLI : public Object {
public:
    static constexpr int NumeroArticoli = 3;

    void create() override;
    void async(const AsyncReply& r) override;
    void alarm(int i) override;

    RequestId richiesta() const { return richiesta_; }
    bool presi() const { return presi_; }
    bool disposti() const { return disposti_; }

private:
    void disponi();

    TxtMainArticoli txt_;
    RequestId richiesta_ = 0;
    std::string corpo_;
    std::optional<FeedLetto> letto_;  // the earlier build's, when this is the taller one
    std::optional<std::vector<Articolo>> decodificati_;
    std::vector<Articolo> voci_;
    bool presi_ = false, disposti_ = false;
    double QuiY = 0;
};

// The folder of the data folder that the photos download into, emptied at every visit.
inline constexpr const char* CartellaFotoArticoli = "FOTO_ARTICOLI_TEMP";

}  // namespace fortivo
