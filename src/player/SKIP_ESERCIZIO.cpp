/*
 * Handles the touches that end a phase or lengthen a rest, and draws a still picture laid over an
 * animation. Both buttons dim on a press and regain their opacity in step. The skip button goes
 * through the phase controller, while the rest button writes straight into the countdown's frame
 * timer. The still picture watches the published second and removes itself when its moment comes.
 */
#include "player/SKIP_ESERCIZIO.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "player/countdowns.hpp"
#include "player/fase.hpp"
#include "player/player.hpp"
#include "player/player_texts.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kAlfaPremuto = 0.5, kAlfaPremutoPausa = 0.6, kAlfaPasso = 0.1;
constexpr double kTestoX = 20, kIconaLato = 28, kIconaMargine = 14;
constexpr Color kVerdePausa{76, 175, 80};
constexpr double kTipY = 1024 - 200, kTipH = 100, kTipAlfa = 0.7, kTipMargine = 50, kTipInterlinea = 30;
}  // namespace

void SKIP_ESERCIZIO::create() {
    x = global(*this).Larghezza - kW;
    y = kY;
    area = {x, y, x + kW, y + kH};
    onPress = [this](Engine&) { alpha = kAlfaPremuto; };
    onTap = [](Engine& e) {
        // Without a phase controller on the screen the pointer is null; the sounds are stopped all
        // the same.
        if (FaseAllenamento* f = fase_corrente(e)) f->salta();
        e.services().audio->stopAll();
    };
}

// A press leaves alpha at 0.5, so about five steps bring it back; the minimum keeps it from
// passing 1.
void SKIP_ESERCIZIO::step() { alpha = std::min(1.0, alpha + kAlfaPasso); }

void SKIP_ESERCIZIO::drawOverlay(Canvas& c) {
    c.rect(x, y, x + kW, y + kH, ColoreRosaChiudi, alpha);
    draw_centred(c, "ICONA_SKIP", x + kW - kIconaMargine - kIconaLato / 2, y + kH / 2, 1, kWhite, alpha);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.alpha = alpha;
    st.valign = VAlign::Middle;
    c.text(x + kTestoX, y + kH / 2, "Skip", st);
}

void AUMENTA_PAUSA::create() {
    const TestiAumentaPausa t = TXT_AUMENTA_PAUSA(global(*this).GlobalLingua);
    TxtAumentaPausa = t.TxtAumentaPausa;
    TxtRiduciEfficacia = t.TxtRiduciEfficacia;
    w_ = global(*this).Larghezza / 2;
    area = {x, y, x + w_, y + kH};
    onPress = [this](Engine&) { alpha = kAlfaPremutoPausa; };
    onTap = [this](Engine& e) {
        // 300 frames are 10 seconds at the countdown's 30 a second. A countdown that has run out
        // sets its timer back to 0 in step, so this lengthens only a rest still counting.
        for (TIMER_PREPARATI* p : e.all<TIMER_PREPARATI>()) p->timer += kFrameAggiunti;
        VisualizzaTip = 1;
    };
}

void AUMENTA_PAUSA::step() { alpha = std::min(1.0, alpha + kAlfaPasso); }

void AUMENTA_PAUSA::drawOverlay(Canvas& c) {
    const ShellGlobals& g = global(*this);
    c.rect(x, y, x + w_, y + kH, kVerdePausa, alpha);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.alpha = alpha;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    c.text(x + w_ / 2, y + kH / 2, TxtAumentaPausa, st);
    if (VisualizzaTip != 1) return;
    c.rect(0, kTipY, g.Larghezza, kTipY + kTipH, kBlack, kTipAlfa);
    TextStyle tip;
    tip.font = FontCorpo;
    tip.color = kWhite;
    tip.halign = HAlign::Center;
    tip.valign = VAlign::Middle;
    tip.wrapWidth = g.Larghezza - kTipMargine;
    tip.lineSep = kTipInterlinea;
    c.text(g.Larghezza / 2, kTipY + kTipH / 2, TxtRiduciEfficacia, tip);
}

void FISSA::step() {
    // In normal counting the second reads 8 for 30 frames (254 down to 225 left), so the equality
    // test meets it.
    if (global(*this).GlobalSecondoCorrente != 8) return;
    if (auto* a = engine().find<ANIMAZIONE>(Animazione)) a->setFrame(0);
    destroy();
}

void FISSA::drawOverlay(Canvas& c) {
    if (!c.exists(Strip)) return;
    const Size s = c.pictureSize(Strip);
    c.rect(x - s.w / 2, y - s.h / 2, x + s.w / 2, y + s.h / 2, kWhite);
    c.picture(Strip, 1, x, y);
}

}  // namespace fortivo
