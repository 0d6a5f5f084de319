/*
 * Turns a history into chart positions in three stages: points, then scale, then layout. Voci
 * filters the history and answers lookups by key or by date; punti_peso and punti_calorie use it
 * to fill a fixed number of points, whatever is missing. scala_grafico turns the points into
 * offsets around a middle line, and the layout functions place them on a plate whose height grows
 * with the span. Nothing is drawn here, and no state outlives a call.
 */
#include "tracking/grafici.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/datetime.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/utilities.hpp"

namespace fortivo {

namespace {

constexpr std::int64_t kGiorno = 86400;

// A day key read back as a day number; nothing for a key that is not a valid date.
std::optional<std::int64_t> giorno_della_chiave(const std::string& key) {
    int d = 0, m = 0, y = 0;
    char coda = 0;
    // The trailing %c catches leftovers: "5-3-2020x" fills four fields and is refused, as is "5-3"
    // with two.
    if (std::sscanf(key.c_str(), "%d-%d-%d%c", &d, &m, &y, &coda) != 3) return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return std::nullopt;
    const std::int64_t n = days_from_civil(y, m, d);
    const DateTime back = datetime_from_seconds(n * kGiorno);
    if (back.day != d || back.month != m) return std::nullopt;  // 31-2-2020
    return n;
}

std::int64_t numero_giorno(const DateTime& t) { return days_from_civil(t.year, t.month, t.day); }

// The entries a chart reads, with the day each one is dated.
class Voci {
public:
    Voci(const StoricoGiorni& storico, bool zeroVale) {
        for (const auto& [key, v] : storico) {
            // zeroVale says whether a 0 is a value: calories keep it, weights skip it as no entry.
            if (!std::isfinite(v) || (!zeroVale && v == 0)) continue;
            valori_.emplace(key, v);
            // A key that is no valid date can still be matched by its text, but prima_di never
            // sees it.
            if (auto n = giorno_della_chiave(key)) datate_.push_back({*n, v});
        }
    }
    std::optional<double> del_giorno(const std::string& key) const {
        auto it = valori_.find(key);
        if (it == valori_.end()) return std::nullopt;
        return it->second;
    }
    // The newest entry dated before day `n`.
    std::optional<double> prima_di(std::int64_t n) const {
        std::optional<std::int64_t> migliore;
        double v = 0;
        // Looks at every entry, as no date order is assumed; day n itself is left out.
        for (const auto& [g, val] : datate_)
            if (g < n && (!migliore || g > *migliore)) {
                migliore = g;
                v = val;
            }
        if (!migliore) return std::nullopt;
        return v;
    }

private:
    std::map<std::string, double> valori_;
    std::vector<std::pair<std::int64_t, double>> datate_;
};

struct Trovato {
    double valore;
    std::string chiave;
};

// The newest entry from `da` to `a` days back, searched day by day.
std::optional<Trovato> cerca(const Voci& voci, const DateTime& oggi, int da, int a) {
    for (int n = da; n <= a; ++n) {
        std::string key = chiave_indietro(oggi, n);
        if (auto v = voci.del_giorno(key)) return Trovato{*v, std::move(key)};
    }
    return std::nullopt;
}

// Month and six months: today's point, then each older point from its search or the next
// newer point. The month's labels name the day found, the six months' the search's start.
std::vector<PuntoGrafico> punti_lunghi(const Voci& voci, RangeTempo r, const DateTime& oggi,
                                       double oggiValore) {
    const bool mese = r == RangeTempo::Mese;
    // Point i searches from passo * i days back to the same far end: for the month 7 to 33, 14 to
    // 33 and 21 to 33. A sole entry 25 days old therefore serves all three points.
    const int passo = mese ? 7 : 30, fine = mese ? 33 : 180, altri = mese ? 3 : 5;
    std::vector<PuntoGrafico> punti(static_cast<std::size_t>(altri + 1));
    punti.back() = {oggiValore, day_key(oggi)};
    // Runs from newer to older, because an empty search copies piuNuovo, which must be filled
    // already.
    for (int i = 1; i <= altri; ++i) {
        const int da = passo * i;
        PuntoGrafico& p = punti[static_cast<std::size_t>(altri - i)];
        const PuntoGrafico& piuNuovo = punti[static_cast<std::size_t>(altri - i + 1)];
        const auto t = cerca(voci, oggi, da, fine);
        p.valore = t ? t->valore : piuNuovo.valore;
        p.etichetta = mese && t ? t->chiave : chiave_indietro(oggi, da);
    }
    return punti;
}

}  // namespace

RangeTempo range_tempo(const std::string& testo) {
    if (testo == "Mese") return RangeTempo::Mese;
    if (testo == "6Mesi") return RangeTempo::SeiMesi;
    return RangeTempo::Settimana;
}

const char* testo_range(RangeTempo r) {
    switch (r) {
        case RangeTempo::Mese: return "Mese";
        case RangeTempo::SeiMesi: return "6Mesi";
        case RangeTempo::Settimana: break;
    }
    return "Settimana";
}

DateTime giorno_indietro(const DateTime& oggi, int n) {
    // Counts in whole days, so the time in oggi drops out and month ends need no special case: two
    // days before 2 March 2020 is 29 February.
    return datetime_from_seconds((numero_giorno(oggi) - n) * kGiorno);
}

std::string chiave_indietro(const DateTime& oggi, int n) { return day_key(giorno_indietro(oggi, n)); }

std::string etichetta_settimana(const DateTime& d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month);
}

