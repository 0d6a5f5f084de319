#pragma once
#include <string>

#include "home/TIPS.hpp"
#include "platform/object.hpp"
#include "shell/widgets/button.hpp"

namespace fortivo {

std::string TXT_FAN_SINO(Engine& e);  // TxtControllando

struct TxtNoRegalo {
    std::string TxtNonFan, TxtSeVuoi, TxtDiventaFan, TxtControlla, TxtChiudi;
};
// English holds the Italian texts.
TxtNoRegalo TXT_NO_REGALO(Engine& e);
// The tips screen's table.
inline TxtTips TXT_SI_REGALO(Engine& e) { return TXT_TIPS(e); }

// The maker's page on the social network (the setting FanPageLink).
std::string fan_page_link();

// The old fan check: it loads its text and does nothing else.
class FAN_SIONO : public Object {
public:
    void create() override;
    std::string TxtControllando;
};

// Not a fan: open the maker's page, check again, or leave for home.
class NO_REGALO : public Object {
public:
    static constexpr double kPulsanteX = 20, kPulsanteW = 317, kPulsanteH = 70;
    static constexpr double kDiventaFanY = 461, kControllaY = 551, kChiudiY = 641;
    static constexpr double kTapFinoA = 305;  // a release acts left of this, not to the button's edge

    void create() override;
    void draw(Canvas& c) override;
    const TxtNoRegalo& texts() const { return txt_; }

private:
    TxtNoRegalo txt_;
};

// A fan: the tip cards under a header, always with the scroller.
class SI_REGALO : public Object {
public:
    void create() override;
    void drawOverlay(Canvas& c) override;

    TxtTips txt;
    std::string TitoloRoom;
    int TotaleConsigli = 0;
    double QuiY = 0;

private:
    std::string freccia_;
};

}  // namespace fortivo
