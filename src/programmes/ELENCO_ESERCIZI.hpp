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

private:
    TxtRiposo riposo_;
    bool vuoto_ = true;
    double fine_ = 0;  // 10 below the last element
};

}  // namespace fortivo
