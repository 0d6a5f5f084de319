/*
 * Checks the calorie arithmetic on plain records, with no app or store. A record gives the basal
 * figure, the activity factor turns it into daily needs, and a goal turns the needs into a target;
 * rounding comes last, separately for the shown figures and for the target.
 */
#include <gtest/gtest.h>

#include "body/calorie.hpp"
#include "body/dati_metab.hpp"

namespace fortivo {
namespace {

// Fills just the inputs of the arithmetic; pounds, feet and inches are left out because the
// figures come from the metric fields.
DatiMetab dati(const char* sesso, double kg, double cm, double anni, const char* livello) {
    DatiMetab d;
    d.Genere = sesso;
    d.PesoInKg = kg;
    d.AltezzaInCm = cm;
    d.EtaInAnni = anni;
    d.LivelloEsercizi = livello;
    return d;
}

// The targets start from the unrounded needs. A tenth less than the shown 1686 would be 1517.4, so
// 1517 and not 1518, and a tenth more than the shown 2536 would round to 2790 and not 2789.
TEST(CalorieNeeds, ShownValuesAndGoalTargets) {
    struct Case {
        DatiMetab d;
        long basale, fabbisogno, ipo, normo, iper;
    };
    const Case cases[] = {
        {dati("Uomo", 80, 180, 30, "Esercizio_Moderato"), 1854, 2873, 2586, 2873, 3160},
        {dati("Donna", 60, 165, 25, "Esercizio_No"), 1405, 1686, 1518, 1686, 1855},
        {dati("Donna", 73, 168, 40, "Esercizio_Intenso"), 1470, 2536, 2282, 2536, 2789},
    };
    for (const Case& c : cases) {
        const double needs = CalorieGiornaliereNecessarie(c.d);
        EXPECT_EQ(valore_calorie_mostrato(MetabolismoBasale(c.d)), c.basale) << c.d.Genere;
        EXPECT_EQ(valore_calorie_mostrato(needs), c.fabbisogno);
        EXPECT_EQ(CalorieTarget(ObiettivoDieta::IpoCalorica, needs), c.ipo);
        EXPECT_EQ(CalorieTarget(ObiettivoDieta::NormoCalorica, needs), c.normo);
        EXPECT_EQ(CalorieTarget(ObiettivoDieta::IperCalorica, needs), c.iper);
    }
}

TEST(CalorieNeeds, UnroundedFiguresDecimalsAndMissingInputs) {
    const DatiMetab uomo = dati("Uomo", 80, 180, 30, "Esercizio_Moderato");
    const double needs = CalorieGiornaliereNecessarie(uomo);
    EXPECT_NEAR(MetabolismoBasale(uomo), 1853.632, 1e-9);
    // Moderate exercise multiplies the basal figure by 1.55: 1853.632 x 1.55 = 2873.1296.
    EXPECT_NEAR(needs, 2873.1296, 1e-9);
    EXPECT_NEAR(needs - needs * 10 / 100, 2585.81664, 1e-9);
    EXPECT_NEAR(needs + needs * 10 / 100, 3160.44256, 1e-9);

    // 72.5 kg enters the equation as 72.5: 13.397 x 0.5 more than 72 kg.
    EXPECT_NEAR(MetabolismoBasale(dati("Uomo", 72.5, 180, 30, "")) -
                    MetabolismoBasale(dati("Uomo", 72, 180, 30, "")),
                13.397 * 0.5, 1e-9);
    // An empty activity level falls back to the factor 1.2, giving 1853.632 x 1.2 = 2224.3584. A
    // missing sex has no such fallback and makes the basal figure 0.
    EXPECT_EQ(CoefficienteAttivita(dati("Uomo", 80, 180, 30, "")), 1.2);
    EXPECT_NEAR(CalorieGiornaliereNecessarie(dati("Uomo", 80, 180, 30, "")), 1853.632 * 1.2, 1e-9);
    EXPECT_EQ(MetabolismoBasale(dati("", 80, 180, 30, "Esercizio_No")), 0);

    EXPECT_EQ(valore_calorie_mostrato(1500.5), 1501);  // halves away from zero
    EXPECT_EQ(CalorieTarget(ObiettivoDieta::NormoCalorica, 1500.5), 1501);
    // These names are what a goal tap stores in the record as TipoDieta, so a changed spelling
    // would no longer match records already saved.
    EXPECT_STREQ(TipoDieta(ObiettivoDieta::IpoCalorica), "IpoCalorica");
    EXPECT_STREQ(TipoDieta(ObiettivoDieta::NormoCalorica), "NormoCalorica");
    EXPECT_STREQ(TipoDieta(ObiettivoDieta::IperCalorica), "IperCalorica");
}

}  // namespace
}  // namespace fortivo
