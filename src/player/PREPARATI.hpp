#pragma once
#include <string>

#include "player/fase.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// Screen 42: the rest before an entry (a countdown), straight on (no rest) or a guide page
// that waits for START.
class PREPARATI : public FaseAllenamento {
public:
    // The rest figure stands with the floor line of its 300-unit frames (at 0.895 of their
    // height) just above the Increase Rest tip band, which starts at 1024 - 200.
    static constexpr double kAnimazioneRiposoY = 1024 - 200 - 124;  // 700
    static constexpr double kAnimazioneGuidaY = 1024 / 4 + 50;          // 306
    static constexpr double kAumentaPausaY = 1024 / 2 - 60;             // 452

    int Attesa = 0;  // the rest value R
    Screen StanzaTarget = Screen::ESECUZIONE;
    std::string SplitCompleto, TitoloEsercizio, TestoDescrizione;
    int NUMERO = 1;

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    void drawOverlay(Canvas& c) override;

private:
    std::string TxtPreparati, TxtIstruzioni;
    // The strip's pictures still to make, one a frame: at scale 1, then at the execution's.
    std::string strip_;
    int daPreparare_ = 0, fotogrammi_ = 0;
    void preparaFotogramma();
};

}  // namespace fortivo
