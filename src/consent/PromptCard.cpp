/*
 * Lays out and paints a question card and turns taps on its two buttons into the virtual calls
 * first() and second(). layoutCard() fits the texts, stores the positions in g_, creates link rows
 * and tap areas as separate engine objects, and then opens drawing; drawOverlay() paints from
 * those stored results. create() has to run before the layout step, because the fitted layout and
 * the drawing use the trainer size it reads. The card keeps handles to the objects it made and
 * looks them up again before destroying them.
 */
#include "PromptCard.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_DRAW_GUI.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

namespace {
// kTitoloY is the middle of the green band, which runs from 40 to 140, so it has to move with
// kMargineSopra and kPlaccaVerdeH.
constexpr double kTitoloY = 90, kTestoDx = 30, kInterlineaEtichetta = 30;
constexpr double kBordo = 10, kFuoriTapDx = 20;
constexpr double kScalaEtichetta = 0.9, kScalaLink = 0.8;
constexpr Color kIconaLink{192, 192, 192};
}  // namespace

// Above its link rows, which lie on the plate.
void PromptCard::create() {
    depth = 10;
    trainer_ = engine().canvas().pictureSize(kTrainer);
    engine().canvas().preload(kTrainer, 1);  // made now, not on the card's first drawn frame
}

void PromptCard::layoutFixed(const std::string& titolo, const std::string& corpoTesto,
                             const std::string& ok, const std::string& no, double corpo, double riga,
                             double trainerY) {
    TestoSopra = titolo;
    TestoMedio = corpoTesto;
    PulsanteOK = ok;
    PulsanteNO = no;
    // Without the gate the tap handler ignores PUOI_PREMERE, so taps get through whatever its
    // value.
    Cancello = false;
    layout = Layout::Fixed;
    SpazioTxtSopraH = corpo;
    TESTO_MEDIO_LINE_HEIGHT = riga;
    LarghezzaTitolo = LarghezzaCorpo =
        global(*this).GlobalOverlayW - engine().canvas().pictureSize(kTrainer).w - kMargineTrainer;
    TrainerY = trainerY;
    layoutCard();
}

TextStyle PromptCard::titleStyle() const {
    return {.font = FontTitolo, .color = kWhite, .valign = VAlign::Middle, .wrapWidth = LarghezzaTitolo,
            .lineSep = 30};
}

TextStyle PromptCard::bodyStyle() const {
    return {.font = FontCorpo,
            .color = kBlack,
            .valign = VAlign::Middle,
            .wrapWidth = LarghezzaCorpo,
            .lineSep = TESTO_MEDIO_LINE_HEIGHT,
            .xscale = TESTO_MEDIO_SPAZIO_SCALE,
            .yscale = TESTO_MEDIO_SPAZIO_SCALE};
}

// A body that fits its space stays as it is; one that does not is fitted inside a margin, and
// at the readable size its space grows to hold it.
void PromptCard::fitFixedBody(Canvas& c) {
    const TextStyle st = bodyStyle();
    // The wrap width is in unscaled units: 400 at scale 1.5 covers 600 when drawn.
    const double larga = LarghezzaCorpo * TESTO_MEDIO_SPAZIO_SCALE;
    corpo_ = fit_block(c, TestoMedio, st, larga, SpazioTxtSopraH);
    g_.corpo = SpazioTxtSopraH;
    if (corpo_.entra && corpo_.scala == st.yscale) return;
    corpo_ = fit_block(c, TestoMedio, st, larga, SpazioTxtSopraH - 2 * kBordo);
    // With a space of 250, a refitted body 200 high leaves it at 250, while one 300 high raises it
    // to 320.
    g_.corpo = std::max(SpazioTxtSopraH, corpo_.altezza + 2 * kBordo);
}

