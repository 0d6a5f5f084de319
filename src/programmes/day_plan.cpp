/*
 * Computes the vertical layout of the three day screens from the entry count, the finished
 * workouts and two measured text heights. The tip comes first, then the cards down a running y,
 * then the placard, the panel and the total height. The form and the number of entries choose the
 * card size. A day without entries returns early with only the rest flag and a height.
 */
#include "programmes/day_plan.hpp"

#include <algorithm>

namespace fortivo {

namespace {
constexpr int kUtenteEsperto = 2;  // from this many finished workouts no tip on screens 13 and 14
constexpr double kAvvisoOltre = 70;
constexpr double kPlaccaSotto = 100;
// Screen 13.
constexpr double kSingoloAvviso = 496, kSingoloPannello = 471, kSingoloPlacca = 10;
// Screens 14 and 15.
constexpr double kGiornoAvviso = 246, kGiornoCarte = 251, kGiornoPannello = 221;
constexpr double kPannelloMinimo = 100, kFondoGrande = 924;
constexpr double kSotto = 110, kSottoGrande = 150, kBarraGrande = 140;

CardPlan card(double y, double h, double sprite, bool big) { return {y, h, y + sprite, big}; }
}  // namespace

DayPlan plan_giorno(FormaGiorno forma, int N, int NA, double t, double p, double BarraSottoH) {
    DayPlan d;
    const bool singolo = forma == FormaGiorno::Singolo, grande = forma == FormaGiorno::GiornoGrande;
    // Singolo is exempt: with no entries it still gets its tip and panel, but no cards and no
    // placard.
    if (!singolo && N <= 0) {
        d.riposo = true;
        d.altezza = kGiornoCarte + BarraSottoH + kSotto;
        return d;
    }
    // The large form shows the tip at every visit, the other two only below two finished workouts.
    d.avviso = grande || NA < kUtenteEsperto;
    d.avvisoY = singolo ? kSingoloAvviso : kGiornoAvviso;
    d.tipSpace = d.avviso ? t + kAvvisoOltre : 0;
    // A tip 60 high takes 130, so the first Singolo card then starts at 626.
    double y = (singolo ? kSingoloAvviso : kGiornoCarte) + d.tipSpace;

    for (int n = 1; n <= N; ++n) {
        CardPlan c;
        double passo = 170;
        // The order of the tests matters, as later branches assume a small day of one to three
        // entries. In each case the step is the card height plus a gap of 20.
        if (singolo || (!grande && N >= 4)) {
            c = card(y, 150, 0, false);
        } else if (grande) {
            c = card(y, 300, 0, true);
            passo = 320;
        } else if (N == 1 && NA < kUtenteEsperto) {
            c = card(y, 150, 0, true);
        } else if (N == 1) {
            // The picture offset is half of the height beyond 150, rounded down: 75 here, 37 for
            // 225 and 27 for 205.
            c = card(y, 300, 75, true);
            passo = 320;
        } else if (N == 2) {
            c = card(y, 225, 37, true);
            passo = 245;
        } else {
            c = card(y, 205, 27, true);
            passo = 225;
        }
        d.cards.push_back(c);
        y += passo;
    }

    // Kept because y is reused for the total height. Two cards without a tip end at 251 + 2 x 245
    // = 741.
    const double fineCarte = y;
    if (singolo) {
        d.placca = N > 0;
        d.placcaY = y + kSingoloPlacca;
        d.pannelloTop = kSingoloPannello;
        d.pannelloBottom = d.placcaY;
    } else {
        d.placca = grande ? N > 3 : true;
        d.placcaY = y + (!grande && N == 1 ? 25 : 5);
        d.pannelloTop = kGiornoPannello + (grande ? t : 0);
        d.pannelloBottom = fineCarte + 10;
        // Few cards must not leave a short panel: the large form reaches down to at least 924 less
        // the bottom bar, the normal one is at least 100 high.
        d.pannelloBottom = grande ? std::max(d.pannelloBottom, kFondoGrande - BarraSottoH)
                                  : std::max(d.pannelloBottom, d.pannelloTop + kPannelloMinimo);
    }
    // The placard lies a little below the cards; the column grows by its height from the cards.
    if (d.placca) y = fineCarte + p + kPlaccaSotto;
    d.AltraBarraH = grande ? kBarraGrande : kPlaccaSotto;
    d.altezza = y + BarraSottoH + (grande ? kSottoGrande : kSotto);
    return d;
}

}  // namespace fortivo
