#include "ELENCO_ESERCIZI_DEBUG.hpp"

#include <iterator>

#include "platform/engine.hpp"
#include "programmes/ITEM_ANTEPRIMA_SPRITE.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr int kAlarmClip = 0;
constexpr const char* kClip[] = {"_SENONCELAFAI_en", "_CONSIGLIO_A_en", "_CONSIGLIO_B_en", "_NOME_en"};
constexpr double kMargine = 10, kDistanza = 10;
constexpr int kPriorita = 10;
constexpr Color kBlu{33, 150, 243};
constexpr const char* kIconaPlay = "ICO_PLAY";
constexpr double kScalaIcona = 0.4;  // 80 units of art in a 50-unit button

constexpr double kColonnaX = 25;
}  // namespace

void ITEM_ANTEPRIMA_ELENCO_DEBUG::create() {
    ITEM_ANTEPRIMA_ELENCO::create();
    onTap = nullptr;  // its clip buttons take the taps, not the card
    // One tap area per clip that may exist; the clips found place them.
    for (std::size_t i = 0; i < std::size(kClip); ++i) pulsanti_.push_back(engine().create<TapArea>(0, 0)->handle());
    setAlarm(kAlarmClip + 1, 1);
}

// The card's own alarm 0 reads its title; alarm 1 looks up the clips, once its fields are set.
void ITEM_ANTEPRIMA_ELENCO_DEBUG::alarm(int i) {
    if (i != kAlarmClip + 1) {
        ITEM_ANTEPRIMA_ELENCO::alarm(i);
        return;
    }
    Engine& e = engine();
    Audio& a = *e.services().audio;
    for (const char* k : kClip)
        if (const std::string clip = "E" + IdEsercizio + k; a.exists(clip)) clip_.push_back(clip);
    for (std::size_t k = 0; k < pulsanti_.size(); ++k) {
        TapArea* p = e.find<TapArea>(pulsanti_[k]);
        if (!p) continue;
        if (k >= clip_.size()) {
            p->destroy();
            continue;
        }
        p->content = true;
        p->area = {buttonX(k), buttonY(), buttonX(k) + kPulsante, buttonY() + kPulsante};
        p->onTap = [clip = clip_[k]](Engine& en) {
            Audio& au = *en.services().audio;
            au.stopAll();
            au.play(clip, kPriorita, false);
        };
    }
}

// The row of buttons at the card's bottom right, inside the card.
double ITEM_ANTEPRIMA_ELENCO_DEBUG::buttonX(std::size_t i) const {
    return x + larghezza() - kMargine - (clip_.size() - i) * (kPulsante + kDistanza) + kDistanza;
}
double ITEM_ANTEPRIMA_ELENCO_DEBUG::buttonY() const { return y + altezza - kMargine - kPulsante; }

void ITEM_ANTEPRIMA_ELENCO_DEBUG::draw(Canvas& c) {
    ITEM_ANTEPRIMA_ELENCO::draw(c);
    for (std::size_t i = 0; i < clip_.size(); ++i) {
        const double bx = buttonX(i), by = buttonY();
        c.rect(bx, by, bx + kPulsante, by + kPulsante, kBlu);
        draw_centred(c, kIconaPlay, bx + kPulsante / 2, by + kPulsante / 2, kScalaIcona, kWhite);
    }
}

double ELENCO_ESERCIZI_DEBUG::carta(Engine& e, int numero, const std::string& id, double qy) {
    auto* card = e.create<ITEM_ANTEPRIMA_ELENCO_DEBUG>(kColonnaX, qy);
    card->NumeroEsercizio = numero;
    card->IdEsercizio = id;
    card->ColoreHeader = global(*this).ColoreHeader;
    auto* p = e.create<ITEM_ANTEPRIMA_SPRITE>(kColonnaX, qy);
    p->NumeroEsercizio = numero;
    p->IdEsercizio = id;
    return card->altezza;
}

}  // namespace fortivo
