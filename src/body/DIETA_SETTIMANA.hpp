#pragma once
#include <array>
#include <string>

#include "body/dieta_texts.hpp"
#include "platform/object.hpp"
#include "shell/widgets/DRAW_IMMAGINE_HEAD.hpp"

namespace fortivo {

// Opens the older fixed diet: its week under the code "ProgDietaSemplice".
void VECCHIA_DIETA(Engine& e);

// The older diet's week: seven day rows keyed by Italian weekday names.
class DIETA_SETTIMANA : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

private:
    double MOD_DIETA_SETTIMANA(double qy);

    TxtDietaSettimana txt_;
    ImmagineHeadData band_;
};

// Screen 53: a day of the older diet, a tip and five meals as text, with a button back to
// its week at the foot.
class DIETA_GIORNO : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::string& giorno() const { return giorno_; }
    const std::array<std::string, 6>& testi() const { return testi_; }

private:
    TxtDietaGiorno txt_;
    std::string giorno_;
    std::array<std::string, 6> testi_;
    std::array<double, 6> altezze_{};
};

}  // namespace fortivo
