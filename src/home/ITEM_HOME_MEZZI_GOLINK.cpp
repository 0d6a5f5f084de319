/*
 * Runs the half-width app tile: layout, title fitting, drawing and tap. create() sets the size and
 * the system's badge, and one frame later disponi() adds the icon as a separate object and
 * measures the title's box from the icon and badge sizes. adattaTitolo() then fits the text into
 * that box, and draw() uses the stored result. A tap lights the tile, opens the link and sets an
 * alarm to put the light out.
 */
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 300, kMargini = 75;
constexpr double kIconaSopra = 20, kTitoloSotto = 40, kTitoloX = 20, kTitoloOltre = 40;
constexpr double kScalaTitolo = 0.8, kInterlinea = 30, kSopraBadge = 4;
constexpr int kAlarmIcona = 0, kAlarmSpegni = 1, kFrameAcceso = 3;
constexpr Color kGrigioScuro{64, 64, 64}, kAcceso{3, 169, 244};
constexpr Color kQuadratoIos{144, 164, 174}, kQuadratoAndroid{179, 203, 57};
}  // namespace

void ITEM_HOME_MEZZI_GOLINK::create() {
    HomeTile::create();
    // Replaces the width from the base create(); this is the same formula as placca_piccola_w().
    w_ = (global(*this).AreaSinistra - kMargini) / 2;
    altezza = kAltezza;
    // A system other than iOS, desktop included, gets the Android badge and colour.
    const bool ios = engine().services().device->system() == SystemProfile::Ios;
    SpritePlayStore = ios ? "BADGE_STORE_IOS" : "BADGE_STORE_ANDROID";
    PlacchettaVerde_COLOR = ios ? kQuadratoIos : kQuadratoAndroid;
    setAlarm(kAlarmIcona, 1);
}

void ITEM_HOME_MEZZI_GOLINK::alarm(int i) {
    if (i == kAlarmSpegni) acceso_ = false;
    else disponi();
}

// A missing icon counts as 0 high.
double ITEM_HOME_MEZZI_GOLINK::iconaH() const {
    Canvas& c = engine().canvas();
    return c.exists(SpriteIcona) ? c.pictureSize(SpriteIcona).h : 0;
}

// With an icon 120 high and a badge 64 wide, the icon's centre is 80 below the tile's top, the
// title starts at 180 and may fill 300 - 64 - 4 - 180 = 52. Subclasses override this to place
// things differently, and must end with adattaTitolo().
void ITEM_HOME_MEZZI_GOLINK::disponi() {
    const double h = iconaH();
    auto* icona = engine().create<ITEM_HOME_MEZZI_SPRITE>(x + w_ / 2, y + kIconaSopra + h / 2);
    icona->SpriteIcona = SpriteIcona;
    titoloX_ = kTitoloX;
    titoloY_ = kIconaSopra + h + kTitoloSotto;
    titoloWrap_ = w_ - kTitoloOltre;
    // Above the store badge's square.
    Canvas& c = engine().canvas();
    const double lato = c.exists(SpritePlayStore) ? c.pictureSize(SpritePlayStore).w : 0;
    titoloH_ = altezza - lato - kSopraBadge - titoloY_;
    adattaTitolo();
}

TextStyle ITEM_HOME_MEZZI_GOLINK::stileTitolo() const {
    return {.font = FontCorpo, .lineSep = kInterlinea, .xscale = kScalaTitolo, .yscale = kScalaTitolo};
}

// Wrapped and shrunk into its box; a title still too long at the smallest size loses words
// from its end for a "…".
void ITEM_HOME_MEZZI_GOLINK::adattaTitolo() {
    Canvas& c = engine().canvas();
    // A tile 300 wide has a wrap of 260, which is 208 on screen at scale 0.8.
    const double largo = titoloWrap_ * kScalaTitolo;  // the wrap is in the font's units
    titolo_ = TestoPrincipale;
    blocco_ = fit_block(c, titolo_, stileTitolo(), largo, titoloH_);
    std::string parole = TestoPrincipale;
    // Each pass drops the last word and fits again, so "uno due tre" becomes "uno due…" and then
    // "uno…". The dots go only into titolo_, never into parole, so they do not pile up. The loop
    // ends when the text fits or no space is left.
    while (!blocco_.entra) {
        const std::size_t sp = parole.find_last_of(' ');
        if (sp == std::string::npos) {
            // A single word that still does not fit is cut as one line, in the style of the last
            // fit.
            titolo_ = fit_line(c, parole, blocco_.stile(stileTitolo()), largo).testo;
            break;
        }
        parole.resize(sp);
        titolo_ = parole + "\xE2\x80\xA6";
        blocco_ = fit_block(c, titolo_, stileTitolo(), largo, titoloH_);
    }
}

void ITEM_HOME_MEZZI_GOLINK::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, acceso_ ? kAcceso : kWhite);
    // titoloY_ stays 0 until the layout has run, so no unfitted title is drawn in the first frame.
    if (titoloY_ > 0 && TestoPrincipale != "none") {
        TextStyle st = blocco_.stile(stileTitolo());
        st.color = acceso_ ? kWhite : kGrigioScuro;
        c.text(x + titoloX_, y + titoloY_, titolo_, st);
    }
    if (c.exists(SpritePlayStore)) {
        // The square's side is the badge's width, the same measure disponi() kept clear of the
        // title.
        const double lato = c.pictureSize(SpritePlayStore).w;
        c.rect(x + w_ - lato, y + altezza - lato, x + w_, y + altezza, PlacchettaVerde_COLOR);
        draw_centred(c, SpritePlayStore, x + w_ - lato / 2, y + altezza - lato / 2, 1, kWhite);
    }
    drawCornice(c, true);
}

// Each tap opens the link; the light goes off 3 frames after the last one.
void ITEM_HOME_MEZZI_GOLINK::tocca() {
    acceso_ = true;
    if (!LinkGoTo.empty()) engine().services().links->open(LinkGoTo);
    // Setting the alarm again restarts the count, so quick taps keep the tile lit.
    setAlarm(kAlarmSpegni, kFrameAcceso);
}

void ITEM_HOME_MEZZI_SPRITE::draw(Canvas& c) {
    if (c.exists(SpriteIcona)) draw_centred(c, SpriteIcona, x, y, 1, kWhite);
}

}  // namespace fortivo
