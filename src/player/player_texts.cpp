#include "player/player_texts.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TestiPreparati TXT_PREPARATI(const std::string& GlobalLingua) {
    if (lingua_tabella(GlobalLingua) == "it") return {"PREPARATI", "ISTRUZIONI:"};  // not a screen name
    return {"GET READY", "GUIDE:"};
}

TestiAumentaPausa TXT_AUMENTA_PAUSA(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    if (l == "it")
        return {"Aumenta il Riposo",
                "Se aumenti il riposo riduci l'efficacia dell'allenamento, fallo solo se necessario!"};
    if (l == "es")
        return {"Aumenta el Descanso",
                "Si aumentas el descanso reduces la eficacia, hágalo sólo si es necesario!"};
    return {"Increase Rest",
            "If you increase the rest you'll reduce the effectiveness, do it only if you need!"};
}

TestiEsecuzioneDx TXT_ESECUZIONE_DX(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    if (l == "it") return {"Cambia Lato"};
    if (l == "es") return {"Cambia de Lado"};
    return {"Switch Side"};
}

TestiBarraComandi TXT_BARRA_COMANDI(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    if (l == "it") return {"ESCI", "PAUSA", "START"};
    return {"EXIT", "PAUSE", "START"};
}

TestiVuoiAbbandonare TXT_VUOI_ABBANDONARE(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    if (l == "it") return {"Vuoi abbandonare l'allenamento?", "NO", "SI"};
    if (l == "es") return {"¿Quieres abandonar el entrenamiento?", "NO", "SI"};
    return {"Do you want to leave this workout?", "NO", "YES"};
}

}  // namespace fortivo
