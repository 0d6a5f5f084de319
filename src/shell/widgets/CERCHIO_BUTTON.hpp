#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

// A circular icon button, by default on the header band's lower edge at its right end. It
// grows in, flashes while pressed, shrinks away when told, and fires on a release inside its
// square, a tap area that stays at the same place on the display in both layers.
class CERCHIO_BUTTON : public TapArea {
public:
    double CerchioX = 0;  // AreaSinistra - 41
    double CerchioY = 0;  // a screen y: 79 + HeaderH
    std::string SpriteIcona = "ICONA_INFO";
    Color ColoreIcona = kBlack;  // ColoreHeader when created
    Color ColoreCerchio = kWhite;
    std::string TipoDraw = "GUI";  // "GUI": overlay layer; "DRAW": content layer
    int Appari = 1;
    int Scompari = 0;

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    Rect rect() const override;
    void drawOverlay(Canvas& c) override;

    double scale() const { return scala_; }
    double flashAlpha() const { return flash_; }

protected:
    virtual void fire() = 0;

private:
    void paint(Canvas& c) const;

    double scala_ = 0;
    double flash_ = 0;
    bool flashSale_ = false;
};

}  // namespace fortivo
