/*
 * Supplies the words of the player's sheets and bars in the app's language. Each function passes
 * the raw setting through lingua_tabella, then lets testo pick one string from a list for that
 * table language, and returns the results by value. The lists run Italian, Spanish, English, so an
 * entry put in the wrong place shows up as the wrong language rather than as an error.
 */
#include "player/player_texts.hpp"

#include "shell/texts.hpp"

namespace fortivo {

TestiPreparati TXT_PREPARATI(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"PREPARATI", "GET READY", "GET READY"}),  // not a screen name
            testo(l, {"ISTRUZIONI:", "GUIDE:", "GUIDE:"})};
}

TestiAumentaPausa TXT_AUMENTA_PAUSA(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"Aumenta il Riposo", "Aumenta el Descanso", "Increase Rest"}),
            testo(l, {"Se aumenti il riposo riduci l'efficacia dell'allenamento, fallo solo se necessario!",
                      "Si aumentas el descanso reduces la eficacia, hágalo sólo si es necesario!",
                      "If you increase the rest you'll reduce the effectiveness, do it only if you need!"})};
}

TestiEsecuzioneDx TXT_ESECUZIONE_DX(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"Cambia Lato", "Cambia de Lado", "Switch Side"})};
}

// The results land in TxtStop, TxtPause and TxtStart in that order. All three are strings, so
// swapping two calls would still compile and put the wrong word on a control.
TestiBarraComandi TXT_BARRA_COMANDI(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"ESCI", "EXIT", "EXIT"}), testo(l, {"PAUSA", "PAUSE", "PAUSE"}),
            testo(l, {"START", "START", "START"})};
}

TestiVuoiAbbandonare TXT_VUOI_ABBANDONARE(const std::string& GlobalLingua) {
    const std::string l = lingua_tabella(GlobalLingua);
    return {testo(l, {"Vuoi abbandonare l'allenamento?", "¿Quieres abandonar el entrenamiento?",
                      "Do you want to leave this workout?"}),
            testo(l, {"NO", "NO", "NO"}), testo(l, {"SI", "SI", "YES"})};
}

}  // namespace fortivo