std::vector<PuntoGrafico> punti_peso(const StoricoGiorni& storico, RangeTempo r,
                                     const DateTime& oggi, double pesoCorrente) {
    const Voci voci(storico, false);
    if (r != RangeTempo::Settimana) {
        const double d = voci.del_giorno(day_key(oggi))
                             .value_or(voci.prima_di(numero_giorno(oggi)).value_or(pesoCorrente));
        return punti_lunghi(voci, r, oggi, d);
    }
    std::vector<PuntoGrafico> punti(7);
    std::vector<std::optional<double>> voce(7);
    std::optional<double> primoRegistrato;
    for (int k = 0; k < 7; ++k) {
        const DateTime g = giorno_indietro(oggi, 6 - k);
        punti[static_cast<std::size_t>(k)].etichetta = etichetta_settimana(g);
        voce[static_cast<std::size_t>(k)] = voci.del_giorno(day_key(g));
        if (!primoRegistrato) primoRegistrato = voce[static_cast<std::size_t>(k)];
    }
    // The first day's value starts the carry. With a sole entry of 70 on the third day, the first
    // two days show 70 too; an entry of 72 from before the week would give them 72 instead.
    double v = voce[0].value_or(voci.prima_di(numero_giorno(giorno_indietro(oggi, 6)))
                                    .value_or(primoRegistrato.value_or(pesoCorrente)));
    for (std::size_t k = 0; k < 7; ++k) {
        v = voce[k].value_or(v);
        punti[k].valore = v;
    }
    return punti;
}

std::vector<PuntoGrafico> punti_calorie(const StoricoGiorni& storico, RangeTempo r,
                                        const DateTime& oggi) {
    // A stored 0 counts as an entry here, so it also ends a search that would otherwise go further
    // back.
    const Voci voci(storico, true);
    if (r != RangeTempo::Settimana)
        return punti_lunghi(voci, r, oggi, voci.del_giorno(day_key(oggi)).value_or(0));
    std::vector<PuntoGrafico> punti(7);
    for (int k = 0; k < 7; ++k) {
        const DateTime g = giorno_indietro(oggi, 6 - k);
        punti[static_cast<std::size_t>(k)] = {voci.del_giorno(day_key(g)).value_or(0),
                                              etichetta_settimana(g)};
    }
    return punti;
}

