#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// The goal table in the tracking globals: eight goals, ids "13" to "20", easy and hard in turn.
void MOD_MAIN_OBIETTIVI(Engine& e);

// A goal is reached when its number (row + 1) is in ListaObiettivi.
bool obiettivo_fatto(Engine& e, int riga);

// The level's colours: its line and its title.
Color colore_linea_livello(const std::string& livello);
Color colore_titolo_livello(const std::string& livello);

struct TxtMainObiettivi {
    std::string TitoloRoom;
};
TxtMainObiettivi TXT_MAIN_OBIETTIVI(Engine& e);

struct TxtItemObiettivo {
    std::string TxtObiettivo, Facile, Medio, Difficile;
    const std::string& livello(const std::string& chiave) const;
};
TxtItemObiettivo TXT_ITEM_OBIETTIVO(Engine& e);

// The goals list: eight rows under the header, 1640 high; a tap on the header's right half
// opens the statistics at 1071.
class MAIN_OBIETTIVI : public Object {
public:
    static constexpr double kAltezza = 180 + 8 * 170 + 100;

    void create() override;

private:
    TxtMainObiettivi txt_;
};

// One goal row, w = AreaSinistra - 50 by 150: icon, number, level and the done mark.
class ITEM_OBIETTIVO : public TapArea {
public:
    int RigaArrayCorrente = 0;

    void create() override;
    void draw(Canvas& c) override;
    Rect rect() const override;

private:
    TxtItemObiettivo txt_;
    double w_ = 0;
};

}  // namespace fortivo
