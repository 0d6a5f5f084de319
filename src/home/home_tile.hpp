#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// What the home tiles share: their fields, their rectangle and the tap model. A lift acts
// over the tile while taps are on, below the top bar + 40 and above the bottom band.
class HomeTile : public Object {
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
    void release(const Touch& t) override;

    double larghezza() const { return w_; }

protected:
    virtual void tocca() {}
    // The card expansion from the bottom of the tile's 150-high plate.
    template <class Espansione>
    void espandi(int stanza, const std::string& sprite);
    void drawCornice(Canvas& c, bool ombra) const;
    void drawTesti(Canvas& c) const;  // the big tile's title and subtitle

    double w_ = 0;
};

}  // namespace fortivo
