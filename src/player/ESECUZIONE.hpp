#pragma once
#include <string>
#include <vector>

#include "player/fase.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// Screen 43: one entry played, timed or counted; 44 and 45 are its right and left side.
class ESECUZIONE : public FaseAllenamento {
public:
    enum class Lato { Nessuno, Destro, Sinistro };
    static constexpr double kScala = 1.5;

    int SecondiEsecuzione = 0;
    std::string TipoEsecuzione = "Tempo";
    int NumeroRipetizioni = 0;
    int FrasiAudio = 3;
    Screen StanzaTaget = Screen::FINALE;
    int NUMERO = 1;
    std::string TitoloEsercizio;

    ESECUZIONE() = default;
    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    // The exercise's phase ends with its last side: its strips' rasters go.
    void roomEnd() override;

protected:
    explicit ESECUZIONE(Lato lato) : lato_(lato) {}
    bool finito() const;
    // Stops the music and the breathing once the exercise is over.
    void silenzia();
    Lato lato_ = Lato::Nessuno;
    Handle animazione_ = 0;
    std::vector<std::string> strisce_;
};

// Screen 44: the right side, ended by a curtain counting down to the left side.
class ESECUZIONE_DX : public ESECUZIONE {
public:
    int SiparioCambiaLato = 0;
    int TimeCambiaLato = 4;
    double AlfaSipario = 0;
    std::string TxtCambiaLato;

    ESECUZIONE_DX() : ESECUZIONE(Lato::Destro) {}
    void create() override;
    void alarm(int i) override;
    void step() override;
    void drawOverlay(Canvas& c) override;
    // Skip also skips the curtain.
    void salta() override {
        PASSAGGIO = 1;
        TimeCambiaLato = 0;
    }

private:
    double scalaCambiaLato_ = 1;
};

// Screen 45: the left side, the right side's pictures mirrored.
class ESECUZIONE_SX : public ESECUZIONE {
public:
    ESECUZIONE_SX() : ESECUZIONE(Lato::Sinistro) {}
};

}  // namespace fortivo
