#pragma once
#include <functional>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// A coloured plate with a centred text and an icon in a white disc. A "Placca" only shows in
// its list; a "Scalino" (step) keeps its band at the bottom of the display and runs its
// action when a finger lifts on it once the screen is scrolled to its end: its tap area is the
// screen's end above the bottom bands, never under the START bar. It lays itself out one frame
// after creation.
class ITEM_NEUTRO_SCRIPT : public TapArea {
public:
    using Transizione = void (*)(Engine&, int stanza, Color colore);

    std::string Versione = "Placca";
    std::string TestoPrincipale;
    double AltezzaTesto = 0;  // the main text's height at AreaSinistra - 160, 35 between lines
    std::string SottoTesto;
    // The step's action: a transition launcher (RIPPLE_TOUCH_START, APRI_CON_OVERLAY), run
    // with TargetRoom and ColoreTransi, or else a plain routine.
    Transizione TransizioneDaEseguire = nullptr;
    std::function<void(Engine&)> ScriptDaEseguire;
    int TargetRoom = -1;
    Color ColoreTransi = kBlack;
    std::string ProgrammaCorrente;  // GlobalProgrammaCorrente when created
    Color ColoreBlend = kWhite;
    double AltraBarraH = 0;
    std::string SpriteIcona = "ICONA_PLACCA";

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    Rect rect() const override;

    bool laidOut() const { return disposto_; }
    double plateWidth() const { return w_; }
    double plateHeight() const { return h_; }
    double plateAlpha() const { return alfa_; }
    // The band's top in content coordinates for the current view.
    double bandTop() const;
    // How opaque the text and the icon are drawn for the current view.
    double contentAlpha() const;

private:
    bool scalino() const { return Versione == "Scalino"; }

    bool disposto_ = false;
    double alfa_ = 1;
    double w_ = 0, h_ = 0;
    double testoX_ = 0, testoY_ = 0, iconaY_ = 0;
};

}  // namespace fortivo
