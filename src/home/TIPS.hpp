#pragma once
#include <string>

#include "platform/ini_file.hpp"
#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

struct TxtTips {
    std::string TitoloStanza, TxtChiudi;
};
TxtTips TXT_TIPS(Engine& e);

struct TxtItemConsiglio {
    std::string TxtConsiglio, TxtCondividi, TxtIntro;
};
TxtItemConsiglio TXT_ITEM_CONSIGLIO(Engine& e);

// A numbered tip card; its share bar posts the tip to the social feed.
class ITEM_CONSIGLIO : public TapArea {
public:
    std::string TestoConsiglio = "none";
    double AltezzaConsiglio = 0;
    int ConsiglioNumero = 0;

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;
    // The share bar, wherever the card lies on the screen.
    Rect rect() const override;

    double larghezza() const { return w_; }
    bool velato() const { return velo_; }
    // The card's text style, by which its creator measures AltezzaConsiglio.
    static TextStyle stileTesto(double larghezza);

private:
    TxtItemConsiglio txt_;
    double w_ = 0;
    bool velo_ = false;
    int restano_ = 0;  // frames of the veil left
};

// The tip cards 1..count of the tips file's language section from y down, at x 25, each as
// high as its text measured in `misura`, `passo` apart; gives the y below the last.
double crea_carte_consigli(Engine& e, const IniFile& ini, const std::string& lingua, int count,
                           double y, const TextStyle& misura, double passo);

// The tips screen: the presenter's daily video when there is one, then the tip cards.
// One frame after it is built it asks for the data consent and the social login when
// either is missing.
class TIPS : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

    double QuiY = 0;
    int TotaleConsigli = 0;
    std::string FACEBOOK_id = "NOONE";
    std::string AUTORIZZAZIONE_TRATTAMENTO_DATI = "0";
    bool pannello() const { return pannello_; }

private:
    bool pannello_ = false;
};

}  // namespace fortivo
