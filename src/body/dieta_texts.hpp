#pragma once
#include <array>
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The personalised week's texts.
struct TxtDietaPersonalizzataSettimana {
    std::string TitoloStanza, TxtTipo, TxtGenere, TxtEta, TxtPeso, TxtAltezza, TxtLivelloEsercizi,
        TxtObiettivo;
    std::string TxtNormoCalorica, TxtIpoCalorica, TxtIperCalorica;
    std::string TxtObiettivoNormo, TxtObiettivoIpo, TxtObiettivoIper;
    std::string TxtUomo, TxtDonna;
    std::string TxtEsercizioNo, TxtEsercizioLeggero, TxtEsercizioModerato, TxtEsercizioIntenso,
        TxtEsercizioMoltoIntenso;
    std::string TxtModifica, TxtAvvertenze, TxtEsempioSettimanale;
    std::array<std::string, 7> giorni;  // TxtLunedi .. TxtDomenica
};
TxtDietaPersonalizzataSettimana TXT_DIETA_PERSONALIZZATA_SETTIMANA(Engine& e);

// The day rows' and their transition's caption.
struct TxtItemGiorno {
    std::string TxtConsigliPer;
};
TxtItemGiorno TXT_ITEM_GIORNO(Engine& e);

// The day screens' texts: the meal titles of the personalised day, the block captions of the
// simple one.
struct TxtDietaGiorno {
    std::string TitoloStanza, TxtConsigliPer;
    std::string TxtTitoloColazione, TxtTitoloSpuntino, TxtTitoloPranzo, TxtTitoloCena;
    std::string TxtConsiglio, TxtColazione, TxtSpuntino, TxtPranzo, TxtCena;
};
TxtDietaGiorno TXT_DIETA_GIORNO(Engine& e);

// The title and the weekday names, Monday first.
struct TxtDietaSettimana {
    std::string TitoloStanza;
    std::array<std::string, 7> giorni;
};
TxtDietaSettimana TXT_DIETA_SETTIMANA(Engine& e);

struct TxtDietaPersonalizzataItemAlimento {
    std::string TxtDi, TxtCalorie;
};
TxtDietaPersonalizzataItemAlimento TXT_DIETA_PERSONALIZZATA_ITEM_ALIMENTO(Engine& e);

// The Italian weekday names that key the simple diet, Monday first.
inline constexpr std::array<const char*, 7> kGiorniItaliani = {
    "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};

// An Italian weekday name as the weekday of the current language; anything else is a holiday.
std::string TXT_GIORNI_MULTI(Engine& e, const std::string& GiornoSettimana);

}  // namespace fortivo
