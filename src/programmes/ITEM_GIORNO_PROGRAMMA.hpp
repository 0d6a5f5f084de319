#pragma once
#include <string>

#include "platform/object.hpp"
#include "shell/widgets/tap_area.hpp"

namespace fortivo {

struct TxtItemGiornoProgramma {
    std::string TxtGiorno, TxtMessaggio;
};
TxtItemGiornoProgramma TXT_ITEM_GIORNO_PROGRAMMA(Engine& e);

// One day of the calendar: a circle with play, check or lock, the day and its phrase, the
// minutes. A tap opens the day, or shows the locked-day notice.
class ITEM_GIORNO_PROGRAMMA : public TapArea {
public:
    int NumeroGiorno = 0;
    int IdGiorno = 0;
    std::string IdProgramma = "none";
    int EsecizioSingolo = 0;
    int ElementoCorrente = 0;
    std::string Frase = "none";
    double AltezzaFrase = 0;
    int GiornoSbloccato = 1;
    Color ColoreHeader = kBlack;
    int Durata = 0;
    double MargineItem = 120;

    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;
    Rect rect() const override;

    double altezza() const { return h_; }
    // "VERI:" minutes of developer mode, -1 when not computed.
    int minutiVeri() const { return veri_; }

private:
    void apriGiorno();
    std::string minuti() const;

    TxtItemGiornoProgramma txt_;
    double h_ = 0;
    int veri_ = -1;
};

}  // namespace fortivo
