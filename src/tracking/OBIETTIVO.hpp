#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

struct TxtOverObiettivo {
    std::string TxtFatto, TxtNonCiRiesco, TxtChiudi, TxtLivello, TxtCompletato;
};
TxtOverObiettivo TXT_OVER_OBIETTIVO(Engine& e);

// The detail's level word: Italian keeps the key, every other language reads it in capitals.
std::string TXT_LIVELLI_MULTI(const std::string& lingua, const std::string& livello);

// The goal detail sheet: picture, description and level; "I did it!" stores the goal for good.
class OBIETTIVO : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    bool fatto() const { return fatto_; }
    const std::string& descrizione() const { return descrizione_; }

private:
    void pulsanti();

    TxtOverObiettivo txt_;
    int numero_ = 1;
    std::string illustrazione_, descrizione_, livello_;
    bool fatto_ = false;
};

}  // namespace fortivo
