/*
 * Turns the body-data record into daily calorie figures: a basal rate, multiplied by an activity
 * factor, then shifted by the diet goal. The first two steps stay unrounded, and rounding comes
 * only when a figure is shown or made a target. A sex not entered makes the basal rate 0, and the
 * needs and targets with it.
 */
#include "calorie.hpp"

#include <cmath>

#include "body/dati_metab.hpp"

namespace fortivo {

double MetabolismoBasale(const DatiMetab& d) {
    // For 80 kg, 180 cm and 30 years: 88.362 + 1071.76 + 863.82 - 170.31 = 1853.632.
    if (d.Genere == "Uomo")
        return 88.362 + 13.397 * d.PesoInKg + 4.799 * d.AltezzaInCm - 5.677 * d.EtaInAnni;
    if (d.Genere == "Donna")
        return 447.593 + 9.247 * d.PesoInKg + 3.098 * d.AltezzaInCm - 4.33 * d.EtaInAnni;
    return 0;
}

double CoefficienteAttivita(const DatiMetab& d) {
    const std::string& l = d.LivelloEsercizi;
    if (l == "Esercizio_Leggero") return 1.375;
    if (l == "Esercizio_Moderato") return 1.55;
    if (l == "Esercizio_Intenso") return 1.725;
    if (l == "Esercizio_Molto_Intenso") return 1.9;
    return 1.2;  // "Esercizio_No" and not entered
}

double CalorieGiornaliereNecessarie(const DatiMetab& d) {
    return MetabolismoBasale(d) * CoefficienteAttivita(d);
}

double valore_calorie_mostrato(double kcal) { return std::round(kcal); }

const char* TipoDieta(ObiettivoDieta o) {
    switch (o) {
        case ObiettivoDieta::IpoCalorica: return "IpoCalorica";
        case ObiettivoDieta::IperCalorica: return "IperCalorica";
        case ObiettivoDieta::NormoCalorica: break;
    }
    return "NormoCalorica";
}

// Needs of 2873.13 give 2586 for IpoCalorica, 3160 for IperCalorica and 2873 for NormoCalorica.
double CalorieTarget(ObiettivoDieta o, double needs) {
    switch (o) {
        case ObiettivoDieta::IpoCalorica: return std::round(needs - needs * 10 / 100);
        case ObiettivoDieta::IperCalorica: return std::round(needs + needs * 10 / 100);
        case ObiettivoDieta::NormoCalorica: break;
    }
    return std::round(needs);
}

bool calorie_finite(const DatiMetab& d) {
    for (const char* genere : {"Uomo", "Donna"}) {
        DatiMetab x = d;
        x.Genere = genere;
        x.LivelloEsercizi = "Esercizio_Molto_Intenso";  // the largest factor
        const double needs = CalorieGiornaliereNecessarie(x);
        // NormoCalorica needs no test of its own: its target is the needs rounded, and needs that
        // are not finite already fail here.
        for (ObiettivoDieta o : {ObiettivoDieta::IpoCalorica, ObiettivoDieta::IperCalorica})
            if (!std::isfinite(CalorieTarget(o, needs))) return false;
    }
    return true;
}

}  // namespace fortivo
