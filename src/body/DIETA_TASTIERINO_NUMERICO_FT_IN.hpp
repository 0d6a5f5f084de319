#pragma once
#include <string>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"

namespace fortivo {

// The narrow keypad for a height in feet and inches: two fields, the keys acting on the
// selected one. OK stores the feet and inches as typed and the centimetres derived.
class DIETA_TASTIERINO_NUMERICO_FT_IN : public DIETA_TASTIERINO_NUMERICO {
public:
    DIETA_TASTIERINO_NUMERICO_FT_IN() : DIETA_TASTIERINO_NUMERICO(false, true) {}

    std::string NumeroFT;
    std::string NumeroIN;
    std::string QualeCampo = "FT";

    void step() override;

    double opacitaFT() const { return QualeCampo == "FT" ? kScelto : kAltro; }
    double opacitaIN() const { return QualeCampo == "IN" ? kScelto : kAltro; }
    bool rifiutatoFT() const { return rifiutatoFT_; }
    bool rifiutatoIN() const { return rifiutatoIN_; }

protected:
    LayoutTastierino calcola_layout(double W, double A, double B) const override;
    void crea_campi() override;
    void aggiungi(char ch) override { campo() += ch; }
    void azzera() override { campo().clear(); }
    bool conferma() override;
    void nuovo_tasto() override;
    bool mostra_numero() const override { return false; }

private:
    static constexpr double kScelto = 0.9, kAltro = 0.4;
    std::string& campo() { return QualeCampo == "IN" ? NumeroIN : NumeroFT; }
    bool rifiutatoFT_ = false, rifiutatoIN_ = false;
    Handle campoFT_ = 0, campoIN_ = 0;
};

}  // namespace fortivo
