/*
 * Gives text rows their shared behaviour, from release to action. A release runs the onTap set in
 * create(), which raises the highlight, publishes the row's variable and starts an alarm. Two
 * frames later alarm() clears the highlight and act() hands the row's fields to run_row_action(),
 * which finds the routine by name in the registry. The tap gate and VariabileTemporanea are shared
 * with the rest of the shell through ShellGlobals.
 */
#include "list_rows.hpp"

#include <algorithm>
#include <limits>

#include "shell/widgets/chrome_art.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "shell/startup/start_state.hpp"

namespace fortivo {

namespace {
constexpr double kSopraLista = 50;
constexpr double kSopraBarraSotto = 140;
constexpr double kDisplay = 1024;
constexpr double kPassoEvidenza = 0.3;
constexpr int kAttesaAzione = 2;  // a row acts two frames after its release

constexpr double kIconaDalBordo = 50;
constexpr double kTestoDx = 25, kMargineTesto = 50, kInterlinea = 30;

}  // namespace

bool row_tap_zone(Engine& e, double contentY) {
    const ShellGlobals& g = global(e);
    return contentY > kSopraLista &&
           contentY < e.view().y + kDisplay - g.BarraSottoH - kSopraBarraSotto;
}

// Releases in a row give 0.3, 0.6, 0.9 and 1.2, where it stops; drawRow() therefore caps the alpha
// at 1.
double row_highlight_up(double alpha) { return alpha < 1 ? alpha + kPassoEvidenza : alpha; }

bool row_taps_open(const ShellGlobals& g) { return g.PulsantiAttivi == 1 && g.Disattivato == 0; }

bool run_row_action(Engine& e, const std::string& azione, const ArgomentiAzione& a) {
    // With no registry the search is skipped and the name is logged as unknown, just like a name
    // nobody registered.
    if (const AppRegistry* r = global(e).registry) {
        if (auto it = r->rowActions.find(azione); it != r->rowActions.end()) {
            it->second(e, a);
            return true;
        }
    }
    e.log().write({"AZIONE RIGA", "SCONOSCIUTA", azione});
    return false;
}

void RigaTesto::create() {
    ShellGlobals& g = global(*this);
    // Reopens the drag gate for the new list; left at 0, step() would wipe the highlight.
    g.PulsantiAttivi = 1;
    LarghezzaItem = g.GlobalOverlayW - 50;
    // row_tap_zone as a band: its top lies in the content, at the rectangle's top.
    content = true;
    // No upper limit is needed here, as rect() cuts the row at content y 50. With BarraSottoH at
    // 60 the lower limit is 1024 - 60 - 140 = 824.
    band = {{std::numeric_limits<double>::lowest(), kDisplay - g.BarraSottoH - kSopraBarraSotto}};
    onTap = [this](Engine&) {
        if (!takesTaps()) return;
        evidenza_ = row_highlight_up(evidenza_);
        ShellGlobals& gl = global(*this);
        // An empty value leaves the global as it was.
        if (!VariabileTemporanea.empty()) gl.VariabileTemporanea = VariabileTemporanea;
        // A second release within the wait starts it again; the action still runs once.
        setAlarm(kAlarmAzione, kAttesaAzione);
    };
}

Rect RigaTesto::rect() const {
    // A row at y 20 and 100 high takes taps from 50 to 120.
    return {x, std::max(y, kSopraLista), x + LarghezzaItem, y + rowHeight()};
}

// A drag (or a share veil) that suspends taps cancels every highlight.
void RigaTesto::step() {
    if (global(*this).PulsantiAttivi == 0) evidenza_ = 0;
}

void RigaTesto::alarm(int i) {
    if (i != kAlarmAzione) return;
    evidenza_ = 0;
    act();
}

void RigaTesto::act() {
    ArgomentiAzione a;
    a.RoomGoto = RoomGoto;
    a.QualeUrlAprire = QualeUrlAprire;
    a.LocalQualeMenu = LocalQualeMenu;
    a.LocalColoreBarraMenu = LocalColoreBarraMenu;
    a.LocalColoreScritteMenu = LocalColoreScritteMenu;
    a.LocalQualeBarraStart = LocalQualeBarraStart;
    run_row_action(engine(), ScriptDaEseguire, a);
}

void RigaTesto::drawRow(Canvas& c, double h, double scala) const {
    const double w = LarghezzaItem, mezzo = y + h / 2;
    c.pictureStretched(SfondoRiga, 0, x, y, w, h);
    if (!IconaDestra.empty()) draw_centred(c, IconaDestra, x + w - kIconaDalBordo, mezzo, 1, IconaColor);

    const TextStyle st{.font = FontLista,
                       .color = ColoreTesto,
                       .valign = VAlign::Middle,
                       .wrapWidth = w - kMargineTesto,
                       .lineSep = kInterlinea,
                       .xscale = scala,
                       .yscale = scala};
    c.text(x + kTestoDx, mezzo, TestoItem, st);

    c.line(x, y + h, x + w, y + h, ColoreLineaRiga);
    if (evidenza_ > 0) c.rect(x, y, x + w, y + h, ColoreEvidenzaRiga, std::min(evidenza_, 1.0));
}

}  // namespace fortivo
