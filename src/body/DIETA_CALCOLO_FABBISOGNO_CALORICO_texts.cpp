#include "DIETA_CALCOLO_FABBISOGNO_CALORICO_texts.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TxtDietaCalcoloFabbisognoCalorico TXT_DIETA_CALCOLO_FABBISOGNO_CALORICO(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    TxtDietaCalcoloFabbisognoCalorico t;
    if (lang == "it") {
        t.TitoloStanza = "Alimentazione";
        t.TxtInserisciDati = "Inserisci i dati:";
        t.TxtUomo = "UOMO";
        t.TxtDonna = "DONNA";
        t.TxtCambiaUnita = "Cambia Unità";
        t.TxtPeso = "PESO";
        t.TxtAltezza = "ALTEZZA";
        t.TxtEta = "ETA";
        t.TxtPesoInKg = "Peso in Kg:";
        t.TxtPesoInLb = "Peso (Lb):";
        t.TxtAltezzaInCm = "Altezza in cm:";
        t.TxtAltezzaInFtIn = "Altezza (Ft/In):";
        t.TxtEtaInAnni = "Digita l'età:";
        t.TxtLivelloAttivita = "Seleziona il livello di attività:";
        t.Txt_AttiviNo_Main = "Nessuna esercizio";
        t.Txt_AttiviNo_Sotto = "(0 allenamenti settimanali)";
        t.Txt_AttiviLeggero_Main = "Esercizio Leggero";
        t.Txt_AttiviLeggero_Sotto = "(1/3 allenamenti settimanali)";
        t.Txt_AttiviModerato_Main = "Esercizio Moderato";
        t.Txt_AttiviModerato_Sotto = "(3/5 allenamenti settimanali)";
        t.Txt_AttiviIntenso_Main = "Esercizio Intenso";
        t.Txt_AttiviIntenso_Sotto = "(6/7 allenamenti settimanali)";
        t.Txt_AttiviMoltoIntenso_Main = "Eser. Molto Intenso";
        t.Txt_AttiviMoltoIntenso_Sotto = "(Tutti i giorni 2 volte al giorno)";
        t.TxtRisultati = "Calcolo parametri:";
        t.TxtBasale = "Metabolismo basale (Kcal)";
        t.TxtFabbisogno = "Fabbisogno calorico (Kcal)";
        t.TxtMancanoDati = "Inserisci i dati";
        t.TxtGeneraDieta = "Genera una dieta tipo:";
        t.TxtIpoCalorica_Main = "Dieta Ipocalorica";
        t.TxtIpoCalorica_Sotto = "per dimagrire e definire";
        t.TxtNormoCalorica_Main = "Dieta Normocalorica";
        t.TxtNormoCalorica_Sotto = "per mantenere il peso";
        t.TxtIperCalorica_Main = "Dieta Ipercalorica";
        t.TxtIperCalorica_Sotto = "per aumentare la massa";
        return t;
    }
    if (lang == "es") {
        t.TitoloStanza = "Alimentación";
        t.TxtInserisciDati = "Introduzca la información:";
        t.TxtUomo = "Hombre";
        t.TxtDonna = "Mujer";
        t.TxtCambiaUnita = "Cambiar Unidades";
        t.TxtPeso = "Peso";
        t.TxtAltezza = "Altura";
        t.TxtEta = "Edad";
        t.TxtPesoInKg = "Peso (Kg):";
        t.TxtPesoInLb = "Peso (Lb):";
        t.TxtAltezzaInCm = "Altura (cm):";
        t.TxtAltezzaInFtIn = "Altura (Ft/In):";
        t.TxtEtaInAnni = "Edad:";
        t.TxtLivelloAttivita = "Nivel de actividad:";
        t.Txt_AttiviNo_Main = "Sedentario";
        t.Txt_AttiviNo_Sotto = "(poca actividad física)";
        t.Txt_AttiviLeggero_Main = "Actividad ligera";
        t.Txt_AttiviLeggero_Sotto = "(ejercicio 1-3 días/semana)";
        t.Txt_AttiviModerato_Main = "Nivel moderado";
        t.Txt_AttiviModerato_Sotto = "(ejercicio 3-5 días/semana)";
        t.Txt_AttiviIntenso_Main = "Muy activo ";
        t.Txt_AttiviIntenso_Sotto = "(ejercicio 6-7 días/semana)";
        t.Txt_AttiviMoltoIntenso_Main = "Extra activo";
        t.Txt_AttiviMoltoIntenso_Sotto = "(ejercicio 2 veces al día)";
        t.TxtRisultati = "Calcular:";
        t.TxtBasale = "Tasa Metabólica Basal (Kcal)";
        t.TxtFabbisogno = "Gasto energético (Kcal)";
        t.TxtMancanoDati = "Introduzca la información";
        t.TxtGeneraDieta = "Elaborar ejemplo de dieta:";
        t.TxtIpoCalorica_Main = "Dieta Hipocalórica";
        t.TxtIpoCalorica_Sotto = "Quemar grasa y definir";
        t.TxtNormoCalorica_Main = "Dieta Normocalórica";
        t.TxtNormoCalorica_Sotto = "Mantener el peso";
        t.TxtIperCalorica_Main = "Dieta Hipercalórica";
        t.TxtIperCalorica_Sotto = "Aumentar masa muscular";
        return t;
    }
    t.TitoloStanza = "Weekly Supply";
    t.TxtInserisciDati = "Enter information:";
    t.TxtUomo = "MAN";
    t.TxtDonna = "WOMAN";
    t.TxtCambiaUnita = "Edit Units";
    t.TxtPeso = "WEIGHT";
    t.TxtAltezza = "HEIGHT";
    t.TxtEta = "AGE";
    t.TxtPesoInKg = "Weight (Kg):";
    t.TxtPesoInLb = "Weight (Lb):";
    t.TxtAltezzaInCm = "Height (cm):";
    t.TxtAltezzaInFtIn = "Height (Ft/In):";
    t.TxtEtaInAnni = "Enter age:";
    t.TxtLivelloAttivita = "Exercise level:";
    t.Txt_AttiviNo_Main = "No exercise";
    t.Txt_AttiviNo_Sotto = "(0 times per week)";
    t.Txt_AttiviLeggero_Main = "Light";
    t.Txt_AttiviLeggero_Sotto = "(1/3 times per week)";
    t.Txt_AttiviModerato_Main = "Moderate";
    t.Txt_AttiviModerato_Sotto = "(3/5 times per week)";
    t.Txt_AttiviIntenso_Main = "Intense";
    t.Txt_AttiviIntenso_Sotto = "(6/7 times per week)";
    t.Txt_AttiviMoltoIntenso_Main = "Extreme";
    t.Txt_AttiviMoltoIntenso_Sotto = "(2 times a day)";
    t.TxtRisultati = "Calculate:";
    t.TxtBasale = "Basal metabolic rate (Kcal)";
    t.TxtFabbisogno = "Daily Calorie Needs (Kcal)";
    t.TxtMancanoDati = "Enter information";
    t.TxtGeneraDieta = "Create sample meal plan:";
    t.TxtIpoCalorica_Main = "Low-Calorie Diet";
    t.TxtIpoCalorica_Sotto = "Burn Fat";
    t.TxtNormoCalorica_Main = "NormoCaloric Diet";
    t.TxtNormoCalorica_Sotto = "Weight Maintenance";
    t.TxtIperCalorica_Main = "High-calorie Diet";
    t.TxtIperCalorica_Sotto = "Muscle Building";
    return t;
}

}  // namespace fortivo
