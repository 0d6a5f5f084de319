/*
 * Lays out the calendar column from top to bottom before anything is drawn. One running y passes
 * the header, an optional head picture, the strip, the introduction, the rows and an optional
 * placard, so each block starts where the previous one ended. Text heights come from the measuring
 * function passed in, which keeps the arithmetic free of the canvas. The two slide classes hold
 * animation state and advance by one increment per step() call.
 */
#include "programmes/calendar_plan.hpp"

#include <algorithm>

namespace fortivo {

namespace {
constexpr double BarraSuH = 79;
constexpr double kIntroMargine = 60, kIntroInterlinea = 30;
constexpr double kFraseMargine = 90, kFraseInterlinea = 30;
constexpr double kPlaccaMargine = 160, kPlaccaInterlinea = 35, kPlaccaSotto = 100;
constexpr double kStripBordo = 25;
constexpr double kPassoPannello = 44, kPassoNotizia = 33;
}  // namespace

MisuraTesto misura_testo(Canvas& c) {
    // The canvas is captured by reference, so it must outlive the returned function.
    return [&c](const std::string& text, double wrap, double lineSep) {
        TextStyle st;
        st.wrapWidth = wrap;
        st.lineSep = lineSep;
        return c.measureText(text, st).h;
    };
}

StatoGiorno stato_giorno(int u, int d) {
    if (u == d) return StatoGiorno::Corrente;
    return u > d ? StatoGiorno::Fatto : StatoGiorno::Bloccato;
}

bool giorno_apribile(int u, int d, int GlobalDebug) { return u >= d || GlobalDebug == 1; }

CalendarPlan plan_calendar(const ProgrammeInfo& p, int u, const CalendarGeometry& g,
                           const MisuraTesto& misura, const std::string& testoPlacca) {
    CalendarPlan plan;
    const double head = p.hasHeadPicture() ? p.AltezzaImmagineHead : 0;
    plan.stripTop = BarraSuH + g.HeaderH + head;
    double y = BarraSuH + g.HeaderH + head + kStripH;

    plan.introTop = y;
    if (!p.FraseIntroduttiva.empty()) {
        // The margin narrows the wrap width and is added again to the height: with a column of 450
        // the text wraps at 390, and a text 90 high gives a band of 150.
        plan.introH = misura(p.FraseIntroduttiva, g.AreaSinistra - kIntroMargine,
                             kIntroInterlinea) + kIntroMargine;
        y += plan.introH;
    }
    plan.listTop = y;
    for (std::size_t i = 0; i < p.elementi.size(); ++i) {
        const ProgrammeElement& el = p.elementi[i];
        CalendarRow row;
        row.n = static_cast<int>(i) + 1;
        row.y = y;
        row.titolo = el.isTitle();
        // A title row has a fixed height and its text is not measured, so AltezzaFrase stays 0.
        if (row.titolo) {
            row.altezza = kTitoloRigaH;
        } else {
            row.AltezzaFrase = misura(el.Frase, g.AreaSinistra - kFraseMargine, kFraseInterlinea);
            row.altezza = row.AltezzaFrase + MargineItem;
        }
        y += row.altezza;
        plan.rows.push_back(row);
    }
    plan.listEnd = y;

    // The placard is pinned at the bottom of the view; its height lets the list clear it.
    if (next_level(p.ProssimoLivello) == NextLevel::Programme) {
        plan.placca = true;
        plan.placcaY = y;
        plan.placcaTesto = misura(testoPlacca, g.AreaSinistra - kPlaccaMargine, kPlaccaInterlinea);
        y += plan.placcaTesto + kPlaccaSotto;
    }
    plan.runningY = y;
    plan.dialog = cycle_end_dialog(u, p.NumeroGiorni, p.ProssimoLivello);
    plan.contentHeight = y + g.BarraSottoH;
    return plan;
}

double strip_circle_x(double AreaSinistra, int k) {
    // Seven equal cells between the borders: a width of 450 gives cells of about 57.1, with
    // centres from about 53.6 to 396.4.
    const double S = (AreaSinistra - 2 * kStripBordo) / 7;
    return kStripBordo + S / 2 + k * S;
}

void CycleDialogSlide::step() {
    if (ready_ && Quiy < target_) {
        // The factor drops before it is used, so the first step moves 44 x 1.8 = 79.2. All steps
        // together cover about 752, so a target must lie below about 552 for arrived() to become
        // true.
        if (factorTenths_ > 0) --factorTenths_;
        Quiy += kPassoPannello * factorTenths_ / 10.0;
    }
    // Dimming does not wait for a target and is complete after six steps.
    if (dimTenths_ < 6) ++dimTenths_;
}

void NoticeSlide::step() {
    ++frames_;
    if (y < target_) {
        // Same slowing as the dialog, but 33 a step: the drop covers about 564 in all, from -200
        // to about 364 at most.
        if (vTenths_ > 0) --vTenths_;
        y += kPassoNotizia * vTenths_ / 10.0;
    }
    // From the 90th step on, x moves by 3.3, 6.6, 9.9 and so on.
    if (frames_ >= kFramesFermo) {
        ++hTenths_;
        x += kPassoNotizia * hTenths_ / 10.0;
    }
}

}  // namespace fortivo
