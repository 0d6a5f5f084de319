#pragma once
#include "body/DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"

namespace fortivo {

// The form's texts under the profile's and the weight update's titles.
TxtDietaCalcoloFabbisognoCalorico TXT_PROFILO(Engine& e);
TxtDietaCalcoloFabbisognoCalorico TXT_AGGIORNA_PESO(Engine& e);

}  // namespace fortivo
