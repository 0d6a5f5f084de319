#pragma once
#include <optional>
#include <string>

namespace fortivo {

// Units modes "LbFtIn" and "LbFtInTemp" are imperial; every other one, "none" included, metric.
bool unita_imperiale(const std::string& QualeUnita);

// A typed text read as a number: digits with at most one point and a finite value (".5", "5.",
// "007"); nothing for "", ".", "1.2.3" or a text too long to give a finite number.
std::optional<double> leggi_numero_digitato(const std::string& testo);

// A weight in the other unit, to the nearest whole number.
double lb_da_kg(double kg);
double kg_da_lb(double lb);

struct PiediPollici {
    double AltezzaFT = 0;
    double AltezzaIN = 0;
};
// Whole feet and the rest in inches to the nearest whole number; 12 inches carry into the feet.
PiediPollici piedi_pollici_da_cm(double cm);
// Each term to the nearest whole number: 5 ft 11 in is 152 + 28.
double cm_da_piedi_pollici(double ft, double in);

}  // namespace fortivo
