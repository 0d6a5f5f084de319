/*
 * Declares a plain bundle of strings and the function that fills it for the language in force. The
 * strings are owned by the struct, so it can be kept after the call without tying it to the
 * engine.
 */
#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The texts of the body-data form and of the keypad captions, for GlobalLingua.
struct TxtDietaCalcoloFabbisognoCalorico {
    std::string TitoloStanza;
    std::string TxtInserisciDati;
    std::string TxtUomo;
    std::string TxtDonna;
    std::string TxtCambiaUnita;
    std::string TxtPeso;
    std::string TxtAltezza;
    std::string TxtEta;
    std::string TxtPesoInKg;
    std::string TxtPesoInLb;
    std::string TxtAltezzaInCm;
    std::string TxtAltezzaInFtIn;
    std::string TxtEtaInAnni;
    std::string TxtLivelloAttivita;
    // The five activity levels follow in rising order, each as a Main and Sotto pair.
    std::string Txt_AttiviNo_Main;
    std::string Txt_AttiviNo_Sotto;
    std::string Txt_AttiviLeggero_Main;
    std::string Txt_AttiviLeggero_Sotto;
    std::string Txt_AttiviModerato_Main;
    std::string Txt_AttiviModerato_Sotto;
    std::string Txt_AttiviIntenso_Main;
    std::string Txt_AttiviIntenso_Sotto;
    std::string Txt_AttiviMoltoIntenso_Main;
    std::string Txt_AttiviMoltoIntenso_Sotto;
    std::string TxtRisultati;
    std::string TxtBasale;
    std::string TxtFabbisogno;
    std::string TxtMancanoDati;
    std::string TxtGeneraDieta;
    // The three diet types, paired in the same way: low, normal and high calorie.
    std::string TxtIpoCalorica_Main;
    std::string TxtIpoCalorica_Sotto;
    std::string TxtNormoCalorica_Main;
    std::string TxtNormoCalorica_Sotto;
    std::string TxtIperCalorica_Main;
    std::string TxtIperCalorica_Sotto;
};
// Builds a new struct at each call, so call it again after a change of language.
TxtDietaCalcoloFabbisognoCalorico TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(Engine& e);

}  // namespace fortivo
