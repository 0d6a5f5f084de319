/*
 * Draws the rows of the diet screens and handles taps on those that open something. The two
 * tappable rows set themselves up in create(), take their final height from an alarm one frame
 * later, and on a tap start a transition that carries the target screen. The food row only draws,
 * from fields its creator fills in. Shared helpers give the rows their tap limits, text style and
 * plate.
 */
#include "body/dieta_righe.hpp"

#include "body/ANIMA_GIORNO_DIETA.hpp"
#include "body/body_globals.hpp"
#include "body/dieta_texts.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/chrome_art.hpp"

namespace fortivo {

namespace {
constexpr double kMargineTap = 30;
constexpr double kBandaH = 71;
constexpr Color kGrigioChevron{192, 192, 192};
constexpr const char* kChevron = "CHEVRON_DESTRA";
constexpr double kChevronDx = 40;
constexpr double kEtichettaX = 17, kDopoEtichetta = 5;
constexpr double kNomeX = 25;
// The food row.
constexpr double kDiscoX = 44, kDiscoY = 50, kDiscoR = 26, kPiu = 11, kPiuSpessore = 2;
constexpr double kAlimentoX = 100, kAlimentoY = 20, kAlimentoMargine = 120, kInterlinea = 30;
constexpr double kCalorieSotto = 25, kCalorieScala = 0.8;

TextStyle corpo(Color colore, HAlign h = HAlign::Left) {
    return {.font = FontCorpo, .color = colore, .halign = h, .valign = VAlign::Middle};
}

void piastra(Canvas& c, double x, double y, double w, double h) {
    c.rect(x, y, x + w, y + h, kWhite);
    // The divider takes the last unit inside the height, so plates stacked at their own height
    // neither overlap nor hide each other's lines.
    c.rect(x, y + h - 1, x + w, y + h, ColoreDietaDivisore);
}

}  // namespace

void riga_dieta(TapArea& riga) {
    const ShellGlobals& g = global(riga);
    riga.content = true;
    riga.dialogGate = false;
    // The limits are worked out once, from the globals at the time of the call.
    riga.band = {{BarraSuH + g.HeaderH + kMargineTap, g.Altezza - g.BarraSottoH}};
}

void disegna_banda_giorno(Canvas& c, Engine& e, double L, const std::string& didascalia, double alpha) {
    const ShellGlobals& g = global(e);
    c.rect(0, L, g.AreaSinistra, L + kBandaH, kWhite, alpha);
    // The line lies below the band, so the whole takes 72. Its opacity follows the fade: an alpha
    // of 0.5 draws it at 0.1.
    c.rect(0, L + kBandaH, g.AreaSinistra, L + kBandaH + 1, kBlack, 0.2 * alpha);
    TextStyle st = corpo(kBlack, HAlign::Center);
    st.alpha = alpha;
    c.text(g.AreaSinistra / 2, L + 35, didascalia, st);
}

// ---- DIETA_PERSONALIZZATA_ITEM_INFO

void DIETA_PERSONALIZZATA_ITEM_INFO::create() {
    LarghezzaItem = global(*this).AreaSinistra - 50;
    riga_dieta(*this);
    onTap = [this](Engine&) { tocca(); };
    // AltezzaItem can be set after create() has run, so the height is copied a frame later; until
    // then rect() and draw() use 71.
    setAlarm(0, 1);
}

void DIETA_PERSONALIZZATA_ITEM_INFO::alarm(int i) {
    if (i == 0) altezza_ = AltezzaItem;
}

void DIETA_PERSONALIZZATA_ITEM_INFO::tocca() {
    Engine& e = engine();
    // The callback runs before the target is checked, so a row with RoomTarget 0 can still act
    // without opening a screen.
    if (OnClick) OnClick(e);
    if (RoomTarget == 0) return;
    const Color colore = global(e).ColoreHeader;
    if (Transizione == "Overlay") {
        APRI_CON_OVERLAY(e, RoomTarget, colore);
    } else {
        // Subtracting the view's y turns the row's position into a screen position: a row at 500
        // in a view scrolled to 200 starts the ripple at 335. Any Transizione other than "Overlay"
        // comes here.
        auto* r = e.create<ANIMA_RIPPLE_SINISTRA>(25, y - e.view().y + 35);
        r->ColoreCerchio = colore;
        r->Stanza = RoomTarget;
    }
}

void DIETA_PERSONALIZZATA_ITEM_INFO::draw(Canvas& c) {
    const double w = LarghezzaItem, h = altezza_, cy = y + h / 2;
    piastra(c, x, y, w, h);
    if (Icona == 1) draw_centred(c, kChevron, x + w - kChevronDx, cy, 1, kGrigioChevron, 0.5);
    const std::string etichetta = Testo + " ";
    const TextStyle st = corpo(ColoreDietaEtichetta);
    c.text(x + kEtichettaX, cy, etichetta, st);
    // The value starts after the measured label, so a longer label leaves it less room.
    const double vx = x + kEtichettaX + c.measureText(etichetta, st).w + kDopoEtichetta;
    // A value longer than its row shrinks rather than run over the chevron or the next row.
    const double fine = x + w - (Icona == 1 ? kChevronDx + 15 : 10);
    const TextStyle sv = corpo(ColoreScritta);
    const RigaAdattata& r = valore_.per(c, Valore, sv, fine - vx);
    TextStyle sr = sv;
    sr.xscale = sr.yscale = r.scala;
    c.text(vx, cy, r.testo, sr);
}

// ---- ITEM_DIETA_GIORNO

void ITEM_DIETA_GIORNO::create() {
    larghezza_ = global(*this).AreaSinistra - 50;
    riga_dieta(*this);
    onTap = [this](Engine&) { tocca(); };
    setAlarm(0, 1);
}

void ITEM_DIETA_GIORNO::alarm(int i) {
    if (i == 0) altezza_ = AltezzaItem;
}

void ITEM_DIETA_GIORNO::tocca() {
    Engine& e = engine();
    if (RoomTarget == 0) return;
    // One day opens at a time.
    if (e.exists<ANIMA_GIORNO_DIETA>()) return;
    global<BodyGlobals>(e).GlobalGiornoDieta = GiornoDieta;
    // The target keeps its width and gets the height Altezza before the animation can lead to it.
    e.setScreenSize(RoomTarget, e.screenSize(RoomTarget).w, global(e).Altezza);
    auto* a = e.create<ANIMA_GIORNO_DIETA>(25, y - e.view().y + 35);
    a->Stanza = RoomTarget;
    a->SottoTesto = TxtGiorno;
}

void ITEM_DIETA_GIORNO::draw(Canvas& c) {
    const double w = larghezza_, h = altezza_, cy = y + h / 2;
    piastra(c, x, y, w, h);
    draw_centred(c, kChevron, x + w - kChevronDx, cy, 1, kGrigioChevron, 0.5);
    c.text(x + kNomeX, cy, TxtGiorno, corpo(ColoreScritta));
}

// ---- DIETA_PERSONALIZZATA_ITEM_ALIMENTO

void DIETA_PERSONALIZZATA_ITEM_ALIMENTO::create() {
    // The words are fetched once, so a row already made keeps its language.
    const auto t = TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(engine());
    TxtDi = t.TxtDi;
    TxtCalorie = t.TxtCalorie;
}

std::string DIETA_PERSONALIZZATA_ITEM_ALIMENTO::testo_alimento() const {
    return numero_testo(Quantita) + " " + UnitaMisura + " " + TxtDi + " " + NomeAlimento;
}

std::string DIETA_PERSONALIZZATA_ITEM_ALIMENTO::testo_calorie() const {
    return TxtCalorie + ": " + numero_testo(Calorie);
}

TextStyle DIETA_PERSONALIZZATA_ITEM_ALIMENTO::stile_alimento(double LarghezzaItem) {
    // The text starts 100 in and wraps at the width less 120, which leaves 20 on the right: a row
    // 400 wide wraps at 280. Whoever measures a food text to set AltezzaItem needs this same
    // style, or the lines may not fit.
    return {.font = FontCorpo,
            .color = ColoreDietaEtichetta,
            .wrapWidth = LarghezzaItem - kAlimentoMargine,
            .lineSep = kInterlinea};
}

void DIETA_PERSONALIZZATA_ITEM_ALIMENTO::draw(Canvas& c) {
    c.rect(x, y, x + LarghezzaItem, y + AltezzaItem, kWhite);
    const double cx = x + kDiscoX, cy = y + kDiscoY;
    draw_disc(c, cx, cy, kDiscoR, Colore);
    // Two bars of 22 by 4 cross at the disc's centre to form the plus.
    c.rect(cx - kPiu, cy - kPiuSpessore, cx + kPiu, cy + kPiuSpessore, kWhite);
    c.rect(cx - kPiuSpessore, cy - kPiu, cx + kPiuSpessore, cy + kPiu, kWhite);
    c.text(x + kAlimentoX, y + kAlimentoY, testo_alimento(), stile_alimento(LarghezzaItem));
    const std::string cal = testo_calorie();
    TextStyle st{.font = FontCorpo, .color = Colore, .valign = VAlign::Bottom};
    // The width is measured before the scale is set, and the smaller text starts that far from the
    // right edge. A text measuring 100 is drawn 80 wide and so leaves a margin of 20, which grows
    // with the text.
    const double w = c.measureText(cal, st).w;
    st.xscale = st.yscale = kCalorieScala;
    c.text(x + LarghezzaItem - w, y + AltezzaItem - kCalorieSotto, cal, st);
}

}  // namespace fortivo
