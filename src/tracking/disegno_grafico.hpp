#pragma once
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/object.hpp"
#include "tracking/grafici.hpp"

namespace fortivo {

inline constexpr Color ColoreTrack{51, 205, 187};
inline constexpr Color SfondoTrack{238, 238, 238};
inline constexpr Color BluGrafico{74, 139, 245};
inline constexpr Color GrigioValori{128, 128, 128};
inline constexpr Color VerdeDate{0, 128, 0};
inline constexpr Color GrigioIcone{192, 192, 192};
inline constexpr Color GrigioPremuto{192, 192, 192};

// How a chart screen starts: the charts in use open their taps, close a range menu left open
// and have the settings corner; the old calorie prototype has none of that.
enum class Cornice { Grafico, Prototipo };
// A chart screen's start: its colour, the chrome (view, top bar, bottom band, back key, the
// settings corner, a full-width header titled `titolo`) and the screen view.
void crea_cornice_grafico(Object& schermo, const std::string& titolo, Cornice cornice);

// A text drawn centred on (x, y) at `scala` of its font's size.
TextStyle stile_centrato(const char* font, Color colore, double scala = 1, double alpha = 1);
TextStyle stile_sinistra(const char* font, Color colore, double scala = 1);

// The white plate, its border and its three-line shadow; the title and range separators.
void disegna_placca(Canvas& c, const LayoutBase& l);
// A button's shade: white, or the pressed grey, at alpha 0.3.
void disegna_ombra_pulsante(Canvas& c, const Rect& r, bool premuto);
// A blue polyline through the points, `spessore` wide, with round joins, and the dots on it.
void disegna_linea(Canvas& c, const LayoutBase& l, double spessore, double scalaPunto);
// Each value with its unit, `sopra` units above its point; each date label on line `y`.
void disegna_valori(Canvas& c, const LayoutBase& l, const std::vector<PuntoGrafico>& punti,
                    const std::string& unita, double sopra);
void disegna_date(Canvas& c, const LayoutBase& l, const std::vector<PuntoGrafico>& punti,
                  double y, double scala);
// The date labels' size: 0.6, or less where the widest label would overrun its column.
double scala_date(Canvas& c, const std::vector<PuntoGrafico>& punti, double distanza);

}  // namespace fortivo
