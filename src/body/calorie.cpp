#include "calorie.hpp"

#include <cmath>

#include "body/dati_metab.hpp"

namespace fortivo {

double MetabolismoBasale(const DatiMetab& d) {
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

long valore_calorie_mostrato(double kcal) { return std::lround(kcal); }

const char* TipoDieta(ObiettivoDieta o) {
    switch (o) {
        case ObiettivoDieta::IpoCalorica: return "IpoCalorica";
        case ObiettivoDieta::IperCalorica: return "IperCalorica";
        case ObiettivoDieta::NormoCalorica: break;
    }
    return "NormoCalorica";
}

long CalorieTarget(ObiettivoDieta o, double needs) {
    switch (o) {
        case ObiettivoDieta::IpoCalorica: return std::lround(needs - needs * 10 / 100);
        case ObiettivoDieta::IperCalorica: return std::lround(needs + needs * 10 / 100);
        case ObiettivoDieta::NormoCalorica: break;
    }
    return std::lround(needs);
}

}  // namespace fortivo
