/*
 * Converts weights and heights between metric and imperial and reads numbers typed on a keypad.
 * Conversions round to whole units, so a value taken to the other unit and back may shift by one.
 * The functions share nothing but the factors below.
 */
#include "unita.hpp"

#include <cmath>
#include <cstdlib>

namespace fortivo {

namespace {
constexpr double kLbPerKg = 2.2046;
constexpr double kFtPerCm = 0.032808;
constexpr double kInPerCm = 0.3937;
constexpr double kInPerFt = 12;
}  // namespace

bool unita_imperiale(const std::string& QualeUnita) {
    return QualeUnita == "LbFtIn" || QualeUnita == "LbFtInTemp";
}

std::optional<double> leggi_numero_digitato(const std::string& testo) {
    int cifre = 0, punti = 0;
    for (char ch : testo) {
        if (ch >= '0' && ch <= '9') ++cifre;
        else if (ch == '.') ++punti;
        else return std::nullopt;
    }
    if (cifre == 0 || punti > 1) return std::nullopt;
    // strtod alone would also take signs, exponents and "inf"; the loop above has already turned
    // those away.
    const double v = std::strtod(testo.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

double lb_da_kg(double kg) { return std::round(kg * kLbPerKg); }
// 155 lb gives 70 kg, but 70 kg gives 154 lb.
double kg_da_lb(double lb) { return std::round(lb / kLbPerKg); }

PiediPollici piedi_pollici_da_cm(double cm) {
    const double feet = cm * kFtPerCm;
    double ft = std::trunc(feet);
    double in = std::round((feet - ft) * kInPerFt);
    // 182 cm is 5.971 ft; the rest, 11.65 in, rounds to 12, so the result is 6 ft 0 in rather than
    // 5 ft 12 in.
    if (in >= kInPerFt) {
        ft += 1;
        in = 0;
    }
    return {ft, in};
}

double cm_da_piedi_pollici(double ft, double in) {
    return std::round(ft / kFtPerCm) + std::round(in / kInPerCm);
}

}  // namespace fortivo
