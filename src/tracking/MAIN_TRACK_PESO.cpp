/*
 * Draws the weight history in the user's unit and leads to the weight keypad and the range popup.
 * Alarms prepare it step by step, from the range to the points and then the layout; that last step
 * also places the three buttons and creates the calorie panel below the plate. Taps are refused
 * until the layout exists and while a keypad or popup is open or on its way, a state the calorie
 * panel checks as well.
 */
#include "tracking/MAIN_TRACK_PESO.hpp"

#include "body/dati_metab.hpp"
#include "body/unita.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SCRIPT.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "tracking/MAIN_TRACK_CALORIE.hpp"
#include "tracking/MENU_RANGE.hpp"
#include "tracking/disegno_grafico.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {

namespace {
enum Allarme { kRange, kPunti, kLayout, kRipple, kPopup };
constexpr double kScalaModifica = 0.8;
}  // namespace

void MAIN_TRACK_PESO::create() {
    Engine& e = engine();
    txt_ = TXT_MAIN_STATISTICHE(e);
    crea_cornice_grafico(*this, txt_.TxtTitoloRoom, Cornice::Grafico);
    // The buttons are made without a place and get their rectangles in impagina(); until then
    // PuoiDisegnare is 0 and their taps are dropped.
    pulsanti();
    setAlarm(kRange, 1);
}

void MAIN_TRACK_PESO::alarm(int i) {
    Engine& e = engine();
    switch (i) {
        case kRange:
            range_ = range_tempo(global(e).RangeTempoPeso);
            setAlarm(kPunti, 1);
            break;
        case kPunti:
            punti_del_range();
            setAlarm(kLayout, 1);
            break;
        case kLayout: impagina(); break;
        case kRipple: {
            auto* r = e.create<ANIMA_RIPPLE_SCRIPT>(rippleX_, rippleY_);
            r->ColoreCerchio = global(e).ColoreHeader;
            r->QuandoScripto = "POI";
            // The script runs later, from the ripple, so it carries the screen's handle instead of
            // this and makes no keypad if the screen is gone by then.
            r->Script = [h = handle()](Engine& en) {
                if (auto* s = en.find<MAIN_TRACK_PESO>(h)) CREA_TASTIERINO_BIG(en, *s);
            };
            break;
        }
        case kPopup: e.create<MENU_RANGE_PESO>(layout_.ancoraX, layout_.ancoraY); break;
        default: break;
    }
}

// Unit, scale, current weight and history file are all chosen by the same flag and must stay
// together: the values are read already in that unit and are not converted here.
void MAIN_TRACK_PESO::punti_del_range() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    const bool imperiale = unita_imperiale(g.QualeUnita);
    UnitaMisuraAttiva = imperiale ? "Lb" : "Kg";
    // Pounds take half the factor because their numbers are about 2.2 times as large: 80 kg times
    // 4 is 320, the same weight of about 176 lb times 2 is 352.
    Scala = imperiale ? 2 : 4;
    // The record's weight stands in where the history has nothing to show.
    const DatiMetab d = leggi_dati_metab(e);
    PesoCorrente = imperiale ? d.PesoInLb : d.PesoInKg;
    const StoricoGiorni storico =
        leggi_storico_peso(e, imperiale ? g.NomeFileTrackPesoInLb : g.NomeFileTrackPesoInKg);
    punti_ = punti_peso(storico, range_, e.services().clock->now(), PesoCorrente);
    scala_ = scala_grafico(punti_, Scala);
}

