#pragma once
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// Fonts of the lists: the row font and the two section-title fonts.
inline constexpr const char* FontLista = "FontLista";
inline constexpr const char* FontTitoloLista1 = "FontTitolo1";
inline constexpr const char* FontTitoloLista2 = "FontTitolo2";

inline constexpr const char* SfondoRiga = "SFONDO_RIGA";
inline constexpr Color ColoreLineaRiga{211, 211, 211};
inline constexpr Color ColoreEvidenzaRiga{192, 192, 192};

// A release lifts a row's highlight only inside the list's band: below y 50 and more than
// 140 above the bottom band of the view.
bool row_tap_zone(Engine& e, double contentY);
// The highlight rises by 0.3 while below 1.
double row_highlight_up(double alpha);
// Both tap gates open: no drag suspends taps and no modal dialog covers the screen.
bool row_taps_open(const ShellGlobals& g);

// Runs the action of that name with the row's arguments (the subsystems register them by
// name); false when no action has it.
bool run_row_action(Engine& e, const std::string& azione, const ArgomentiAzione& a);

// The text row with a right-hand icon that ITEM_SETTING (content layer) and ITEM_DRAW_GUI
// (overlay layer) share: a tap area at its content position, taking taps in the list's band;
// highlighted on release, acting two frames later.
class RigaTesto : public TapArea {
public:
    std::string TestoItem = "none";
    double AltezzaTesto = 0;
    double MargineSopraSotto = 50;
    double LarghezzaItem = 0;  // GlobalOverlayW - 50 when created
    Color ColoreTesto = kBlack;
    std::string IconaDestra = "ICONA_RIGA";
    Color IconaColor = kWhite;
    std::string ScriptDaEseguire = "ROOM_GOTO";
    int RoomGoto = number_of(Screen::MAIN_HOME);
    std::string QualeUrlAprire = "none";
    std::string VariabileTemporanea;
    int LocalQualeMenu = 1;
    Color LocalColoreBarraMenu = kBlack;
    Color LocalColoreScritteMenu = kWhite;
    int LocalQualeBarraStart = 1;

    void create() override;
    void step() override;
    void alarm(int i) override;
    Rect rect() const override;

    double highlight() const { return evidenza_; }
    // The height the row takes taps over.
    virtual double rowHeight() const = 0;

protected:
    static constexpr int kAlarmAzione = 0;
    virtual bool takesTaps() const { return true; }
    // Runs the row's action once its two frames have passed.
    virtual void act();
    void drawRow(Canvas& c, double h, double scala) const;

private:
    double evidenza_ = 0;
};

}  // namespace fortivo
