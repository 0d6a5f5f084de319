#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The info page's elements: a plate as wide as the column less 50, its text in black in the
// body font, and its marks. TestoElemento "none" draws nothing.
class ElementoInfo : public Object {
public:
    std::string TestoElemento = "none";
    double AltezzaTesto = 0;

    void create() override;
    void draw(Canvas& c) override;

protected:
    struct Forma {
        double testoX, wrapMeno;  // the text's inset, and how much narrower than the plate it wraps
        bool lineaSotto, barra;
    };
    virtual Forma forma() const = 0;
    double w_ = 0;
};

class ITEM_TESTO : public ElementoInfo {
protected:
    Forma forma() const override { return {25, 50, true, false}; }
};

class ITEM_TITOLO : public ElementoInfo {
protected:
    Forma forma() const override { return {25, 50, false, false}; }
};

class ITEM_PUNTO : public ElementoInfo {
protected:
    Forma forma() const override { return {50, 75, true, true}; }
};

// A paragraph: its own text and plate height, the plate drawn always.
class ITEM_PARAGRAFO : public Object {
public:
    std::string TestoParagrafo = "none";
    double AltezzaPlacca = 150;

    void create() override;
    void draw(Canvas& c) override;

private:
    double w_ = 0;
};

}  // namespace fortivo
