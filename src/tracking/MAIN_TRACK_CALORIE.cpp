/*
 * Draws the calories burned per day, either on a screen of its own or as a panel under the weight
 * chart. Data is prepared in a chain of alarms, first the range, then the points with their scale,
 * then the layout, and PuoiDisegnare holds back drawing and taps until the last step is done. A
 * tap on the range box raises the shared flags at once and makes the popup two frames later. The
 * older week chart at the end skips the chain and reads its seven days while it is created.
 */
#include "tracking/MAIN_TRACK_CALORIE.hpp"

#include <cmath>

#include "body/dati_metab.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/list_builder.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "tracking/MAIN_TRACK_PESO.hpp"
#include "tracking/MENU_RANGE.hpp"
#include "tracking/disegno_grafico.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {

namespace {
enum Allarme { kRange, kPunti, kLayout, kPopup };
constexpr double kScalaCalorie = 2;
constexpr double kBarra = 16;
}  // namespace

void MAIN_TRACK_CALORIE::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_MAIN_STATISTICHE(e);
    // This is the top for the screen of its own. The weight chart overwrites it right after
    // creating the panel, which works because the value is first read in the layout alarm.
    PassaPlaccaBiancaY = 79 + g.HeaderH + 20;
    // On the weight chart the screen is that chart's: its chrome and view are made there.
    standalone_ = e.onScreen(Screen::MAIN_TRACK_CALORIE);
    if (standalone_) crea_cornice_grafico(*this, txt_.TxtTitoloRoom, Cornice::Grafico);
    // The range box, placed with the layout; it opens the range popup.
    auto* range = e.create<TapArea>(0, 0);
    range->content = true;
    range->onTap = [this](Engine& en) {
        if (occupato()) return;
        global(en).PulsantiAttivi = 0;
        global<TrackingGlobals>(en).MenuRangeAperto = 1;
        // The flags change at the tap, while the popup follows two frames later; premuto_ marks
        // the box as pressed for the drawing in between.
        premuto_ = true;
        setAlarm(kPopup, 2);
    };
    // The box is kept as a handle, so the layout can look it up again and skip it if it no longer
    // exists.
    range_area_ = range->handle();
    setAlarm(kRange, 1);
}

void MAIN_TRACK_CALORIE::alarm(int i) {
    Engine& e = engine();
    // Each of the first three steps sets the next one, and their order matters: the points are cut
    // to range_, the scale comes from the points, and the layout needs the scale.
    switch (i) {
        case kRange:
            range_ = range_tempo(global(e).RangeTempoCalorie);
            setAlarm(kPunti, 1);
            break;
        case kPunti:
            punti_ = punti_calorie(leggi_storico_peso(e, global(e).NomeFileTrackCalorie), range_,
                                   e.services().clock->now());
            scala_ = scala_grafico(punti_, kScalaCalorie);
            setAlarm(kLayout, 1);
            break;
        case kLayout: impagina(); break;
        case kPopup: e.create<MENU_RANGE_CALORIE>(layout_.ancoraX, layout_.ancoraY); break;
        default: break;
    }
}

void MAIN_TRACK_CALORIE::impagina() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    layout_ = layout_calorie(g.Larghezza, PassaPlaccaBiancaY, scala_);
    if (auto* range = e.find<TapArea>(range_area_)) range->area = layout_.range;
    scalaDate_ = scala_date(e.canvas(), punti_, layout_.distanza);
    // Set only after the layout and the date scale are ready, because from here on draw and
    // occupato() rely on both being filled.
    PuoiDisegnare = 1;
    const double H = altezza_schermo(layout_, g.BarraSottoH);
    // Taller than the display: the screen takes H and is rebuilt, or scrolls once it has it.
    // Within one display nothing changes, a height taken earlier in the run included.
    if (H > g.Altezza) ListBuilder(*this).finish(H, Fit::Tall);
}

bool MAIN_TRACK_CALORIE::occupato() const {
    Engine& e = engine();
    if (!PuoiDisegnare || menu_range_occupa(e)) return true;
    // Under the weight chart, its keypad keeps this panel quiet too.
    for (const MAIN_TRACK_PESO* p : e.all<MAIN_TRACK_PESO>())
        if (p->PulsantiOff != 0 || p->tastierinoInArrivo()) return true;
    return false;
}

