#pragma once
#include <string>

#include "platform/object.hpp"
#include "programmes/TXT_RIPOSO.hpp"

namespace fortivo {

struct TxtElencoEserciziTesti {
    std::string TxtElencoEsercizi;
};
TxtElencoEserciziTesti TXT_ELENCO_ESERCIZI(Engine& e);

// Every exercise of the catalogue under its headings, one catalogue card each.
class ELENCO_ESERCIZI : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    bool vuoto() const { return vuoto_; }

protected:
    // From one card's top to the next.
    virtual double passo() const;
    // Creates exercise `numero`'s card at y; gives the card's height.
    virtual double carta(Engine& e, int numero, const std::string& id, double y);

private:
    TxtRiposo riposo_;
    bool vuoto_ = true;
    double fine_ = 0;  // 10 below the last element
};

}  // namespace fortivo
