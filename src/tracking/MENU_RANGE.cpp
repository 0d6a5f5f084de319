/*
 * A tap on a row records its number and starts an alarm; the alarm writes that row's range text
 * into the bound global and rebuilds the screen. A release outside takes the other way out,
 * through chiudi, which clears the shared flags and destroys the menu. Once riga_ is set, both
 * ways are shut, so a choice cannot be replaced or cancelled while its alarm runs.
 */
#include "tracking/MENU_RANGE.hpp"

#include <algorithm>

#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/tap_area.hpp"
#include "tracking/disegno_grafico.hpp"
#include "tracking/tracking_globals.hpp"
#include "tracking/tracking_texts.hpp"

namespace fortivo {

namespace {
constexpr const char* kValori[3] = {"Settimana", "Mese", "6Mesi"};
constexpr int kSceltaAlarm = 0;
}  // namespace

void MenuRange::create() {
    // Over the screen's chrome.
    depth = -1000;
    const TxtMenuRangePeso t = TXT_MENU_RANGE_PESO(engine());
    testi_[0] = t.TxtSettimana;
    testi_[1] = t.TxtMese;
    testi_[2] = t.Txt6Mesi;
    global<TrackingGlobals>(*this).MenuRangeAperto = 1;
    // The rows take any release inside them.
    const double h = kH / 3;
    for (int r = 0; r < 3; ++r) {
        auto* a = engine().create<TapArea>(0, 0);
        a->content = true;
        a->gated = false;
        a->area = {x - kW, y + h * r, x, y + h * (r + 1)};
        // Captures the handle, not the object, so a tap arriving after the menu is gone finds
        // nothing and returns.
        a->onTap = [h = handle(), r](Engine& e) {
            auto* m = e.find<MenuRange>(h);
            if (!m || m->riga_ != 0) return;  // a row was chosen: the rebuild comes
            m->riga_ = r + 1;
            m->setAlarm(kSceltaAlarm, 3);
        };
        righe_.push_back(a->handle());
    }
}

void MenuRange::destroyed() {
    // The rows are separate objects and would go on taking releases without their menu.
    for (Handle h : righe_)
        if (Object* a = engine().find(h)) a->destroy();
}

void MenuRange::step() { alpha_ = std::min(1.0, alpha_ + 0.1); }

void MenuRange::alarm(int i) {
    if (i != kSceltaAlarm) return;
    // Row 2 stores kValori[1], "Mese", the spelling range_tempo reads. MenuRangeAperto stays 1
    // here; the chart frame's setup clears it after the rebuild.
    global(*this).*range_ = kValori[riga_ - 1];
    engine().rebuildScreen();
}

void MenuRange::chiudi() {
    TrackingGlobals& tg = global<TrackingGlobals>(*this);
    tg.MenuRangeAperto = 0;
    // Keeps menu_range_occupa true for the rest of this frame, so the release that closed the menu
    // cannot also press a chart button.
    tg.MenuRangeChiusoAlFrame = engine().frameCount();
    global(*this).PulsantiAttivi = 1;
    destroy();
}

// A release outside the panel closes it; its rows are tap areas of their own.
void MenuRange::release(const Touch& t) {
    if (riga_ != 0) return;  // a row was chosen: the rebuild comes
    if (t.x > x || t.x < x - kW || t.y < y || t.y > y + kH) chiudi();
}

void MenuRange::drawOverlay(Canvas& c) {
    const View& v = engine().view();
    const double sx = x - v.x, sy = y - v.y, sin = sx - kW;
    c.rect(sin, sy + kH, sx, sy + kH + 4, GrigioIcone, alpha_ / 2);
    c.pictureStretched("PANNELLO_RANGE", 0, sin, sy, kW, kH, kWhite, alpha_);
    c.rect(sin, sy, sx, sy + 1, GrigioIcone, alpha_);
    c.rect(sin, sy + kH - 1, sx, sy + kH, GrigioIcone, alpha_);
    c.rect(sin, sy, sin + 1, sy + kH, GrigioIcone, alpha_);
    c.rect(sx - 1, sy, sx, sy + kH, GrigioIcone, alpha_);
    const double h = kH / 3;
    for (int r = 0; r < 3; ++r) {
        const double top = sy + h * r;
        if (riga_ == r + 1) c.rect(sin + 1, top, sx - 1, top + h, GrigioPremuto, 0.5 * alpha_);
        c.text(sx - kW / 2, top + h / 2, testi_[r], stile_centrato(FontTitolo, GrigioValori, 1, alpha_));
    }
}

bool menu_range_occupa(Engine& e) {
    const TrackingGlobals& tg = global<TrackingGlobals>(e);
    return tg.MenuRangeAperto != 0 || tg.MenuRangeChiusoAlFrame == e.frameCount();
}

}  // namespace fortivo
