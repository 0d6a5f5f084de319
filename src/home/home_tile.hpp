#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

// What the home tiles share: their fields, their rectangle and the tap model. A lift acts
// over the tile while taps are on, below the top bar + 40 and above the bottom band.
class HomeTile : public TapArea {
public:
    std::string IdProgramma = "none";
    std::string TestoPrincipale = "none";
    std::string SottoTesto;
    std::string SpriteProgramma;
    std::string SpriteIcona;
    Color ColoreRettangolo = kBlack;
    int StanzaTarget = -1;
    double altezza = 270;

    void create() override;
    Rect rect() const override { return {x, y, x + w_, y + altezza}; }

    double larghezza() const { return w_; }

protected:
    virtual void tocca() {}
    // The card expansion from the bottom of the tile's 150-high plate.
    template <class Espansione>
    void espandi(int stanza, const std::string& sprite);
    void drawCornice(Canvas& c, bool ombra) const;
    void drawTesti(Canvas& c);  // the big tile's title and subtitle
    // Draws a fitted line at (x, y), `style` taking the fit's scale.
    static void drawRiga(Canvas& c, double x, double y, const RigaAdattata& r, TextStyle style);

    double w_ = 0;
    RigaMemorizzata titolo_, sotto_;
};

}  // namespace fortivo
