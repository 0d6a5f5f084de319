#pragma once
#include <string>
#include <vector>

#include "shell/widgets/rect.hpp"
#include "body/dati_metab.hpp"
#include "platform/services.hpp"

namespace fortivo {

// The span a chart covers: "Settimana", "Mese" or "6Mesi"; any other text is the week.
enum class RangeTempo { Settimana, Mese, SeiMesi };
RangeTempo range_tempo(const std::string& testo);
const char* testo_range(RangeTempo r);

// A history by day key, values as numbers (a weight or a calorie history).
using StoricoGiorni = StoricoPeso;

// The day n whole calendar days before `oggi`, and its day key.
DateTime giorno_indietro(const DateTime& oggi, int n);
std::string chiave_indietro(const DateTime& oggi, int n);
// "d/m" without leading zeros: the week's labels.
std::string etichetta_settimana(const DateTime& d);

struct PuntoGrafico {
    double valore = 0;
    std::string etichetta;
};

// The weight chart's points, oldest first (7, 4 or 6). A 0 or a value that is not a finite
// number counts as no entry. Where no entry gives a value, the newest entry dated before
// the window takes its place, then `pesoCorrente`.
std::vector<PuntoGrafico> punti_peso(const StoricoGiorni& storico, RangeTempo r,
                                     const DateTime& oggi, double pesoCorrente);
// The calorie chart's points: a day without an entry counts 0, nothing is carried in the
// week; the month and six months search as the weight chart does.
std::vector<PuntoGrafico> punti_calorie(const StoricoGiorni& storico, RangeTempo r,
                                        const DateTime& oggi);

// Minimum, maximum, middle and span over the points; each point's offset above the middle
// line is (value - middle) rounded, times `scala` height units per unit.
struct ScalaGrafico {
    double minimo = 0, massimo = 0, medio = 0, spazio = 0;
    std::vector<double> offset;
};
ScalaGrafico scala_grafico(const std::vector<PuntoGrafico>& punti, double scala);

// What both charts place alike: the plate, the range box, the popup anchor, the separators
// and the points.
struct LayoutBase {
    Rect placca;
    Rect range;
    double ancoraX = 0, ancoraY = 0;
    double titoloY = 0;     // the title row's middle line
    double calendarioX = 0;  // the calendar icon's centre
    double separatoreTitoloY = 0, separatoreRangeX = 0;
    double mezzo = 0;  // the middle line
    double distanza = 0;
    std::vector<double> px, py;  // the points
};

// The widths of the weight plate's texts as drawn.
struct LarghezzeTesti {
    double titolo = 0, peso = 0, unita = 0, modifica = 0;  // modifica: at full size
};

struct LayoutPeso : LayoutBase {
    double pesoX = 0, unitaX = 0, matitaX = 0;
    Rect modificaSopra, modificaSotto;
    double separatoreSottoY = 0, etichetteY = 0, rigaSottoY = 0, modificaX = 0, chevronX = 0;
};
LayoutPeso layout_peso(double Larghezza, double HeaderH, const ScalaGrafico& s,
                       const LarghezzeTesti& w);

struct LayoutCalorie : LayoutBase {
    double base = 0;  // the baseline
    double etichetteY = 0;
};
LayoutCalorie layout_calorie(double Larghezza, double PassaPlaccaBiancaY, const ScalaGrafico& s);

// The screen's height once the calorie plate stands: its bottom + 20 + BarraSottoH, rounded.
double altezza_schermo(const LayoutCalorie& l, double BarraSottoH);

}  // namespace fortivo
