/*
 * Checks the reading of typed numbers and the metric/imperial conversions against tables of exact
 * expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "body/unita.hpp"

namespace fortivo {
namespace {

TEST(TypedNumbers, StrictReading) {
    struct Case {
        std::string testo;
        std::optional<double> valore;
    };
    const Case cases[] = {
        {"72.5", 72.5}, {".5", 0.5}, {"5.", 5}, {"007", 7}, {"0", 0},
        {"", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt},
        {std::string(400, '9'), std::nullopt}, {"-1", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(leggi_numero_digitato(c.testo), c.valore) << c.testo;
}

TEST(Units, ConversionsAndTheTwelveInchCarry) {
    EXPECT_EQ(lb_da_kg(72.5), 160);
    EXPECT_EQ(kg_da_lb(160), 73);
    struct Case {
        double cm, ft, in;
    };
    // 182 cm is 71.65 inches, which rounds to 72 and must carry to 6 ft 0 in, not 5 ft 12 in; 180
    // cm is 70.87 inches, rounds to 71 and stays 5 ft 11 in.
    const Case cases[] = {{180, 5, 11}, {182, 6, 0}, {152, 5, 0}, {175, 5, 9}, {0, 0, 0}};
    for (const Case& c : cases) {
        const PiediPollici p = piedi_pollici_da_cm(c.cm);
        EXPECT_EQ(p.AltezzaFT, c.ft) << c.cm;
        EXPECT_EQ(p.AltezzaIN, c.in) << c.cm;
    }
    EXPECT_EQ(cm_da_piedi_pollici(5, 11), 180);
    EXPECT_EQ(cm_da_piedi_pollici(6, 0), 183);
    // Inches past 11 are accepted: 5 * 12 + 14 = 74 inches, 187.96 cm, rounded to 188.
    EXPECT_EQ(cm_da_piedi_pollici(5, 14), 188);
    EXPECT_EQ(cm_da_piedi_pollici(5.5, 0), 168);
    EXPECT_TRUE(unita_imperiale("LbFtIn"));
    EXPECT_TRUE(unita_imperiale("LbFtInTemp"));
    EXPECT_FALSE(unita_imperiale("KgCmTemp"));
    EXPECT_FALSE(unita_imperiale("none"));
}

}  // namespace
}  // namespace fortivo
