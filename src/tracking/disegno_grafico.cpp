/*
 * Sets up a chart screen and paints the parts the charts share. The drawing functions take
 * positions from a LayoutBase already computed and keep no state of their own, so a caller decides
 * what overlaps by the order of its calls. Points and positions are matched by index. The date
 * scale is measured apart from the drawing, so it can be found once and passed to disegna_date.
 */
#include "tracking/disegno_grafico.hpp"

#include <algorithm>

#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/utilities.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/SOLO_MENU_SETTING.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {

void crea_cornice_grafico(Object& schermo, const std::string& titolo, Cornice cornice) {
    Engine& e = schermo.engine();
    ShellGlobals& g = global(e);
    const bool grafico = cornice == Cornice::Grafico;
    // Clears what an earlier screen may have left behind: a range choice rebuilds with
    // MenuRangeAperto still 1, and menu_range_occupa would stay true.
    if (grafico) {
        g.PulsantiAttivi = 1;
        g.Disattivato = 0;
        global<TrackingGlobals>(e).MenuRangeAperto = 0;
    }
    ListBuilder(schermo).chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::Back});
    if (grafico) e.create<SOLO_MENU_SETTING>(0, 0);
    full_width_header(e, titolo, ColoreTrack);
    ANALYTICS_SCREEN_VIEW(e);
}

TextStyle stile_centrato(const char* font, Color colore, double scala, double alpha) {
    TextStyle s;
    s.font = font;
    s.color = colore;
    s.alpha = alpha;
    s.halign = HAlign::Center;
    s.valign = VAlign::Middle;
    s.xscale = s.yscale = scala;
    return s;
}

TextStyle stile_sinistra(const char* font, Color colore, double scala) {
    TextStyle s = stile_centrato(font, colore, scala);
    s.halign = HAlign::Left;
    return s;
}

void disegna_placca(Canvas& c, const LayoutBase& l) {
    const Rect& p = l.placca;
    c.rect(p.x1, p.y1, p.x2, p.y2, kWhite);
    c.rect(p.x1, p.y1, p.x2, p.y2, GrigioIcone, 0.7, true);
    // Three one-unit lines below the plate, fading downwards, make the shadow.
    const double ombre[] = {0.15, 0.1, 0.05};
    for (int i = 0; i < 3; ++i)
        c.rect(p.x1, p.y2 + i, p.x2, p.y2 + i + 1, kBlack, ombre[i]);
    c.rect(p.x1, l.separatoreTitoloY, p.x2, l.separatoreTitoloY + 1, GrigioIcone, 0.7);
    c.rect(l.separatoreRangeX, p.y1, l.separatoreRangeX + 1, p.y1 + 100, GrigioIcone, 0.7);
}

void disegna_ombra_pulsante(Canvas& c, const Rect& r, bool premuto) {
    // The white shade on the white plate would only fade the texts under it.
    if (premuto) c.rect(r.x1, r.y1, r.x2, r.y2, GrigioPremuto, 0.3);
}

void disegna_linea(Canvas& c, const LayoutBase& l, double spessore, double scalaPunto) {
    const std::size_t n = l.px.size();
    // Written as k + 1 < n because n is unsigned: n - 1 would wrap round on an empty chart.
    for (std::size_t k = 0; k + 1 < n; ++k)
        c.line(l.px[k], l.py[k], l.px[k + 1], l.py[k + 1], BluGrafico, 1, spessore);
    // Round joins where two thick segments meet at an angle; the dots lie over them.
    if (spessore > 3)
        for (std::size_t k = 0; k < n; ++k) draw_disc(c, l.px[k], l.py[k], spessore / 2, BluGrafico);
    for (std::size_t k = 0; k < n; ++k) draw_centred(c, "PUNTO", l.px[k], l.py[k], scalaPunto, kWhite);
}

void disegna_valori(Canvas& c, const LayoutBase& l, const std::vector<PuntoGrafico>& punti,
                    const std::string& unita, double sopra) {
    const TextStyle s = stile_centrato(FontTitolo, GrigioValori, 0.6);
    // Stops at the shorter list, so points and layout of different lengths cannot read past the
    // end.
    for (std::size_t k = 0; k < punti.size() && k < l.px.size(); ++k)
        c.text(l.px[k], l.py[k] - sopra, numero_testo(punti[k].valore) + " " + unita, s);
}

double scala_date(Canvas& c, const std::vector<PuntoGrafico>& punti, double distanza) {
    constexpr double kScala = 0.6, kMargine = 8;
    const TextStyle s = stile_centrato(FontCorpo, VerdeDate, kScala);
    double largo = 0;
    for (const PuntoGrafico& p : punti) largo = std::max(largo, c.measureText(p.etichetta, s).w);
    // No points or only empty labels keep the full scale, and the division below never sees a zero
    // width.
    if (largo <= 0 || largo <= distanza - kMargine) return kScala;
    // Text width is taken to grow with the scale: with distanza 70 and a widest label of 80, 0.6 *
    // 62 / 80 gives 0.465. The floor of 0.3 wins over the fit in very narrow columns.
    return std::max(0.3, kScala * (distanza - kMargine) / largo);
}

void disegna_date(Canvas& c, const LayoutBase& l, const std::vector<PuntoGrafico>& punti,
                  double y, double scala) {
    const TextStyle s = stile_centrato(FontCorpo, VerdeDate, scala);
    for (std::size_t k = 0; k < punti.size() && k < l.px.size(); ++k)
        c.text(l.px[k], y, punti[k].etichetta, s);
}

}  // namespace fortivo
