#pragma once
#include <vector>

namespace fortivo {

// Where the day screens put their cards, placard and grey panel, decided before anything is
// created. t is the tip's text height, p the placard's.
enum class FormaGiorno { Singolo, Giorno, GiornoGrande };  // screens 13, 14, 15

struct CardPlan {
    double y = 0;
    double altezza = 150;
    double spriteY = 0;  // the picture widget's y
    bool big = false;    // ITEM_ANTEPRIMA_BIG rather than ITEM_ANTEPRIMA
};

struct DayPlan {
    bool riposo = false;  // no entries (screens 14 and 15)
    bool avviso = false;
    double avvisoY = 0, tipSpace = 0;
    std::vector<CardPlan> cards;
    bool placca = false;
    double placcaY = 0;
    double pannelloTop = 0, pannelloBottom = 0;  // the grey panel, when cards are shown
    double altezza = 0;  // the content height H
    double AltraBarraH = 100;  // what the placard keeps clear above the bottom band
};

DayPlan plan_giorno(FormaGiorno forma, int N, int NumeroAllenamenti, double t, double p,
                    double BarraSottoH);

}  // namespace fortivo
