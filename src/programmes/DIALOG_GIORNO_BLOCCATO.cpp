/*
 * Opens, animates and closes the notice shown for a locked day. The opener disables taps through
 * the shared Disattivato flag, freezes the BACK objects and fills in the notice's fields; each
 * step then moves the slide, which drawOverlay reads for the band's position. A tap, the back key
 * and the end of the slide all finish in chiudi, which undoes the flag and the freeze, so any new
 * way of closing has to go through it too.
 */
#include "programmes/DIALOG_GIORNO_BLOCCATO.hpp"

#include "platform/engine.hpp"
#include "programmes/ITEM_GIORNO_PROGRAMMA.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"

namespace fortivo {

namespace {
constexpr int kFrameChiudibile = 5;
constexpr double kMargineTesto = 60, kInterlinea = 50;
constexpr double kVelo = 0.5;
constexpr Color kViolaNotizia{128, 0, 128};
}  // namespace

void mostra_giorno_bloccato(Engine& e) {
    ShellGlobals& g = global(e);
    g.Disattivato = 1;
    for (BACK* b : e.all<BACK>()) e.freeze(b->handle());
    const std::string testo = TXT_ITEM_GIORNO_PROGRAMMA(e).TxtMessaggio;
    auto* d = e.create<DIALOG_GIORNO_BLOCCATO>(0, 0);
    d->TxtMessaggio = testo;
    // Measured with the wrap width and line spacing that drawOverlay uses, so the band fits its
    // text. A text 100 high gives a band of 160, and on a screen 1024 high its resting top is 512
    // - 80 = 432.
    d->AltezzaMessaggio = misura_testo(e.canvas())(testo, g.Larghezza - kMargineTesto, kInterlinea) +
                          kMargineTesto;
    d->Quix = 0;
    d->QuiyTarget = g.Altezza / 2 - d->AltezzaMessaggio / 2;
    d->ColoreUI = kViolaNotizia;
}

void DIALOG_GIORNO_BLOCCATO::create() { setAlarm(0, kFrameChiudibile); }

void DIALOG_GIORNO_BLOCCATO::alarm(int) { chiudibile_ = true; }

void DIALOG_GIORNO_BLOCCATO::step() {
    // The opener's fields are in place from the first step on.
    if (!slide_) slide_ = std::make_unique<NoticeSlide>(QuiyTarget);
    slide_->step();
    if (slide_->gone(global(*this).Larghezza)) chiudi();
}

void DIALOG_GIORNO_BLOCCATO::release(const Touch&) {
    // The tap must also find the band's top below the screen's top edge; the back key waits for
    // neither condition.
    if (chiudibile_ && slide_ && slide_->y > 0) chiudi();
}

void DIALOG_GIORNO_BLOCCATO::backKey() {
    engine().services().audio->stopAll();
    chiudi();
}

void DIALOG_GIORNO_BLOCCATO::chiudi() {
    // A second close request after destroy() must not release the flag and the BACK objects again.
    if (!alive()) return;
    Engine& e = engine();
    global(*this).Disattivato = 0;
    for (BACK* b : e.all<BACK>()) e.unfreeze(b->handle());
    destroy();
}

void DIALOG_GIORNO_BLOCCATO::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(0, 0, g.Larghezza, g.Altezza, kBlack, kVelo);
    const double bx = Quix + (slide_ ? slide_->x : 0), by = slide_ ? slide_->y : -200;
    c.rect(bx, by, bx + g.Larghezza, by + AltezzaMessaggio, ColoreUI);
    TextStyle st;
    st.font = FontCorpo;
    st.color = kBlack;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    st.wrapWidth = g.Larghezza - kMargineTesto;
    st.lineSep = kInterlinea;
    const double cx = bx + g.Larghezza / 2, cy = by + AltezzaMessaggio / 2;
    c.text(cx + 1, cy + 1, TxtMessaggio, st);
    st.color = kWhite;
    c.text(cx, cy, TxtMessaggio, st);
}

}  // namespace fortivo
