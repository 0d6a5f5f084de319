#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

struct TxtPrivacy {
    std::string TxtTitolo, Pagina1, Pagina2, TxtChiudi;
};
TxtPrivacy TXT_PRIVACY(Engine& e);

// A page of the privacy policy installed with the app: the page text, which scrolls, under a
// fixed title band, over a fixed bar of three buttons (page 1, page 2, close).
class PaginaPrivacy : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

    const std::string& testo() const { return TxtPrivacy_; }
    // The three buttons' left edges and their common width, top and height.
    struct Barra {
        double x[3], w, top, h;
    };
    Barra barra() const;

protected:
    virtual char pagina() const = 0;  // 'A' or 'B'

private:
    TxtPrivacy txt_;
    std::string TxtPrivacy_;
};

class PRIVACY : public PaginaPrivacy {
protected:
    char pagina() const override { return 'A'; }
};

class PRIVACY_B : public PaginaPrivacy {
protected:
    char pagina() const override { return 'B'; }
};

}  // namespace fortivo