void PromptCard::layoutCard() {
    const ShellGlobals& gl = global(*this);
    Engine& e = engine();
    g_ = {};
    titolo_ = fit_block(e.canvas(), TestoSopra, titleStyle(), LarghezzaTitolo, kPlaccaVerdeH);
    g_.margineSx = gl.Larghezza / 2 - gl.GlobalMezzoOverlay;
    const double OW = gl.GlobalOverlayW, L = g_.margineSx;
    const double x1 = L + kBordo, x2 = L + OW - kBordo;
    if (layout == Layout::Fixed) {
        fitFixedBody(e.canvas());
        const double H = g_.corpo;
        g_.P = kInizioCorpo + H;
        // The plate takes the height left over, so a taller body shortens both buttons. With
        // Altezza 1280, no bottom bar and a body of 250, P is 390 and the plate 850: slots of 425
        // give buttons from 400 to 810 and from 820 to 1230, 10 short of the plate's end at 1240.
        g_.placcaH = gl.Altezza - kMargineSopra - kPlaccaVerdeH - H - kMargineSotto - gl.BarraSottoH;
        const double slot = g_.placcaH / 2, alto = slot - 15;
        g_.primo = {x1, g_.P + 10, x2, g_.P + 10 + alto};
        g_.secondo = {x1, g_.P + slot + 5, x2, g_.P + slot + 5 + alto};
        g_.trainerY = TrainerY;
    } else {
        // Measured at scale 1 because the scale is multiplied in below. The added 0.1 is spare
        // room: 200 unscaled at 1.5 gives a text of 300 in a space of 320.
        TextStyle misura = bodyStyle();
        misura.xscale = misura.yscale = 1;
        const double M = e.canvas().measureText(TestoMedio, misura).h;
        // The space is never shorter than the trainer, who stands on the plate, whole.
        const double B = std::max(M * (TESTO_MEDIO_SPAZIO_SCALE + 0.1), trainer_.h);
        // The space follows the body, so it fits as it is.
        corpo_ = {.scala = TESTO_MEDIO_SPAZIO_SCALE,
                  .larghezza = LarghezzaCorpo * TESTO_MEDIO_SPAZIO_SCALE,
                  .altezza = M * TESTO_MEDIO_SPAZIO_SCALE};
        g_.corpo = B;
        g_.P = kInizioCorpo + B;
        g_.placcaH = gl.Altezza - kMargineSopra - kPlaccaVerdeH - B - kMargineSotto - gl.BarraSottoH;
        g_.K = MOSTRA_PRIVACY_TERMINI ? kStrisciaLink : 0;
        g_.trainerY = g_.P - trainer_.h;
        const double S = g_.placcaH - g_.K;
        // With S at 425 and a share of 0.6, A is 246: the first button covers 10 to 256 below the
        // link strip, the second 261 to 415, which leaves 10 at the plate's end.
        const double A = (S - 15) * QuotaPrimo;
        const double top1 = g_.P + g_.K + 10, top2 = g_.P + g_.K + 15 + A;
        g_.primo = {x1, top1, x2, top1 + A};
        g_.secondo = {x1, top2, x2, top2 + (S - 15 - A - 10)};
        if (MOSTRA_PRIVACY_TERMINI) {
            const DataLinkEsterni links = DATA_LINK_ESTERNI(e);
            // In a strip of 150 each row is 67.5 high; both end at 145, clear of the first button
            // at 160.
            const double h = g_.K / 2 - 7.5;
            const auto riga = [&](double ry, const std::string& testo, const std::string& link) {
                auto* r = e.create<ITEM_DRAW_GUI>(x1, ry);
                r->TestoItem = testo;
                r->LarghezzaItem = OW - 2 * kBordo;
                r->ALTEZZA_ETERODEFINITA = h;
                r->SCATA_TESTO_ETERODEFINITA = kScalaLink;
                r->IconaColor = kIconaLink;
                r->ScriptDaEseguire = "URL_OPEN";
                r->QualeUrlAprire = link;
                righe_.push_back(r->handle());
            };
            riga(g_.P + 10, TerminiCondizioni, links.LinkTermini);
            riga(g_.P + 10 + h, PrivacyPolicy, links.LinkPrivacy);
        }
    }
    // Opened only now that every position exists: drawOverlay() needs both disposta_ and
    // PUOI_DISEGNARE, and a gated card's taps need PUOI_PREMERE.
    disposta_ = true;
    PUOI_DISEGNARE = 1;
    PUOI_PREMERE = 1;
    armButtons();
}