ScalaGrafico scala_grafico(const std::vector<PuntoGrafico>& punti, double scala) {
    ScalaGrafico s;
    // On an empty list minmax_element returns the end iterator, which must not be read.
    if (punti.empty()) return s;
    auto [lo, hi] = std::minmax_element(punti.begin(), punti.end(),
                                        [](const PuntoGrafico& a, const PuntoGrafico& b) {
                                            return a.valore < b.valore;
                                        });
    s.minimo = lo->valore;
    s.massimo = hi->valore;
    s.medio = (s.massimo + s.minimo) / 2;
    s.spazio = (s.massimo - s.minimo) * scala;
    // Rounds to whole units before scaling: for 70, 71.3 and 74 at scala 4 the middle is 72, the
    // span 16 and the offsets -8, -4 and 8.
    for (const PuntoGrafico& p : punti) s.offset.push_back(std::round(p.valore - s.medio) * scala);
    return s;
}

namespace {

void layout_base(LayoutBase& l, double Larghezza, double top, double altezza, double mezzo,
                 const ScalaGrafico& s) {
    l.placca = Rect::sized(20, top, Larghezza - 40, altezza);
    const double right = l.placca.x2;
    l.range = Rect::sized(right - 95, top + 5, 90, 90);
    l.ancoraX = right - 15;
    l.ancoraY = top + 15;
    l.titoloY = top + 50;
    l.calendarioX = right - 50;
    l.separatoreTitoloY = top + 100;
    l.separatoreRangeX = right - 100;
    l.mezzo = mezzo;
    const std::size_t n = s.offset.size();
    // Splits the plate's width into equal columns with a point in the middle of each: a screen 640
    // wide with 4 points gives columns of 150 and x at 95, 245, 395 and 545. No points leave
    // distanza 0.
    l.distanza = n ? (Larghezza - 40) / static_cast<double>(n) : 0;
    for (std::size_t k = 0; k < n; ++k) {
        l.px.push_back(20 + l.distanza / 2 + l.distanza * static_cast<double>(k));
        l.py.push_back(mezzo - s.offset[k]);
    }
}

}  // namespace

LayoutPeso layout_peso(double Larghezza, double HeaderH, const ScalaGrafico& s,
                       const LarghezzeTesti& w) {
    LayoutPeso l;
    // The 400 units beyond the span leave 200 above it and 200 below; the title row and the lower
    // edit row take 100 of each.
    const double top = 79 + HeaderH + 20, altezza = s.spazio + 400;
    layout_base(l, Larghezza, top, altezza, top + altezza / 2, s);
    // Each text starts where the one before ends, so the widths must be measured first: 100, 60
    // and 30 put the weight at 145, the unit at 210 and the pencil at 270.
    l.pesoX = 40 + w.titolo + 5;
    l.unitaX = l.pesoX + w.peso + 5;
    l.matitaX = l.unitaX + w.unita + 30;
    l.modificaSopra = Rect::sized(l.placca.x1 + 5, top + 5, l.matitaX + 25 - (l.placca.x1 + 5), 90);
    const double right = l.placca.x2;
    l.separatoreSottoY = l.placca.y2 - 100;
    l.etichetteY = l.separatoreSottoY - 40;
    l.rigaSottoY = l.separatoreSottoY + 50;
    l.modificaX = right - w.modifica - 20;
    l.chevronX = right - 30;
    // The text's width cancels out, so the box ends 5 units short of the plate's right edge for
    // any text.
    l.modificaSotto = Rect::sized(l.modificaX - 10, l.separatoreSottoY + 5, w.modifica + 25, 90);
    return l;
}

LayoutCalorie layout_calorie(double Larghezza, double PassaPlaccaBiancaY, const ScalaGrafico& s) {
    LayoutCalorie l;
    const double altezza = s.spazio + 300;
    // Sits 50 below the plate's centre, leaving 200 units above the span and 100 below. With a
    // span of 200 the plate is 500 high, the middle at 300 and the base at 400.
    const double mezzo = PassaPlaccaBiancaY + altezza / 2 + 50;
    layout_base(l, Larghezza, PassaPlaccaBiancaY, altezza, mezzo, s);
    l.base = mezzo + s.spazio / 2;
    l.etichetteY = l.base + 40;
    return l;
}

double altezza_schermo(const LayoutCalorie& l, double BarraSottoH) {
    return std::round(l.placca.y2 + 20 + BarraSottoH);
}

}  // namespace fortivo
