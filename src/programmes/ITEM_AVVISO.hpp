#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The notice card of the day screens: a green check sign and the beginner tip. It takes its
// height from the tip one frame after creation, and no taps.
class ITEM_AVVISO : public Object {
public:
    std::string FraseIntroduttiva;
    double AltezzaFraseIntroduttiva = 0;
    Color ColoreSfondoFrase = kBlack;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    double altezza() const { return h_; }

private:
    double w_ = 0, h_ = 150;
};

}  // namespace fortivo