void MAIN_TRACK_PESO::impagina() {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    Canvas& c = e.canvas();
    const TextStyle grassetto = stile_sinistra(FontTitolo, kBlack);
    // Title, weight and unit are measured in the title font that draw prints them in. The layout
    // receives these widths to place the parts of the line, so a changed font or string must be
    // changed in both places.
    LarghezzeTesti w;
    w.titolo = c.measureText(txt_.TxtPeso + ": ", grassetto).w;
    w.peso = c.measureText(numero_testo(PesoCorrente), grassetto).w;
    w.unita = c.measureText(UnitaMisuraAttiva, grassetto).w;
    w.modifica = c.measureText(txt_.TxtModificaPeso, stile_sinistra(FontCorpo, BluGrafico)).w;
    layout_ = layout_peso(g.Larghezza, g.HeaderH, scala_, w);
    // The order is shared with pulsanti_ and premuto_: 0 is the upper edit button, 1 the range
    // box, 2 the lower edit button. The tap handler tests for 1 and draw reads the pressed marks
    // by the same numbers.
    const Rect* riquadri[3] = {&layout_.modificaSopra, &layout_.range, &layout_.modificaSotto};
    for (int i = 0; i < 3; ++i)
        if (auto* a = e.find<TapArea>(pulsanti_[i])) a->area = *riquadri[i];
    scalaDate_ = scala_date(e.canvas(), punti_, layout_.distanza);
    PuoiDisegnare = 1;
    // The calorie panel starts 20 below this plate, so it can only be made once the layout is
    // known. Each call of impagina() creates another panel, which is why the layout alarm is set
    // just once in the chain.
    const double sotto = layout_.placca.y2 + 20;
    e.create<MAIN_TRACK_CALORIE>(20, sotto)->PassaPlaccaBiancaY = sotto;
}

// The two edit buttons and the range box, placed with the layout. A tap on one holds them all
// until its keypad or popup comes.
void MAIN_TRACK_PESO::pulsanti() {
    Engine& e = engine();
    for (int i = 0; i < 3; ++i) {
        auto* a = e.create<TapArea>(0, 0);
        a->content = true;
        a->onTap = [this, a, i](Engine& en) {
            // tastierinoInArrivo_ covers the four frames between an edit tap and its ripple, so a
            // second tap in that time cannot start another.
            if (!PuoiDisegnare || PulsantiOff != 0 || tastierinoInArrivo_ || menu_range_occupa(en)) return;
            global(en).PulsantiAttivi = 0;
            premuto_[i] = true;
            if (i == 1) {
                global<TrackingGlobals>(en).MenuRangeAperto = 1;
                setAlarm(kPopup, 2);
            } else {
                tastierinoInArrivo_ = true;
                // The touch point is copied now because the ripple is made four frames later, when
                // the area may already hold a newer touch.
                rippleX_ = a->touch.sx;
                rippleY_ = a->touch.sy;
                setAlarm(kRipple, 4);
            }
        };
        pulsanti_[i] = a->handle();
    }
}

void MAIN_TRACK_PESO::draw(Canvas& c) {
    if (!PuoiDisegnare) return;
    const LayoutPeso& l = layout_;
    // The plate goes first, as the texts, icons and curve are painted over it.
    disegna_placca(c, l);
    const Rect& p = l.placca;
    c.rect(p.x1, l.separatoreSottoY, p.x2, l.separatoreSottoY + 1, GrigioIcone, 0.7);

    c.text(40, l.titoloY, txt_.TxtPeso + ": ", stile_sinistra(FontTitolo, kBlack));
    c.text(l.pesoX, l.titoloY, numero_testo(PesoCorrente), stile_sinistra(FontTitolo, BluGrafico));
    c.text(l.unitaX, l.titoloY, UnitaMisuraAttiva, stile_sinistra(FontTitolo, BluGrafico));
    draw_centred(c, "ICO_EDIT", l.matitaX, l.titoloY, 1, GrigioIcone);
    draw_centred(c, "ICO_CALENDAR_RANGE", l.calendarioX, l.titoloY, 1, GrigioIcone);
    c.text(l.modificaX, l.rigaSottoY, txt_.TxtModificaPeso,
           stile_sinistra(FontCorpo, BluGrafico, kScalaModifica));
    draw_centred(c, "ICO_CHEVRON_RIGHT", l.chevronX, l.rigaSottoY, 1, GrigioIcone);

    disegna_ombra_pulsante(c, l.modificaSopra, premuto_[0]);
    disegna_ombra_pulsante(c, l.range, premuto_[1]);
    disegna_ombra_pulsante(c, l.modificaSotto, premuto_[2]);

    disegna_linea(c, l, 3, 0.7);
    disegna_valori(c, l, punti_, UnitaMisuraAttiva, 45);
    disegna_date(c, l, punti_, l.etichetteY, scalaDate_);
}

}  // namespace fortivo