void MAIN_TRACK_CALORIE::draw(Canvas& c) {
    if (!PuoiDisegnare) return;
    const LayoutCalorie& l = layout_;
    disegna_placca(c, l);
    const Rect& p = l.placca;
    c.rect(p.x1, l.base, p.x2, l.base + 1, GrigioIcone, 0.7);
    c.text(40, l.titoloY, txt_.TxtCalorie, stile_sinistra(FontTitolo, kBlack));
    draw_centred(c, "ICO_CALENDAR_RANGE", l.calendarioX, l.titoloY, 1, GrigioIcone);
    disegna_ombra_pulsante(c, l.range, premuto_);
    if (range_ == RangeTempo::Settimana) {
        // Y grows downwards, so a bar is drawn only when its top lies above the base line; a point
        // on the base gets none. A bar is centred on its point: at x 100 it spans 92 to 108.
        for (std::size_t k = 0; k < l.px.size(); ++k)
            if (l.py[k] < l.base)
                c.rect(l.px[k] - kBarra / 2, l.py[k], l.px[k] + kBarra / 2, l.base, BluGrafico);
        disegna_valori(c, l, punti_, "Cal", 30);
    } else {
        disegna_linea(c, l, kBarra, 1);
        disegna_valori(c, l, punti_, "Cal", 45);
    }
    disegna_date(c, l, punti_, l.etichetteY, scalaDate_);
}

void MAIN_TRACK_CALORIE_old::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    const TxtMainStatistiche txt = TXT_MAIN_STATISTICHE(e);
    crea_cornice_grafico(*this, txt.TxtTitoloRoom, Cornice::Prototipo);
    const DateTime oggi = e.services().clock->now();
    // The offset runs from 6 days back to 0, so giorni_ goes from the oldest day to today and
    // back() is today.
    for (int k = 1; k <= 7; ++k) giorni_.push_back(chiave_indietro(oggi, 7 - k));
    std::string elenco;
    // Walks the days backwards, so the message starts with today; the slash is put before every
    // day but the first.
    for (auto it = giorni_.rbegin(); it != giorni_.rend(); ++it)
        elenco += (elenco.empty() ? "" : "/") + *it;
    e.services().messageBox->show(elenco);
    const StoricoGiorni storico = leggi_storico_peso(e, g.NomeFileTrackCalorie);
    const auto trovato = peso_del_giorno(storico, giorni_.back());
    e.services().messageBox->show("DataCompleta7: " + giorni_.back() +
                                  " FIND: CalorieDataCompleta7: " +
                                  (trovato ? numero_testo(*trovato) : std::string()));
    // A day without an entry counts as 0 here, while the message above leaves its value blank. The
    // values keep the order of giorni_, since draw uses one index for both.
    for (const std::string& d : giorni_) valori_.push_back(peso_del_giorno(storico, d).value_or(0));
}

void MAIN_TRACK_CALORIE_old::draw(Canvas& c) {
    const double L = global(*this).Larghezza;
    const TextStyle chiave = stile_centrato(FontTitolo, Color{64, 64, 64}, 0.6);
    const TextStyle valore = stile_centrato(FontTitolo, Color{64, 64, 64}, 0.7);
    for (std::size_t k = 0; k < giorni_.size(); ++k) {
        // The width is split into seven columns and the text stands in the middle of each: at a
        // width of 640 the first centre is near 45.7 and the next about 91.4 further on.
        const double cx = L / 14 + L / 7 * static_cast<double>(k);
        const double v = valori_[k];
        c.text(cx, 600, giorni_[k], chiave);
        // One calorie is worth two units of height, so 100 calories put the label at 600 - 45 -
        // 200 = 355 and the line's point at 580 - 200 = 380.
        c.text(cx, 600 - 45 - std::round(v * 2), numero_testo(v) + " Cal", valore);
        // Each day draws the segment that arrives from the day before, so the first day has none.
        if (k > 0) {
            const double px = cx - L / 7;
            c.line(px, 580 - std::round(valori_[k - 1] * 2), cx, 580 - std::round(v * 2), BluGrafico);
        }
    }
}

}  // namespace fortivo
