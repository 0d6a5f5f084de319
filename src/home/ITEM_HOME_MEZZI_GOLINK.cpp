#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"

#include "platform/engine.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAltezza = 300, kMargini = 75;
constexpr double kIconaSopra = 20, kTitoloSotto = 40, kTitoloX = 20, kTitoloOltre = 40;
constexpr double kScalaTitolo = 0.8, kInterlinea = 30;
constexpr int kAlarmIcona = 0, kAlarmSpegni = 1, kFrameAcceso = 3;
constexpr Color kGrigioScuro{64, 64, 64}, kAcceso{3, 169, 244};
constexpr Color kQuadratoIos{144, 164, 174}, kQuadratoAndroid{179, 203, 57};
}  // namespace

void ITEM_HOME_MEZZI_GOLINK::create() {
    HomeTile::create();
    w_ = (global(*this).AreaSinistra - kMargini) / 2;
    altezza = kAltezza;
    const bool ios = engine().services().device->system() == SystemProfile::Ios;
    badge_ = ios ? "BADGE_STORE_IOS" : "BADGE_STORE_ANDROID";
    quadrato_ = ios ? kQuadratoIos : kQuadratoAndroid;
    setAlarm(kAlarmIcona, 1);
}

void ITEM_HOME_MEZZI_GOLINK::alarm(int i) {
    if (i == kAlarmSpegni) {
        acceso_ = false;
        return;
    }
    // A missing icon counts as 0 high.
    Canvas& c = engine().canvas();
    const double h = c.exists(SpriteIcona) ? c.pictureSize(SpriteIcona).h : 0;
    auto* icona = engine().create<ITEM_HOME_MEZZI_SPRITE>(x + w_ / 2, y + kIconaSopra + h / 2);
    icona->SpriteIcona = SpriteIcona;
    titoloY_ = kIconaSopra + h + kTitoloSotto;
}

void ITEM_HOME_MEZZI_GOLINK::draw(Canvas& c) {
    c.rect(x, y, x + w_, y + altezza, acceso_ ? kAcceso : kWhite);
    if (titoloY_ > 0 && TestoPrincipale != "none") {
        TextStyle st;
        st.font = FontCorpo;
        st.color = acceso_ ? kWhite : kGrigioScuro;
        st.xscale = st.yscale = kScalaTitolo;
        st.lineSep = kInterlinea;
        st.wrapWidth = w_ - kTitoloOltre;
        c.text(x + kTitoloX, y + titoloY_, TestoPrincipale, st);
    }
    if (c.exists(badge_)) {
        const double lato = c.pictureSize(badge_).w;
        c.rect(x + w_ - lato, y + altezza - lato, x + w_, y + altezza, quadrato_);
        draw_centred(c, badge_, x + w_ - lato / 2, y + altezza - lato / 2, 1, kWhite);
    }
    drawCornice(c, true);
}

// Each tap opens the link; the light goes off 3 frames after the last one.
void ITEM_HOME_MEZZI_GOLINK::tocca() {
    acceso_ = true;
    if (!LinkGoTo.empty()) engine().services().links->open(LinkGoTo);
    setAlarm(kAlarmSpegni, kFrameAcceso);
}

void ITEM_HOME_MEZZI_SPRITE::draw(Canvas& c) {
    if (c.exists(SpriteIcona)) draw_centred(c, SpriteIcona, x, y, 1, kWhite);
}

}  // namespace fortivo
