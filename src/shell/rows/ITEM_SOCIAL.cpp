/*
 * Draws a row with a round icon, caption and chevron, and runs one of four actions chosen by
 * TipoItem. A tap lights the row and sets a short alarm, which calls act. Sharing also covers the
 * display with a veil and suspends the buttons through the global PulsantiAttivi until a second
 * alarm lifts both.
 */
#include "ITEM_SOCIAL.hpp"

#include <algorithm>
#include <charconv>

#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
constexpr int kAttesaAzione = 2;
constexpr double kDisplay = 1024;
// Actions only below the top bar and its 40-unit margin, and above the bottom strip.
constexpr double kSopraAzione = BarraSuH + 40, kSottoAzione = 74;
constexpr double kRaggioCerchio = 30;
constexpr double kChevronDalBordo = 40, kAlfaChevron = 0.5;
constexpr double kTestoDopoCerchio = 10, kAlfaTesto = 0.6;
constexpr double kSpazioChevron = 10;  // kept free before the chevron
constexpr double kAlfaVelo = 0.9, kVeloTestoY = 512;
constexpr int kProfonditaVelo = -1000;
constexpr const char* kChevron = "CHEVRON_DESTRA";

TextStyle stile_didascalia() {
    return {.font = FontLista, .color = kBlack, .alpha = kAlfaTesto, .valign = VAlign::Middle};
}
}  // namespace

// Measures the room between the circle's square and the chevron. For a row 400 wide and 80 high
// with a chevron 20 wide: 400 - 40 - (10 + 10) - 80 - 10 = 250. It must follow the positions used
// in draw, or the caption would run into the chevron.
double ITEM_SOCIAL::larghezzaDidascalia(Canvas& c) const {
    const double chevron = c.pictureSize(kChevron).w / 2 + kSpazioChevron;
    return LarghezzaItem - kChevronDalBordo - chevron - AltezzaItem - kTestoDopoCerchio;
}

const RigaAdattata& ITEM_SOCIAL::didascalia(Canvas& c) {
    return didascalia_.per(c, TestoItem, stile_didascalia(), larghezzaDidascalia(c));
}

void ITEM_SOCIAL::create() {
    LarghezzaItem = global(*this).AreaSinistra - 50;
    content = true;
    // The highlight and the action have zones of their own, tested separately.
    onTap = [this](Engine& e) {
        // The highlight goes by the touch's y, the action by its sy on the display, so a tap can
        // light the row without running it.
        if (row_tap_zone(e, touch.y)) evidenza_ = row_highlight_up(evidenza_);
        if (strictly_inside(touch.sy, kSopraAzione, kDisplay - kSottoAzione - SAFE_AREA))
            setAlarm(kAlarmAzione, kAttesaAzione);
    };
}

void ITEM_SOCIAL::step() {
    if (global(*this).PulsantiAttivi == 0) evidenza_ = 0;
}

void ITEM_SOCIAL::alarm(int i) {
    if (i == kAlarmAzione) {
        act();
    } else if (i == kAlarmVelo) {
        velo_ = false;
        // Still the row's own depth if sharing ran again under the veil: act does not save a depth
        // that is already the veil's.
        depth = profonditaPrimaDelVelo_;
        global(*this).PulsantiAttivi = 1;
    }
}

void ITEM_SOCIAL::act() {
    Engine& e = engine();
    evidenza_ = 0;
    if (TipoItem == "LINK") {
        e.services().links->open(LinkItem, "_top");
    } else if (TipoItem == "ROOM") {
        int stanza = -1;
        const auto [p, ec] = std::from_chars(LinkItem.data(), LinkItem.data() + LinkItem.size(), stanza);
        // Only a LinkItem that is a number to its last character counts as a screen number: "12"
        // goes to screen 12, while "12a" or an empty string is passed on as a name.
        if (ec == std::errc() && p == LinkItem.data() + LinkItem.size()) e.gotoScreen(stanza);
        else e.gotoScreen(LinkItem);
    } else if (TipoItem == "SHARE") {
        // The veil and the suspension last their 30 frames whatever the dialog does.
        global(*this).PulsantiAttivi = 0;
        velo_ = true;
        // Drawn last while it lasts, the veil lies over the header and bars created after the row.
        if (depth != kProfonditaVelo) profonditaPrimaDelVelo_ = depth;
        depth = kProfonditaVelo;
        setAlarm(kAlarmVelo, kVeloFrames);
        // The result is not needed: if no ShareApp hook was offered, the veil still shows and
        // lifts by its alarm.
        if (const AppRegistry* r = global(*this).registry; r) r->hooks.run(Hook::ShareApp, e);
    } else if (TipoItem == "SCRIPT") {
        if (Script) Script(e);
    }
}

void ITEM_SOCIAL::draw(Canvas& c) {
    const double w = LarghezzaItem, h = AltezzaItem, mezzo = y + h / 2;
    c.pictureStretched(SfondoRiga, 0, x, y, w, h);
    draw_disc(c, x + h / 2, mezzo, kRaggioCerchio, ColoreCerchio);
    if (!SpriteItem.empty()) draw_centred(c, SpriteItem, x + h / 2, mezzo, 1, ColoreIcona);
    draw_centred(c, kChevron, x + w - kChevronDalBordo, mezzo, 1, ColoreEvidenzaRiga, kAlfaChevron);

    if (TestoItem != "none") {
        const RigaAdattata d = didascalia(c);
        // Scales the same base style the caption was fitted with, so the drawn text keeps the
        // measured width.
        const TextStyle st = scaled(stile_didascalia(), d.scala);
        c.text(x + h + kTestoDopoCerchio, mezzo, d.testo, st);
    }

    c.line(x, y + h, x + w, y + h, ColoreLineaRiga);
    // Drawn last to tint the whole row; the opacity is capped at 1.
    if (evidenza_ > 0) c.rect(x, y, x + w, y + h, ColoreEvidenzaRiga, std::min(evidenza_, 1.0));
}

void draw_velo_condivisione(Canvas& c, Engine& e) {
    const ShellGlobals& g = global(e);
    c.rect(0, 0, g.Larghezza, g.Altezza, kBlack, kAlfaVelo);
    // Placed at half the left area, not half the display: 225 when AreaSinistra is 450.
    c.text(g.AreaSinistra / 2, kVeloTestoY, "loading...", EtichettaBianca);
}

void ITEM_SOCIAL::drawOverlay(Canvas& c) {
    if (velo_) draw_velo_condivisione(c, engine());
}

}  // namespace fortivo
