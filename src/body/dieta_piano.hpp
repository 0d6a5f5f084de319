#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace fortivo {

// Every quantity and calorie value of a day file is given for a day of this many kcal.
inline constexpr double kCalorieRiferimento = 3300;

// The six meals of a day file, in the order they are shown.
inline constexpr std::array<const char*, 6> kPastiDieta = {"COLAZIONE",  "SPUNTINO_A", "PRANZO",
                                                           "SPUNTINO_B", "CENA",       "SPUNTINO_C"};

// A value at the reference level scaled to the target: divided first, then multiplied, then
// rounded to a whole number.
double scala_dieta(double valore, double CalorieTarget);

// The day key a day file is named by: "1" .. "7" as they are, anything else Monday's "1".
std::string giorno_dieta_chiave(const std::string& GlobalGiornoDieta);

// "DIETE/INI_DIETA_<code>_GIORNO_<key>_<lang>.ini", the key and the language checked.
std::string file_giorno_dieta(const std::string& code, const std::string& GlobalGiornoDieta,
                              const std::string& GlobalLingua);

struct AlimentoDieta {
    std::string NomeAlimento, UnitaMisura;
    double Quantita = 0, Calorie = 0;  // scaled to the target
};
using GiornoDieta = std::array<std::vector<AlimentoDieta>, kPastiDieta.size()>;

// A day file read meal by meal; a missing file, meal or count gives a meal without foods,
// a missing food key its default.
GiornoDieta leggi_giorno_dieta(const std::filesystem::path& file, double CalorieTarget);

}  // namespace fortivo
