#pragma once
#include <string>

namespace fortivo {

struct DatiMetab;

// Basal metabolic rate in kcal a day by the revised Harris-Benedict equations; 0 for a sex
// not entered. Inputs are the record's metric values as stored, decimals included.
double MetabolismoBasale(const DatiMetab& d);
// The activity factor of the level; 1.2 while no level is entered.
double CoefficienteAttivita(const DatiMetab& d);
// Basal rate times the activity factor, unrounded.
double CalorieGiornaliereNecessarie(const DatiMetab& d);

// A shown basal rate or needs figure: to the nearest whole number, halves away from zero.
// Figures stay doubles however large an entry made them.
double valore_calorie_mostrato(double kcal);

// The three diet goals, by the word stored in TipoDieta.
enum class ObiettivoDieta { IpoCalorica, NormoCalorica, IperCalorica };
const char* TipoDieta(ObiettivoDieta o);
// The goal's whole daily target, from the unrounded needs.
double CalorieTarget(ObiettivoDieta o, double CalorieGiornaliereNecessarie);
// Whether the record's figures stay finite whichever sex, level and goal are chosen with it.
bool calorie_finite(const DatiMetab& d);

}  // namespace fortivo
