#include "tracking/MENU_RANGE.hpp"

#include <algorithm>

#include "shell/widgets/chrome_art.hpp"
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
}

void MenuRange::step() { alpha_ = std::min(1.0, alpha_ + 0.1); }

void MenuRange::alarm(int i) {
    if (i != kSceltaAlarm) return;
    global(*this).*range_ = kValori[riga_ - 1];
    engine().rebuildScreen();
}

void MenuRange::chiudi() {
    TrackingGlobals& tg = global<TrackingGlobals>(*this);
    tg.MenuRangeAperto = 0;
    tg.MenuRangeChiusoAlFrame = engine().frameCount();
    global(*this).PulsantiAttivi = 1;
    destroy();
}

void MenuRange::release(const Touch& t) {
    if (riga_ != 0) return;  // a row was chosen: the rebuild comes
    const double sinistra = x - kW, alto = y, basso = y + kH;
    if (t.x > x || t.x < sinistra || t.y < alto || t.y > basso) {
        chiudi();
        return;
    }
    const double h = kH / 3;
    for (int r = 0; r < 3; ++r) {
        const double top = alto + h * r;
        if (strictly_inside(t.x, sinistra, x) && strictly_inside(t.y, top, top + h)) {
            riga_ = r + 1;
            setAlarm(kSceltaAlarm, 3);
            return;
        }
    }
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
