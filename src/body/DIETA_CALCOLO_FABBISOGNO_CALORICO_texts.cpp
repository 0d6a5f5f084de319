/*
 * Fills a struct of captions for one language in a single call. The table language is resolved
 * once from GlobalLingua, then testo picks one string for each field from a list of three. The
 * struct is returned by value and holds its own strings, so one already built keeps its language
 * if GlobalLingua changes later.
 */
#include "DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TxtDietaCalcoloFabbisognoCalorico TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(Engine& e) {
    // Resolved once and passed to each pick below, so one struct can't mix languages.
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    TxtDietaCalcoloFabbisognoCalorico t;
    // The lists run Italian, Spanish, English. The strings carry no language tag, so a new text
    // must keep this order or one language would show another's words.
    t.TitoloStanza = testo(l, {"Alimentazione", "Alimentación", "Weekly Supply"});
    t.TxtInserisciDati =
        testo(l, {"Inserisci i dati:", "Introduzca la información:", "Enter information:"});
    t.TxtUomo = testo(l, {"UOMO", "Hombre", "MAN"});
    t.TxtDonna = testo(l, {"DONNA", "Mujer", "WOMAN"});
    t.TxtCambiaUnita = testo(l, {"Cambia Unità", "Cambiar Unidades", "Edit Units"});
    t.TxtPeso = testo(l, {"PESO", "Peso", "WEIGHT"});
    t.TxtAltezza = testo(l, {"ALTEZZA", "Altura", "HEIGHT"});
    t.TxtEta = testo(l, {"ETA", "Edad", "AGE"});
    // The Kg and Lb captions are both filled whatever the unit in use, and the caller chooses
    // between them. The same goes for the two height captions below.
    t.TxtPesoInKg = testo(l, {"Peso in Kg:", "Peso (Kg):", "Weight (Kg):"});
    t.TxtPesoInLb = testo(l, {"Peso (Lb):", "Peso (Lb):", "Weight (Lb):"});
    t.TxtAltezzaInCm = testo(l, {"Altezza in cm:", "Altura (cm):", "Height (cm):"});
    t.TxtAltezzaInFtIn = testo(l, {"Altezza (Ft/In):", "Altura (Ft/In):", "Height (Ft/In):"});
    t.TxtEtaInAnni = testo(l, {"Digita l'età:", "Edad:", "Enter age:"});
    t.TxtLivelloAttivita =
        testo(l, {"Seleziona il livello di attività:", "Nivel de actividad:", "Exercise level:"});
    // From here each activity level is a pair: Main is its name and Sotto the bracketed line on
    // how often one trains. The levels rise from 0 sessions a week through 1/3, 3/5 and 6/7 to
    // twice a day.
    t.Txt_AttiviNo_Main = testo(l, {"Nessuna esercizio", "Sedentario", "No exercise"});
    t.Txt_AttiviNo_Sotto =
        testo(l, {"(0 allenamenti settimanali)", "(poca actividad física)", "(0 times per week)"});
    t.Txt_AttiviLeggero_Main = testo(l, {"Esercizio Leggero", "Actividad ligera", "Light"});
    t.Txt_AttiviLeggero_Sotto = testo(l, {"(1/3 allenamenti settimanali)",
                                          "(ejercicio 1-3 días/semana)",
                                          "(1/3 times per week)"});
    t.Txt_AttiviModerato_Main = testo(l, {"Esercizio Moderato", "Nivel moderado", "Moderate"});
    t.Txt_AttiviModerato_Sotto = testo(l, {"(3/5 allenamenti settimanali)",
                                           "(ejercicio 3-5 días/semana)",
                                           "(3/5 times per week)"});
    t.Txt_AttiviIntenso_Main = testo(l, {"Esercizio Intenso", "Muy activo ", "Intense"});
    t.Txt_AttiviIntenso_Sotto = testo(l, {"(6/7 allenamenti settimanali)",
                                          "(ejercicio 6-7 días/semana)",
                                          "(6/7 times per week)"});
    t.Txt_AttiviMoltoIntenso_Main = testo(l, {"Eser. Molto Intenso", "Extra activo", "Extreme"});
    t.Txt_AttiviMoltoIntenso_Sotto = testo(l, {"(Tutti i giorni 2 volte al giorno)",
                                               "(ejercicio 2 veces al día)",
                                               "(2 times a day)"});
    t.TxtRisultati = testo(l, {"Calcolo parametri:", "Calcular:", "Calculate:"});
    t.TxtBasale = testo(l, {"Metabolismo basale (Kcal)",
                            "Tasa Metabólica Basal (Kcal)",
                            "Basal metabolic rate (Kcal)"});
    t.TxtFabbisogno = testo(l, {"Fabbisogno calorico (Kcal)",
                                "Gasto energético (Kcal)",
                                "Daily Calorie Needs (Kcal)"});
    // The wording of TxtInserisciDati without its colon. It is a field of its own, so a change to
    // one must be made in the other too if they are to match.
    t.TxtMancanoDati =
        testo(l, {"Inserisci i dati", "Introduzca la información", "Enter information"});
    t.TxtGeneraDieta = testo(l, {"Genera una dieta tipo:",
                                 "Elaborar ejemplo de dieta:",
                                 "Create sample meal plan:"});
    // The three diet types use the same Main and Sotto split: the diet's name, then the goal it
    // serves, from losing weight through keeping it to gaining mass.
    t.TxtIpoCalorica_Main =
        testo(l, {"Dieta Ipocalorica", "Dieta Hipocalórica", "Low-Calorie Diet"});
    t.TxtIpoCalorica_Sotto =
        testo(l, {"per dimagrire e definire", "Quemar grasa y definir", "Burn Fat"});
    t.TxtNormoCalorica_Main =
        testo(l, {"Dieta Normocalorica", "Dieta Normocalórica", "NormoCaloric Diet"});
    t.TxtNormoCalorica_Sotto =
        testo(l, {"per mantenere il peso", "Mantener el peso", "Weight Maintenance"});
    t.TxtIperCalorica_Main =
        testo(l, {"Dieta Ipercalorica", "Dieta Hipercalórica", "High-calorie Diet"});
    t.TxtIperCalorica_Sotto =
        testo(l, {"per aumentare la massa", "Aumentar masa muscular", "Muscle Building"});
    return t;
}

}  // namespace fortivo
