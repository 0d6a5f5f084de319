/*
 * Checks how diet files are chosen, read and scaled to a calorie target, and then that the shipped
 * content is complete. A day key and a language select a file, its sections become meals in a
 * fixed order, and quantities and calories pass through scala_dieta. The content test reads at the
 * reference level, where scaling changes nothing but the rounding, so the languages can be
 * compared number by number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "body/dieta_piano.hpp"
#include "platform/ini_file.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The reference is 3300 calories: 80 / 3300 x 2000 = 48.48, so 48, and 290 gives 175.76, so 176.
// At 3300 a value comes back merely rounded, and for a half such as 290.5 the order of the
// operations can decide the last unit. A zero target gives 0.
TEST(DietPlan, ValuesAreDividedByTheReferenceFirstThenScaledAndRounded) {
    struct Case {
        double valore, target, atteso;
    };
    for (const Case& c : {Case{80, 2000, 48}, Case{290, 2000, 176}, Case{80.4, 3300, 80},
                          Case{290.5, 3300, 291}, Case{290, 0, 0}, Case{0, 2500, 0}}) {
        EXPECT_EQ(scala_dieta(c.valore, c.target), c.atteso) << c.valore << " at " << c.target;
    }
}

// The key must be exactly one of "1" to "7", so "17" is not read as 1, and anything else falls
// back to day 1. The language falls back to English on its own, keeping the day: "7" with "de"
// opens the English day 7. Text outside these lists does not reach the path.
TEST(DietPlan, OnlyTheSevenDayKeysNameTheirFileAndTheLanguageIsTheTablesOne) {
    struct Case {
        const char *giorno, *lingua, *file;
    };
    for (const Case& c : {Case{"1", "it", "DIETE/INI_DIETA_P_GIORNO_1_it.ini"},
                          Case{"4", "es", "DIETE/INI_DIETA_P_GIORNO_4_es.ini"},
                          Case{"7", "de", "DIETE/INI_DIETA_P_GIORNO_7_en.ini"},
                          Case{"", "en", "DIETE/INI_DIETA_P_GIORNO_1_en.ini"},
                          Case{"Lunedì", "it", "DIETE/INI_DIETA_P_GIORNO_1_it.ini"},
                          Case{"8", "it", "DIETE/INI_DIETA_P_GIORNO_1_it.ini"},
                          Case{"0", "it", "DIETE/INI_DIETA_P_GIORNO_1_it.ini"},
                          Case{"../x", "../en", "DIETE/INI_DIETA_P_GIORNO_1_en.ini"},
                          Case{"17", "it", "DIETE/INI_DIETA_P_GIORNO_1_it.ini"}}) {
        EXPECT_EQ(file_giorno_dieta("P", c.giorno, c.lingua), c.file) << c.giorno;
    }
}

TEST(DietPlan, ADayFileReadsMealByMealWithItsDefaults) {
    test::TempDir dir;
    const auto file = dir.path() / "giorno.ini";
    std::ofstream(file) << "[COLAZIONE]\nNUM_ALI=2\nALI_1=avena\nQUA_1=80\nMIS_1=g\nKAL_1=290\n"
                           "[PRANZO]\nNUM_ALI=1\n"
                           "[CENA]\nALI_1=pesce\n"
                           "[SPUNTINO_C]\nNUM_ALI=100000\n";
    // Meals are indexed by their place in the fixed list, not in the file: lunch is g[2], and g[1]
    // is empty because its section is absent.
    const GiornoDieta g = leggi_giorno_dieta(file, 2000);
    ASSERT_EQ(g[0].size(), 2u);
    EXPECT_EQ(g[0][0].NomeAlimento, "avena");
    EXPECT_EQ(g[0][0].UnitaMisura, "g");
    EXPECT_EQ(g[0][0].Quantita, 48);
    EXPECT_EQ(g[0][0].Calorie, 176);
    // The count decides the number of foods, so a second food that the file does not describe
    // still appears, with an empty name and zero quantity.
    EXPECT_EQ(g[0][1].NomeAlimento, "");
    EXPECT_EQ(g[0][1].Quantita, 0);
    EXPECT_TRUE(g[1].empty());
    ASSERT_EQ(g[2].size(), 1u);
    EXPECT_EQ(g[2][0].UnitaMisura, "");
    EXPECT_TRUE(g[4].empty());  // no count
    EXPECT_TRUE(g[5].empty());  // a count no meal has
    for (const auto& pasto : leggi_giorno_dieta(dir.path() / "assente.ini", 2000))
        EXPECT_TRUE(pasto.empty());
}

TEST(DietPlan, TheContentHasEveryDayInEveryLanguageAtTheReferenceLevel) {
    const std::filesystem::path content = FORTIVO_CONTENT_DIR;
    for (int d = 1; d <= 7; ++d) {
        const std::string key = std::to_string(d);
        std::array<GiornoDieta, 3> lingue;
        int i = 0;
        for (const char* l : {"it", "es", "en"}) {
            const auto file = content / file_giorno_dieta("ProgDietaNormale", key, l);
            // Checked first, because a missing file reads as a day of empty meals and would only
            // fail later with a less telling message.
            ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
            lingue[i++] = leggi_giorno_dieta(file, kCalorieRiferimento);
        }
        double totale = 0;
        for (std::size_t p = 0; p < kPastiDieta.size(); ++p) {
            EXPECT_FALSE(lingue[0][p].empty()) << "day " << d << " " << kPastiDieta[p];
            for (const auto& a : lingue[0][p]) {
                totale += a.Calorie;
                EXPECT_FALSE(a.NomeAlimento.empty());
                EXPECT_GT(a.Quantita, 0);
            }
            // Italian, at index 0, is the measure for the other two. The sizes are asserted before
            // the loop indexes them together; names are not compared, since they are translated.
            for (int altra : {1, 2}) {
                ASSERT_EQ(lingue[altra][p].size(), lingue[0][p].size()) << "day " << d;
                for (std::size_t n = 0; n < lingue[0][p].size(); ++n) {
                    EXPECT_EQ(lingue[altra][p][n].Quantita, lingue[0][p][n].Quantita);
                    EXPECT_EQ(lingue[altra][p][n].Calorie, lingue[0][p][n].Calorie);
                }
            }
        }
        // Foods are rounded one by one, so the day may miss the reference by 3%: 99 either way,
        // from 3201 to 3399.
        EXPECT_NEAR(totale, kCalorieRiferimento, kCalorieRiferimento * 0.03) << "day " << d;
    }
    for (const char* l : {"it", "es", "en"}) {
        // The older diet names its sections by the Italian weekday in each of the three languages,
        // so the same keys are looked up in every file.
        IniFile semplice(content / ("DIETE/SCR_ProgDietaSemplice_TESTO_" + std::string(l) + ".ini"));
        for (const char* giorno :
             {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"})
            for (const char* k :
                 {"Consiglio", "Colazione", "SpuntinoMattina", "Pranzo", "SpuntinoPomeriggio", "Cena"})
                EXPECT_NE(semplice.readString(giorno, k, ""), "") << l << " " << giorno << " " << k;
    }
}

}  // namespace
}  // namespace fortivo
