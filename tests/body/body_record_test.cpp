/*
 * Checks how body data and weight histories are kept in the protected store. A change carries just
 * the fields that were set, is merged into the stored record and is then read back both as a
 * DatiMetab and as the raw map, which shows the stored types. INI_FILE_PROTETTI has to run first,
 * since it creates the files that later calls update. The clock is fixed through at(), because the
 * histories are keyed by the current day.
 */
#include <gtest/gtest.h>

#include "body/dati_metab.hpp"
#include "platform/protected_store.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Fixes the clock at ten in the morning of the given day, so the history keys can be written out
// in the tests.
TestOptions at(int year, int month, int day) {
    TestOptions o;
    o.startApp = false;
    o.date = {year, month, day, 10, 0, 0};
    return o;
}

TEST(BodyRecord, AChangeReplacesItsKeysInTheirTypesAndKeepsTheRest) {
    TestApp app(at(2016, 3, 5));
    INI_FILE_PROTETTI(app.engine());
    EXPECT_FALSE(dati_metab_pronti(leggi_dati_metab(app.engine())));

    CambioDatiMetab sesso;
    sesso.Genere = "Donna";
    ASSERT_TRUE(cambia_dati_metab(app.engine(), sesso));
    CambioDatiMetab peso;
    peso.PesoInKg = 72.5;
    peso.PesoInLb = 160;
    ASSERT_TRUE(cambia_dati_metab(app.engine(), peso));

    // The raw map is read past the typed reader, as std::get throws when a value has another type.
    // The size is checked first, because rec[...] would insert a missing key.
    auto rec = ProtectedStore(app.dataDir()).load("IfModCrashMeta_01.dat").map;
    EXPECT_EQ(rec.size(), 10u);
    EXPECT_EQ(std::get<std::string>(rec["Genere"]), "Donna");
    EXPECT_EQ(std::get<double>(rec["PesoInKg"]), 72.5);
    EXPECT_EQ(std::get<double>(rec["PesoInLb"]), 160);
    EXPECT_EQ(std::get<std::string>(rec["LivelloEsercizi"]), "");

    // Age is still missing after this change, so the record must not count as ready until the next
    // one.
    CambioDatiMetab resto;
    resto.LivelloEsercizi = "Esercizio_No";
    resto.AltezzaInCm = 170;
    ASSERT_TRUE(cambia_dati_metab(app.engine(), resto));
    EXPECT_FALSE(dati_metab_pronti(leggi_dati_metab(app.engine())));
    CambioDatiMetab eta;
    eta.EtaInAnni = 30.5;
    ASSERT_TRUE(cambia_dati_metab(app.engine(), eta));
    const DatiMetab d = leggi_dati_metab(app.engine());
    EXPECT_TRUE(dati_metab_pronti(d));
    EXPECT_EQ(d.Genere, "Donna");
    EXPECT_EQ(d.PesoInKg, 72.5);
    EXPECT_EQ(d.EtaInAnni, 30.5);
}

TEST(BodyRecord, HistoriesKeyTodayAndTellAnAbsentDayFromZero) {
    struct Case {
        int year, month, day;
        const char* key;
    };
    for (const Case& c : {Case{2016, 3, 5, "5-3-2016"}, Case{2016, 11, 12, "12-11-2016"}}) {
        TestApp app(at(c.year, c.month, c.day));
        INI_FILE_PROTETTI(app.engine());
        const ShellGlobals& g = global(app.engine());
        // Creating the files already gives today a 0, so a day without a weight reads 0.0, while a
        // day with no entry at all reads nullopt.
        EXPECT_EQ(peso_del_giorno(leggi_storico_peso(app.engine(), g.NomeFileTrackPesoInKg), c.key), 0.0);
        ASSERT_TRUE(registra_peso_oggi(app.engine(), 72.5, 160));
        auto kg = ProtectedStore(app.dataDir()).load(g.NomeFileTrackPesoInKg).map;
        auto lb = ProtectedStore(app.dataDir()).load(g.NomeFileTrackPesoInLb).map;
        // Kilograms are stored as text with two decimals and pounds as a number. Comparing whole
        // maps also shows that today's 0 was replaced and no second entry added; the key has no
        // leading zeros.
        EXPECT_EQ(kg, (StoreMap{{c.key, std::string("72.50")}}));
        EXPECT_EQ(lb, (StoreMap{{c.key, 160.0}}));

        const StoricoPeso storico = leggi_storico_peso(app.engine(), g.NomeFileTrackPesoInKg);
        EXPECT_EQ(peso_del_giorno(storico, c.key), 72.5);
        EXPECT_EQ(peso_del_giorno(storico, "1-1-2016"), std::nullopt);
    }
}

}  // namespace
}  // namespace fortivo