// Primary taps only, under no shared gate; a gated card answers until its answer. Bounds open;
// the right bound lies 20 short of the button's drawn right edge.
void PromptCard::armButtons() {
    // A repeated layout step must not leave earlier tap areas answering at old positions.
    for (Handle h : pulsanti_)
        if (Object* a = engine().find(h)) a->destroy();
    pulsanti_.clear();
    const auto pulsante = [&](const Rect& r, bool primo) {
        auto* a = engine().create<TapArea>(0, 0);
        a->area = {r.x1, r.y1, r.x2 - kFuoriTapDx, r.y2};
        a->gated = false;
        a->primaryOnly = true;
        // The area keeps the card's handle instead of a pointer, so a tap that finds no card does
        // nothing.
        a->onTap = [h = handle(), primo](Engine& en) {
            PromptCard* c = en.find<PromptCard>(h);
            if (!c || (c->Cancello && c->PUOI_PREMERE != 1)) return;
            if (primo) c->first();
            else c->second();
        };
        pulsanti_.push_back(a->handle());
    };
    pulsante(g_.primo, true);
    pulsante(g_.secondo, false);
}

void PromptCard::removeLinkRows() {
    for (Handle h : righe_)
        if (Object* r = engine().find(h)) r->destroy();
    righe_.clear();
}

// The tap areas are objects of their own, so the card has to destroy them when it goes.
void PromptCard::destroyed() {
    righe_.clear();
    for (Handle h : pulsanti_)
        if (Object* a = engine().find(h)) a->destroy();
}

// PUOI_DISEGNARE stays 1, since drawOverlay() paints the loading cover only while drawing is open.
void PromptCard::answerState() {
    removeLinkRows();
    Loading = 1;
    PUOI_PREMERE = 0;
}

void PromptCard::drawButton(Canvas& c, const Rect& r, Color colore,
                            const std::string& testo) const {
    c.rect(r.x1, r.y1, r.x2, r.y2, colore);
    TextStyle st;
    st.font = FontTitolo;
    st.color = kWhite;
    st.halign = HAlign::Center;
    st.valign = VAlign::Middle;
    if (layout == Layout::Fitted) {
        // The label wraps before scaling, so at 0.9 its lines fill at most nine tenths of the
        // button's width.
        st.wrapWidth = r.x2 - r.x1;
        st.lineSep = kInterlineaEtichetta;
        st.xscale = st.yscale = kScalaEtichetta;
    }
    c.text((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, testo, st);
}

void PromptCard::drawOverlay(Canvas& c) {
    if (PUOI_DISEGNARE != 1 || !disposta_) return;
    const ShellGlobals& gl = global(*this);
    const double L = g_.margineSx, OW = gl.GlobalOverlayW;
    c.rect(L, kMargineSopra, L + OW, kMargineSopra + kPlaccaVerdeH, kVerde);

    // The text is read on each draw but its fit dates from the layout step, so title and body must
    // be set before that step.
    c.text(L + kTestoDx, kTitoloY, TestoSopra, titolo_.stile(titleStyle()));

    c.picture(kTrainer, 0, L + OW - trainer_.w - 10, g_.trainerY);

    c.text(L + kTestoDx, kInizioCorpo + g_.corpo / 2, TestoMedio, corpo_.stile(bodyStyle()));

    c.rect(L, g_.P, L + OW, g_.P + g_.placcaH, kPlacca);
    drawButton(c, g_.primo, PULSANTE_A_COLOR, PulsanteOK);
    drawButton(c, g_.secondo, PULSANTE_B_COLOR, PulsanteNO);

    // Painted last so that it hides the whole card, buttons included.
    if (Loading == 1) {
        c.rect(0, 0, gl.Larghezza, gl.Altezza, kVerde);
        TextStyle st;
        st.font = FontTitolo;
        st.color = kWhite;
        st.halign = HAlign::Center;
        st.valign = VAlign::Middle;
        c.text(gl.Larghezza / 2, gl.Altezza / 2, "loading...", st);
    }
}

}  // namespace fortivo
