/*
 * Draws an article tile and, as a separate object, the photo over it. The tile takes its height
 * from AltezzaTitolo one frame after creation, when its creator has had time to set it. The photo
 * waits for an address, requests the picture once, keeps the matching answer and releases the
 * picture when it is destroyed.
 */
#include "home/ITEM_ARTICOLO.hpp"

#include <filesystem>

#include "home/MAIN_ARTICOLI.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
enum Allarme { kMisura };
constexpr Color kVerde{127, 192, 76}, kGrigioChiaro{211, 211, 211};
constexpr double kFotoH = 270, kTitoloDa = 295, kMargineSotto = 25, kLinea = 3;
constexpr double kTitoloX = 15, kMargineTitolo = 30, kInterlinea = 35;
// Taps act between the top bar's lower edge and a fixed band at the bottom of the display.
constexpr double kToccoSopra = 119, kToccoSotto = 74;
}  // namespace

void ITEM_ARTICOLO::create() {
    const ShellGlobals& g = global(*this);
    w_ = g.AreaSinistra - 50;
    content = true;
    band = {{kToccoSopra, g.Altezza - kToccoSotto}};
    onTap = [this](Engine& e) {
        if (LinkArticolo != "none") e.services().links->open(LinkArticolo, "_top");
    };
    setAlarm(kMisura, 1);
}

// Photo block, margin, title, margin: a title 70 high gives 270 + 25 + 70 + 25 = 390. Until this
// runs the height is 0 and rect() is empty.
void ITEM_ARTICOLO::alarm(int) { h_ = kFotoH + kMargineSotto + AltezzaTitolo + kMargineSotto; }

void ITEM_ARTICOLO::draw(Canvas& c) {
    c.rect(x, y - kLinea, x + w_, y, kVerde);
    c.rect(x, y, x + w_, y + h_, kWhite);
    c.rect(x, y, x + w_, y + kFotoH, kVerde);
    c.rect(x, y + h_, x + w_, y + h_ + kLinea, kGrigioChiaro);
    if (TitoloArticolo != "none")
        c.text(x + kTitoloX, y + kTitoloDa, TitoloArticolo,
               TextStyle{.font = FontCorpo, .wrapWidth = w_ - kMargineTitolo, .lineSep = kInterlinea});
}

void FOTO_ARTICOLO::step() {
    // Checked at each step until the address is set; visto_ then keeps the request from being made
    // twice.
    if (visto_ || UrlFotoArticolo == "none") return;
    visto_ = true;
    setAlarm(0, 1);
}

void FOTO_ARTICOLO::alarm(int) {
    if (!indirizzo_web(UrlFotoArticolo)) return;
    Engine& e = engine();
    richiesta_ = e.requestPictureIn(*this, UrlFotoArticolo, data_file(e, CartellaFotoArticoli).string());
}

void FOTO_ARTICOLO::async(const AsyncReply& r) {
    // Answers of another kind or to another request are ignored.
    if (r.kind != AsyncReply::Kind::Picture || r.id != richiesta_) return;
    richiesta_ = 0;
    risposta_ = true;
    // An empty body still counts as answered, but leaves no picture to draw.
    if (r.body.empty()) return;
    if (!immagine_.empty()) engine().canvas().releasePicture(immagine_);
    immagine_ = r.body;
}

// A photo larger than its tile's block is drawn smaller, so that it never covers the title.
void FOTO_ARTICOLO::draw(Canvas& c) {
    if (immagine_.empty()) return;
    const Size s = c.pictureSize(immagine_);
    const double w = global(*this).AreaSinistra - 50;
    double scala = 1;
    if (s.w > w) scala = w / s.w;
    // With w at 600, a 1200 by 800 photo is first scaled by 0.5, which is still 400 high, so the
    // scale becomes 270 / 800 = 0.3375. Smaller photos are not enlarged.
    if (s.h * scala > kFotoH) scala = kFotoH / s.h;
    c.picture(immagine_, 0, x, y, PictureStyle{.xscale = scala, .yscale = scala});
}

void FOTO_ARTICOLO::destroyed() {
    if (!immagine_.empty()) engine().canvas().releasePicture(immagine_);
    immagine_.clear();
}

}  // namespace fortivo
