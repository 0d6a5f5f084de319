#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The settings screen's texts for GlobalLingua.
struct TxtSetting {
    std::string TxtTitoloStrumenti, TxtExitApp, TXT_AUDIO_SETTING, TXT_MUSICA, TXT_RESPIRO, TXT_VOCE,
        TXT_MORE_SETTINGS, TXT_REMINDER, TXT_NOTIFICHE, TxtCambiaLingua, TxtCambiaUnita,
        TxtTitoloPolicy, TerminiCondizioni, PrivacyPolicy, TXT_TRATTAMENTO_DATI, TXT_RESET,
        TXT_CANCELLA_TUTTI_DATI_APP_DA_TELEFONO, TxtChiudi;
};
TxtSetting TXT_SETTING(Engine& e);

// The language screen's own texts.
struct TxtCambiaLinguaTesti {
    std::string TxtScegliLingua, TxtInglese, TxtItaliano, TxtSpagnolo, TxtChiudi;
};
TxtCambiaLinguaTesti TXT_CAMBIA_LINGUA(Engine& e);

// The units screen's own texts.
struct TxtCambiaUnitaTesti {
    std::string TxtCambiaUnita, TxtUnitaAnglo, TxtUnitaEuro, TxtChiudi;
};
TxtCambiaUnitaTesti TXT_CAMBIA_UNITA(Engine& e);

}  // namespace fortivo
