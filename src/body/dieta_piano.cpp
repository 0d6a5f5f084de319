/*
 * Finds the file for a diet day and reads its meals, scaling the amounts from the reference day to
 * the user's target. The file name comes from a checked day key and language; the reader then goes
 * through the meals in display order and fills one food list for each.
 */
#include "body/dieta_piano.hpp"

#include <cmath>

#include "platform/ini_file.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {
// A count above this is not a meal: it reads as no foods.
constexpr double kMassimoAlimenti = 100;
}  // namespace

double scala_dieta(double valore, double CalorieTarget) {
    // An amount of 200 with a target of 2586 gives 200 / 3300 * 2586 = 156.7, rounded to 157.
    return std::round(valore / kCalorieRiferimento * CalorieTarget);
}

std::string giorno_dieta_chiave(const std::string& GlobalGiornoDieta) {
    if (GlobalGiornoDieta.size() == 1 && GlobalGiornoDieta[0] >= '1' && GlobalGiornoDieta[0] <= '7')
        return GlobalGiornoDieta;
    return "1";
}

std::string file_giorno_dieta(const std::string& code, const std::string& GlobalGiornoDieta,
                              const std::string& GlobalLingua) {
    return "DIETE/INI_DIETA_" + code + "_GIORNO_" + giorno_dieta_chiave(GlobalGiornoDieta) + "_" +
           lingua_tabella(GlobalLingua) + ".ini";
}

GiornoDieta leggi_giorno_dieta(const std::filesystem::path& file, double CalorieTarget) {
    IniFile ini(file);
    GiornoDieta giorno;
    for (std::size_t p = 0; p < kPastiDieta.size(); ++p) {
        const std::string s = kPastiDieta[p];
        // The count is rounded first, so 2.6 means three foods. The test is written as a negated
        // range so that a NaN count also skips the meal.
        const double n = std::round(ini.readReal(s, "NUM_ALI", 0));
        if (!(n > 0 && n <= kMassimoAlimenti)) continue;
        for (int i = 1; i <= static_cast<int>(n); ++i) {
            // Food keys count from 1: the first food uses ALI_1, MIS_1, QUA_1 and KAL_1.
            const std::string k = std::to_string(i);
            AlimentoDieta a;
            a.NomeAlimento = ini.readString(s, "ALI_" + k, "");
            a.UnitaMisura = ini.readString(s, "MIS_" + k, "");
            a.Quantita = scala_dieta(ini.readReal(s, "QUA_" + k, 0), CalorieTarget);
            a.Calorie = scala_dieta(ini.readReal(s, "KAL_" + k, 0), CalorieTarget);
            giorno[p].push_back(std::move(a));
        }
    }
    return giorno;
}

}  // namespace fortivo
