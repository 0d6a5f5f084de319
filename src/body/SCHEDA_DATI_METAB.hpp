#pragma once
#include <array>

#include "body/DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "body/dati_metab.hpp"
#include "body/scheda_layout.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"
#include "shell/widgets/DRAW_IMMAGINE_HEAD.hpp"
#include "shell/widgets/text_fit.hpp"

namespace fortivo {

// What tells the body-data form's three uses apart.
struct ConfigScheda {
    Screen schermata;
    TxtDietaCalcoloFabbisognoCalorico (*testi)(Engine&);
    bool titoli = true;           // the four section titles
    bool adattaAltezza = true;    // the screen is made as tall as the form
    bool prontezza = true;        // readiness is computed every frame
    bool registraStanza = true;   // the screen becomes StanzaPrecedente when it ends
    bool soloSfondo = false;      // only the picture band and the background are drawn
    bool apriPeso = false;        // the weight keypad opens as the last creation step
};

inline constexpr Color ColoreScheda{170, 71, 187};

// The body-data form: sex, units, weight, height and age, the activity level, the basal rate
// and the daily needs, and the three diet goals. Every pick writes the record and rebuilds
// the screen; the keypads write the numbers. It tests its own rectangles on every lift.
class SCHEDA_DATI_METAB : public Object, public OspiteTastierino {
public:
    explicit SCHEDA_DATI_METAB(ConfigScheda config) : config_(config) {}

    void create() override;
    void step() override;
    void draw(Canvas& c) override;
    void roomEnd() override;

    int DietePronte = 0;
    const DatiMetab& dati() const { return dati_; }
    const LayoutScheda& layout() const { return layout_; }
    double MetabolismoBasale() const { return basale_; }
    double CalorieGiornaliereNecessarie() const { return fabbisogno_; }
    const TxtDietaCalcoloFabbisognoCalorico& testi() const { return txt_; }
    // The sex labels as drawn: one size for both, clear of the icon and of the check mark.
    const RigaAdattata& etichettaSesso(int i) const { return etichetteSesso_[i]; }

private:
    void aree();
    void agisci(const ColpoScheda& colpo);
    void apri_tastierino(ElementoScheda riga);
    void scegli_obiettivo(int i);
    void disegna_scheda(Canvas& c) const;
    void adatta_sesso();

    ConfigScheda config_;
    TxtDietaCalcoloFabbisognoCalorico txt_;
    DatiMetab dati_;
    double basale_ = 0, coefficiente_ = 0, fabbisogno_ = 0;
    ImmagineHeadData band_;
    LayoutScheda layout_;
    std::array<RigaAdattata, 2> etichetteSesso_;
};

// Screen 55, the calorie-needs calculator.
class DIETA_CALCOLO_FABBISOGNO_CALORICO : public SCHEDA_DATI_METAB {
public:
    DIETA_CALCOLO_FABBISOGNO_CALORICO();
};

// Screen 89, the calculator under the profile's title.
class PROFILO : public SCHEDA_DATI_METAB {
public:
    PROFILO();
};

// Screen 90: the weight keypad over the form's background, leading to the weight chart.
class AGGIORNA_PESO : public SCHEDA_DATI_METAB {
public:
    AGGIORNA_PESO();
};

}  // namespace fortivo
