#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/protected_store.hpp"
#include "shell/utilities.hpp"
#include "support/test_app.hpp"
#include "tracking/grafici.hpp"

namespace fortivo {
namespace {

// Writes 200 days of realistic histories up to 27 December 2026 into $FORTIVO_CHART_DATA, a
// data folder for a look at the charts by eye: the weight drifting down with gaps, calories
// on workout days.
TEST(ChartHistorySeed, TwoHundredDays) {
    const std::string folder = test::picture_folder("FORTIVO_CHART_DATA", "chart-data");
    const char* dir = folder.c_str();
    std::filesystem::create_directories(dir);
    const DateTime oggi{2026, 12, 27, 10, 0, 0, 0};
    StoreMap kg, lb, kcal;
    double ultimo = 0;
    for (int n = 199; n >= 0; --n) {
        const std::string key = chiave_indietro(oggi, n);
        const bool pesato = n == 0 || (n % 5 != 1 && n % 7 != 3 && !(n > 60 && n < 75));
        if (pesato) {
            const double v = std::round((78 + n * 0.04 + 0.6 * std::sin(n * 0.7)) * 2) / 2;
            kg[key] = numero_testo(v);
            lb[key] = std::round(v * 2.2046);
            ultimo = v;
        }
        if (n % 7 == 0 || n % 7 == 2 || n % 7 == 4)
            kcal[key] = 120.0 + static_cast<double>((n * 37) % 200);
    }
    const ProtectedStore s(dir);
    ASSERT_TRUE(s.save("IfModCrashTraPesoInKg_01.dat", kg));
    ASSERT_TRUE(s.save("IfModCrashTraPesoInLb_01.dat", lb));
    ASSERT_TRUE(s.save("IfModCrashTraCalo_01.dat", kcal));
    StoreMap r = s.load("IfModCrashMeta_01.dat").map;
    r["PesoInKg"] = ultimo;
    r["PesoInLb"] = std::round(ultimo * 2.2046);
    ASSERT_TRUE(s.save("IfModCrashMeta_01.dat", r));
}

}  // namespace
}  // namespace fortivo
