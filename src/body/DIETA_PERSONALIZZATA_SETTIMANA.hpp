#pragma once
#include <string>

#include "body/dati_metab.hpp"
#include "body/dieta_texts.hpp"
#include "platform/object.hpp"
#include "shell/widgets/DRAW_IMMAGINE_HEAD.hpp"

namespace fortivo {

// The calculator opens at its top.
void FABBISOGNO_YVIEW(Engine& e);

// Whether the week can be shown: the form's readiness and a known diet type.
bool dieta_pronta(const DatiMetab& d);

// Screen 50: the body data and the goal summed up, the rows to edit them and to read the
// disclaimer, and the seven days of the sample plan. Without complete data and a goal the
// calculator opens in its place.
class DIETA_PERSONALIZZATA_SETTIMANA : public Object {
public:
    void create() override;
    void draw(Canvas& c) override;

    const TxtDietaPersonalizzataSettimana& testi() const { return txt_; }

private:
    // The seven day rows from the running y.
    double MOD_DIETA_PERSONALIZZATA_SETTIMANA(double qy);

    TxtDietaPersonalizzataSettimana txt_;
    ImmagineHeadData band_;
};

}  // namespace fortivo
