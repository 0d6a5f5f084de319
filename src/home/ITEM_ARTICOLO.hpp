#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// An article tile: a green block where the photo goes, the title under it; a tap opens the
// article in the same browser window.
class ITEM_ARTICOLO : public TapArea {
public:
    std::string TitoloArticolo = "none";
    std::string LinkArticolo = "none";
    double AltezzaTitolo = 0;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    Rect rect() const override { return {x, y, x + w_, y + h_}; }

    double width() const { return w_; }
    double height() const { return h_; }

private:
    double w_ = 0, h_ = 0;
};

// An article's photo over its tile, loaded at every visit from the feed's address. It owns
// the picture it loaded.
class FOTO_ARTICOLO : public Object {
public:
    std::string UrlFotoArticolo = "none";

    void step() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;
    void draw(Canvas& c) override;
    void destroyed() override;

    const std::string& picture() const { return immagine_; }
    RequestId request() const { return richiesta_; }
    bool answered() const { return risposta_; }

private:
    bool visto_ = false, risposta_ = false;
    RequestId richiesta_ = 0;
    std::string immagine_;
};

}  // namespace fortivo
