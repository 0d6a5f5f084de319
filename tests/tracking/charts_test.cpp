/*
 * Checks the weight and calorie charts at two levels. The first tests call the plain functions in
 * turn, from a day history to points, from points to a scale and from the scale to a layout, with
 * a fixed today and numbers that can be worked out by hand. The later ones write histories through
 * the protected store, open the real screens and check their height, texts, range popups and
 * keypad. The fixture starts no screen by itself, so a test writes its data first and opens the
 * chart after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "platform/protected_store.hpp"
#include "platform/save_writer.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SCRIPT.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/SOLO_MENU_SETTING.hpp"
#include "support/test_app.hpp"
#include "tracking/MAIN_TRACK_CALORIE.hpp"
#include "tracking/MAIN_TRACK_PESO.hpp"
#include "tracking/MENU_RANGE.hpp"
#include "tracking/grafici.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

const DateTime kOggi{2026, 3, 10, 9, 30, 0, 2};

// The history key of the day n days before today, without leading zeros: k(0) is "10-3-2026" and
// k(10) is "28-2-2026".
std::string k(int n, const DateTime& oggi = kOggi) { return chiave_indietro(oggi, n); }

// Points run from the oldest to today, so the last value in each expected list is today's.
std::vector<double> valori(const std::vector<PuntoGrafico>& p) {
    std::vector<double> v;
    for (const auto& x : p) v.push_back(x.valore);
    return v;
}
std::vector<std::string> etichette(const std::vector<PuntoGrafico>& p) {
    std::vector<std::string> v;
    for (const auto& x : p) v.push_back(x.etichetta);
    return v;
}

using V = std::vector<double>;
using S = std::vector<std::string>;

TEST(WeightPoints, WeekCarriesTheFirstValueForwardAndScales) {
    // The entry of six days ago stands for each day up to yesterday, since a day without a weight
    // repeats the last one known.
    const auto p = punti_peso({{k(6), 80}, {k(0), 70}}, RangeTempo::Settimana, kOggi, 0);
    EXPECT_EQ(valori(p), (V{80, 80, 80, 80, 80, 80, 70}));
    EXPECT_EQ(etichette(p), (S{"4/3", "5/3", "6/3", "7/3", "8/3", "9/3", "10/3"}));
    const ScalaGrafico s = scala_grafico(p, 4);
    // The middle lies halfway between the lowest and highest value, (80 + 70) / 2 = 75; the
    // average of the seven points would be about 78.6.
    EXPECT_EQ(s.medio, 75);
    // The spread times the scale: (80 - 70) * 4 = 40. Each offset is the distance from the middle
    // times 4, so 80 gives 20 and 70 gives -20.
    EXPECT_EQ(s.spazio, 40);
    EXPECT_EQ(s.offset, (V{20, 20, 20, 20, 20, 20, -20}));
    const LayoutPeso l = layout_peso(576, 71, s, {});
    EXPECT_EQ(l.placca.y1, 170);
    // A plate is 400 high plus the spread, here 400 + 40.
    EXPECT_EQ(l.placca.height(), 440);
    // y grows downwards, so the offset is subtracted and the heavier day is drawn higher.
    EXPECT_EQ(l.py[0], l.mezzo - 20);
    EXPECT_EQ(l.py[6], l.mezzo + 20);

    // 72.5 against a middle of 71.25: 1.25 rounds to 1, times 4.
    const auto q = punti_peso({{k(1), 72.5}, {k(0), 70}}, RangeTempo::Settimana, kOggi, 0);
    // The first entry of the week also fills the days before it when nothing older exists.
    EXPECT_EQ(valori(q), (V{72.5, 72.5, 72.5, 72.5, 72.5, 72.5, 70}));
    // Without the rounding before the scale this would be 1.25 * 4 = 5.
    EXPECT_EQ(scala_grafico(q, 4).offset.front(), 4);
}

TEST(WeightPoints, WeekStartsFromTheNewestEntryDatedBeforeIt) {
    struct Case {
        const char* what;
        StoricoGiorni storico;
        double pesoCorrente;
        V atteso;
    };
    // The cases go down the sources for the first day: the newest entry before the week, then the
    // first usable one inside it, then the record's weight, then 0. Entries that are 0 or not
    // finite are passed over at each stage.
    const Case cases[] = {
        // "3-2-2026" sorts after "28-2-2026" as text but is older.
        {"date order, not key order",
         {{"3-2-2026", 95}, {"28-2-2026", 90}, {"1-3-2025", 99}, {k(3), 85}},
         0,
         {90, 90, 90, 85, 85, 85, 85}},
        {"nothing before: the first recorded day", {{k(4), 85}, {k(1), 84}}, 0,
         {85, 85, 85, 85, 85, 84, 84}},
        {"an empty week: the entry before it", {{k(30), 77}}, 81, {77, 77, 77, 77, 77, 77, 77}},
        {"no entry at all: the record's weight", {}, 81, {81, 81, 81, 81, 81, 81, 81}},
        // The seed day's 0 is no weight: 80 two days later shows flat.
        {"the seed 0", {{k(2), 0}, {k(0), 80}}, 80, {80, 80, 80, 80, 80, 80, 80}},
        {"values that are not numbers",
         {{k(6), std::numeric_limits<double>::quiet_NaN()},
          {k(5), 70},
          {k(0), std::numeric_limits<double>::infinity()}},
         0,
         {70, 70, 70, 70, 70, 70, 70}},
        {"nothing at all", {}, 0, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valori(punti_peso(c.storico, RangeTempo::Settimana, kOggi, c.pesoCorrente)),
                  c.atteso)
            << c.what;

    // Were the seed's 0 drawn, the spread would be 80 * 4 = 320 and the plate 720 high instead of
    // 400.
    const auto seme = punti_peso({{k(2), 0}, {k(0), 80}}, RangeTempo::Settimana, kOggi, 80);
    const ScalaGrafico s = scala_grafico(seme, 4);
    EXPECT_EQ(s.spazio, 0);
    EXPECT_EQ(layout_peso(576, 71, s, {}).placca.height(), 400);
}

TEST(WeightPoints, MonthAndSixMonthSearches) {
    struct Case {
        const char* what;
        RangeTempo r;
        StoricoGiorni storico;
        V atteso;
        S etichette;
    };
    // A month has points at 21, 14, 7 and 0 days back, six months one every 30 days from 150. A
    // point without an entry looks further back: with one at 10 days, the 7-day point finds it and
    // takes its date as label, while the 14 and 21-day points have nothing older, borrow its value
    // and keep their own labels. In the six-month range the labels stay on the fixed days.
    const Case cases[] = {
        {"month, 10 days back", RangeTempo::Mese, {{k(10), 74}, {k(0), 72}}, {74, 74, 74, 72},
         {k(21), k(14), k(10), k(0)}},
        {"month, 25 days back", RangeTempo::Mese, {{k(25), 76}, {k(0), 72}}, {76, 76, 76, 72},
         {k(25), k(25), k(25), k(0)}},
        {"six months, 100 days back", RangeTempo::SeiMesi, {{k(100), 80}, {k(0), 72}},
         {80, 80, 80, 80, 80, 72}, {k(150), k(120), k(90), k(60), k(30), k(0)}},
        {"six months, nothing older", RangeTempo::SeiMesi, {{k(0), 72}}, {72, 72, 72, 72, 72, 72},
         {k(150), k(120), k(90), k(60), k(30), k(0)}},
        // Without today's entry, today's point takes the newest one before today.
        {"month, nothing today", RangeTempo::Mese, {{k(40), 77}}, {77, 77, 77, 77},
         {k(21), k(14), k(7), k(0)}},
    };
    for (const Case& c : cases) {
        const auto p = punti_peso(c.storico, c.r, kOggi, 0);
        EXPECT_EQ(valori(p), c.atteso) << c.what;
        EXPECT_EQ(etichette(p), c.etichette) << c.what;
    }
    // With one weight there is no spread, so the plate keeps its base height and the line runs
    // along the middle.
    const auto piatto = punti_peso({{k(0), 72}}, RangeTempo::SeiMesi, kOggi, 0);
    const ScalaGrafico s = scala_grafico(piatto, 4);
    const LayoutPeso l = layout_peso(576, 71, s, {});
    EXPECT_EQ(l.placca.height(), 400);
    for (double y : l.py) EXPECT_EQ(y, l.mezzo);
}

TEST(WeightPoints, TheYearEnd) {
    // Both ranges reach back over New Year, so the day, the month and the year of a key all have
    // to count in the search.
    const DateTime capodanno{2027, 1, 2, 8, 0, 0, 6};
    const auto w = punti_peso({{"31-12-2026", 71}, {"2-1-2027", 70}}, RangeTempo::Settimana,
                              capodanno, 0);
    // A week's labels leave out the year; the month's below are whole keys.
    EXPECT_EQ(etichette(w), (S{"27/12", "28/12", "29/12", "30/12", "31/12", "1/1", "2/1"}));
    EXPECT_EQ(valori(w), (V{71, 71, 71, 71, 71, 71, 70}));  // 31-12 carried back as day 1
    const auto m = punti_peso({{"20-12-2026", 73}, {"2-1-2027", 70}}, RangeTempo::Mese,
                              capodanno, 0);
    // 20 December is 13 days back: C finds it; B and A fall back on it, labelled 14 and 21 back.
    EXPECT_EQ(etichette(m), (S{"12-12-2026", "19-12-2026", "20-12-2026", "2-1-2027"}));
    EXPECT_EQ(valori(m), (V{73, 73, 73, 70}));
}

TEST(CaloriePoints, WeekCountsZeroAndCarriesNothing) {
    // Unlike a weight, a recorded 0 is a real value here and a missing day is 0 too, so a week
    // without workouts draws a flat line.
    const auto vuota = punti_calorie({{k(3), 0}}, RangeTempo::Settimana, kOggi);
    EXPECT_EQ(valori(vuota), (V{0, 0, 0, 0, 0, 0, 0}));
    const ScalaGrafico s0 = scala_grafico(vuota, 2);
    EXPECT_EQ(s0.spazio, 0);
    EXPECT_EQ(layout_calorie(576, 170, s0).placca.height(), 300);

    const auto p = punti_calorie({{k(5), 150}, {k(2), 150}}, RangeTempo::Settimana, kOggi);
    EXPECT_EQ(valori(p), (V{0, 150, 0, 0, 150, 0, 0}));
    const ScalaGrafico s = scala_grafico(p, 2);
    // The days at 0 count in the scale: the middle is (150 + 0) / 2 = 75 and the spread 150 * 2 =
    // 300.
    EXPECT_EQ(s.medio, 75);
    EXPECT_EQ(s.spazio, 300);
    const LayoutCalorie l = layout_calorie(576, 170, s);
    // The calorie plate is 300 high plus the spread. The peak lies 200 below its top and the
    // baseline 500, 300 apart, with the middle at 350.
    EXPECT_EQ(l.placca.height(), 600);
    EXPECT_EQ(l.mezzo, 170 + 350);
    EXPECT_EQ(l.base, 170 + 500);
    EXPECT_EQ(l.py[1], 170 + 200);
    EXPECT_EQ(l.py[0], l.base);
    // Standalone on a phone (no bottom band) and on desktop.
    const ScalaGrafico s300 =
        scala_grafico(punti_calorie({{k(0), 300}}, RangeTempo::Settimana, kOggi), 2);
    // A single 300 gives a spread of 600 and a plate of 900: 170 + 900 + 20 = 1090, and the bottom
    // band of 90 makes it 1180.
    EXPECT_EQ(altezza_schermo(layout_calorie(472.6, 170, s300), 0), 1090);
    EXPECT_EQ(altezza_schermo(layout_calorie(576, 170, s300), 90), 1180);
}

TEST(CaloriePoints, MonthAndSixMonths) {
    const auto m = punti_calorie({{k(12), 220}}, RangeTempo::Mese, kOggi);
    // The 7-day point finds the entry 12 days back and the two older points borrow it, but today
    // stays 0: calories are never carried into today.
    EXPECT_EQ(valori(m), (V{220, 220, 220, 0}));
    EXPECT_EQ(etichette(m), (S{k(21), k(14), k(12), k(0)}));
    const auto sei = punti_calorie({{k(200), 300}}, RangeTempo::SeiMesi, kOggi);
    // An entry older than the 150-day point is not brought into the range, where a weight would
    // be.
    EXPECT_EQ(valori(sei), (V{0, 0, 0, 0, 0, 0}));
}

// The app on a phone or desktop with its histories written to real protected files.
struct Grafici {
    // The app is declared alone and built unstarted, so the constructor can set what the start
    // screens would have prepared.
    TestApp app;

    explicit Grafici(SystemProfile sys = SystemProfile::Android, DateTime when = kOggi)
        : app(options(sys, when)) {
        Engine& e = app.engine();
        INI_GEOMETRIA(e);
        INI_FILE_PROTETTI(e);
        // The bottom band makes desktop screens 90 taller than the phone's, as in 1180 against
        // 1090.
        global(e).BarraSottoH = sys == SystemProfile::Desktop ? 90 : 0;
        // Started so that screen views reach analytics.log, where views() counts them.
        app.services().analytics->start("UA-test");
    }
    static TestOptions options(SystemProfile sys, DateTime when) {
        TestOptions o;
        o.startApp = false;
        o.system = sys;
        // On the phone this display gives a canvas about 472.6 wide; the desktop ignores it.
        o.display = {1080, 2340};
        o.date = when;
        return o;
    }
    ProtectedStore store() { return ProtectedStore(app.dataDir()); }
    void kg(const StoreMap& m) { store().save("IfModCrashTraPesoInKg_01.dat", m); }
    void lb(const StoreMap& m) { store().save("IfModCrashTraPesoInLb_01.dat", m); }
    void calorie(const StoreMap& m) { store().save("IfModCrashTraCalo_01.dat", m); }
    void peso(double kgv, double lbv) {
        // The record is loaded first and only the two weights are changed, so its other values
        // survive the save.
        StoreMap r = store().load("IfModCrashMeta_01.dat").map;
        r["PesoInKg"] = kgv;
        r["PesoInLb"] = lbv;
        store().save("IfModCrashMeta_01.dat", r);
    }
    void open(Screen s, int frames = 30) {
        app.startAt(s);
        app.step(frames);
    }
    // The chart is looked up at each call, because a rebuilt screen has new objects; pointers from
    // before a rebuild must not be kept.
    MAIN_TRACK_PESO* peso() { return app.first<MAIN_TRACK_PESO>(); }
    MAIN_TRACK_CALORIE* pannello() { return app.first<MAIN_TRACK_CALORIE>(); }
    ShellGlobals& g() { return global(app.engine()); }
    // A tap at a content position, through the view.
    void tapContent(double x, double y) {
        // Layouts are in content positions, but a tap is relative to the view: with the view
        // scrolled to 300, content y 1000 is tapped at 700.
        const View& v = app.engine().view();
        app.tap(x - v.x, y - v.y);
    }
    void tapIn(const Rect& r) { tapContent(r.x1 + r.width() / 2, r.y1 + r.height() / 2); }
    int views(const std::string& room) {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        // The line end is part of the search, so a room whose name merely begins with this one is
        // not counted.
        for (auto p = log.find("SCREEN " + room + "\n"); p != std::string::npos;
             p = log.find("SCREEN " + room + "\n", p + 1))
            ++n;
        return n;
    }
};

TEST(WeightChartScreen, GrowsOnceToItsPlatesAndScrolls) {
    Grafici t;
    t.kg({{k(6), std::string("75")}, {k(3), std::string("72.50")}, {k(0), std::string("70")}});
    t.calorie({{k(4), 300.0}, {k(0), 0.0}});
    t.peso(70, 154);
    // Read before the screen opens, so that its first build counts as well.
    const std::uint64_t run = t.app.engine().screenRun();
    t.open(Screen::MAIN_TRACK_PESO, 40);
    // The weight plate starts at 170 and is 400 + (75 - 70) * 4 = 420 high. After a gap of 20
    // comes the calorie plate of 300 + 300 * 2 = 900, then 20 more: 170 + 420 + 20 + 900 + 20 =
    // 1530.
    EXPECT_EQ(t.app.engine().screenSize(Screen::MAIN_TRACK_PESO).h, 1530);
    EXPECT_EQ(t.app.engine().screenRun(), run + 2);  // the first build and one rebuild
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 1);
    // Embedded, the panel leaves the chrome and the view to the weight chart.
    EXPECT_FALSE(t.pannello()->standalone());
    EXPECT_EQ(t.app.engine().count<HEADER>(), 1);
    EXPECT_EQ(t.app.engine().count<BACK>(), 1);
    EXPECT_EQ(t.app.engine().count<SOLO_MENU_SETTING>(), 1);
    EXPECT_EQ(t.views("ROOM_MAIN_TRACK_PESO"), 2);  // one per build
    EXPECT_EQ(t.pannello()->layout().placca.y1, t.peso()->layout().placca.y2 + 20);
    // The weight is stored as text and drawn with the zero it was saved with.
    EXPECT_TRUE(t.app.canvas().drewText("72.50 Kg"));
    EXPECT_TRUE(t.app.canvas().drewText("300 Cal"));
}

TEST(WeightChartScreen, ImperialReadsThePoundHistory) {
    for (const char* unita : {"LbFtIn", "LbFtInTemp"}) {
        Grafici t(SystemProfile::Desktop);
        t.g().QualeUnita = unita;
        // This kilogram entry must not show: a chart that read the wrong history would start at 70
        // instead of 160.
        t.kg({{k(0), std::string("70")}});
        t.lb({{k(6), 160.0}, {k(0), 154.0}});
        t.open(Screen::MAIN_TRACK_PESO);
        MAIN_TRACK_PESO* p = t.peso();
        EXPECT_EQ(p->UnitaMisuraAttiva, "Lb") << unita;
        EXPECT_EQ(p->Scala, 2) << unita;
        EXPECT_EQ(valori(p->punti()).front(), 160) << unita;
        // Pounds use the scale 2: (160 - 154) * 2 = 12, where the kilogram scale would give 24.
        EXPECT_EQ(p->scala().spazio, 12) << unita;
        EXPECT_TRUE(t.app.canvas().drewText("154 Lb")) << unita;
    }
}

TEST(CalorieChartScreen, StandaloneGrowsAndScrolls) {
    struct Case {
        SystemProfile sys;
        double altezza;
    };
    for (const Case c : {Case{SystemProfile::Android, 1090}, Case{SystemProfile::Desktop, 1180}}) {
        Grafici t(c.sys);
        t.calorie({{k(5), 0.0}, {k(1), 300.0}});
        t.open(Screen::MAIN_TRACK_CALORIE);
        EXPECT_EQ(t.app.engine().screenSize(Screen::MAIN_TRACK_CALORIE).h, c.altezza);
        EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 1);
        EXPECT_TRUE(t.pannello()->standalone());
        EXPECT_EQ(t.app.engine().count<HEADER>(), 1);
    }
    // A week without workouts stays within the screen: no scroller, "0 Cal" on the baseline;
    // the height the screen took before stays.
    Grafici t;
    t.calorie({{k(1), 300.0}});
    t.open(Screen::MAIN_TRACK_CALORIE);
    // The history changes while the screen is open, so the rebuild below finds a shorter plate on
    // a screen that has already grown.
    t.calorie({{k(1), 0.0}});
    const std::uint64_t run = t.app.engine().screenRun();
    t.app.engine().rebuildScreen();
    t.app.step(30);
    // Exactly one more run: the smaller content asks for no further rebuild to change the height.
    EXPECT_EQ(t.app.engine().screenRun(), run + 1);
    EXPECT_EQ(t.app.engine().screenSize(Screen::MAIN_TRACK_CALORIE).h, 1090);
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 0);
    EXPECT_EQ(t.pannello()->layout().placca.height(), 300);
    EXPECT_TRUE(t.app.canvas().drewText("0 Cal"));
}

TEST(RangePopup, RowsEdgesAndOutside) {
    Grafici t;
    t.kg({{k(0), std::string("70")}});
    t.open(Screen::MAIN_TRACK_PESO);
    const LayoutPeso l = t.peso()->layout();

    // Edges of a button do nothing.
    t.tapContent(l.range.x1, l.range.y1 + 10);
    t.tapContent(l.modificaSopra.x2, l.modificaSopra.y1 + 10);
    t.app.step(3);
    EXPECT_FALSE(t.app.engine().exists<MENU_RANGE_PESO>());
    EXPECT_FALSE(t.app.engine().exists<ANIMA_RIPPLE_SCRIPT>());

    t.tapIn(l.range);
    t.app.step(2);
    MENU_RANGE_PESO* m = t.app.first<MENU_RANGE_PESO>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x, l.ancoraX);
    EXPECT_EQ(m->y, l.ancoraY);
    // Its border and the line between two rows keep it open.
    t.tapContent(l.ancoraX, l.ancoraY + 50);
    // The popup hangs to the left of and below its anchor, with three rows of kH / 3. The middles
    // of the rows are at kH / 6, kH / 2 and kH * 5 / 6, the heights the other taps use.
    t.tapContent(l.ancoraX - 100, l.ancoraY + MenuRange::kH / 3);
    t.app.step(4);
    ASSERT_TRUE(t.app.engine().exists<MENU_RANGE_PESO>());
    // Row 0 means that none has been chosen; the rows count from 1.
    EXPECT_EQ(m->rigaScelta(), 0);
    // A release outside closes it without reaching the button under it; the shade stays.
    t.tapIn(l.modificaSopra);
    t.app.step(6);
    EXPECT_FALSE(t.app.engine().exists<MENU_RANGE_PESO>());
    EXPECT_FALSE(t.app.engine().exists<ANIMA_RIPPLE_SCRIPT>());
    EXPECT_EQ(t.g().PulsantiAttivi, 1);
    EXPECT_TRUE(t.peso()->premuto(1));

    // The week again, tapped during the fade: stored and rebuilt all the same.
    const std::uint64_t run = t.app.engine().screenRun();
    t.tapIn(l.range);
    t.app.step(2);
    m = t.app.first<MENU_RANGE_PESO>();
    ASSERT_NE(m, nullptr);
    // Makes sure the popup is still fading in, or the tap below would not test that case.
    EXPECT_LT(m->alpha(), 1);
    t.tapContent(l.ancoraX - 100, l.ancoraY + MenuRange::kH / 6);
    EXPECT_EQ(m->rigaScelta(), 1);
    t.app.step(5);
    EXPECT_EQ(t.g().RangeTempoPeso, "Settimana");
    // The range was the week already, so the extra run shows that choosing the same one again
    // still rebuilds.
    EXPECT_EQ(t.app.engine().screenRun(), run + 1);
}

TEST(RangePopup, EachChartKeepsItsRangeAndTheCalorieRowsAnswerWhereDrawn) {
    Grafici t;
    t.kg({{k(10), std::string("74")}, {k(0), std::string("70")}});
    t.calorie({{k(3), 150.0}, {k(1), 300.0}});
    t.open(Screen::MAIN_TRACK_PESO, 40);

    // The weight chart to a month.
    t.tapIn(t.peso()->layout().range);
    t.app.step(2);
    const LayoutPeso lp = t.peso()->layout();
    // The middle of the second row, the month, which has four points.
    t.tapContent(lp.ancoraX - 100, lp.ancoraY + MenuRange::kH / 2);
    t.app.step(40);
    EXPECT_EQ(t.g().RangeTempoPeso, "Mese");
    EXPECT_EQ(t.peso()->punti().size(), 4u);
    // The two charts keep their ranges in separate globals, so the panel is still on its week.
    EXPECT_EQ(t.pannello()->range(), RangeTempo::Settimana);

    // Scrolled down to the panel, its popup opens at its own box.
    t.app.drag(200, 900, 200, 300, 8);
    t.app.step(40);
    const double vy = t.app.engine().view().y;
    // Without a real scroll the taps below would not show that the popup follows the view.
    ASSERT_GT(vy, 100);
    // Read after the month's rebuild, since the panel lies under the weight plate and moves with
    // its height.
    const LayoutCalorie lc = t.pannello()->layout();
    t.tapIn(lc.range);
    t.app.step(2);
    ASSERT_TRUE(t.app.engine().exists<MENU_RANGE_CALORIE>());
    t.tapContent(lc.ancoraX - 100, lc.ancoraY + MenuRange::kH * 5 / 6);
    t.app.step(40);
    EXPECT_EQ(t.g().RangeTempoCalorie, "6Mesi");
    EXPECT_EQ(t.pannello()->range(), RangeTempo::SeiMesi);
    EXPECT_EQ(t.peso()->punti().size(), 4u);  // still the month
}

TEST(WeightChartScreen, EditOpensTheKeypadAndNothingElseActsMeanwhile) {
    Grafici t;
    t.kg({{k(0), std::string("70")}});
    t.open(Screen::MAIN_TRACK_PESO);
    const LayoutPeso l = t.peso()->layout();
    t.tapIn(l.modificaSotto);
    // The tap has already run two frames. The edit waits a little longer, and the check after one
    // more step pins the frame on which the ripple appears.
    t.app.step(3);
    EXPECT_FALSE(t.app.engine().exists<ANIMA_RIPPLE_SCRIPT>());
    t.app.step(1);
    EXPECT_TRUE(t.app.engine().exists<ANIMA_RIPPLE_SCRIPT>());
    t.app.step(12);
    EXPECT_TRUE(t.app.engine().exists<DIETA_TASTIERINO_NUMERICO_BIG>());
    EXPECT_EQ(t.peso()->PulsantiOff, 1);
    // The chart's buttons and the panel's box are quiet under the keypad.
    t.g().PulsantiAttivi = 1;
    t.tapIn(l.range);
    t.tapIn(t.pannello()->layout().range);
    t.app.step(3);
    EXPECT_FALSE(t.app.engine().exists<MenuRange>());
    EXPECT_EQ(t.app.engine().count<ANIMA_RIPPLE_SCRIPT>(), 0);
}

TEST(WeightChartScreen, AnUnreadableHistoryShowsTheRecordAndWritesNothing) {
    Grafici t;
    t.peso(81, 179);
    // The record has to be on disk before the folder is listed, or its file could turn up later as
    // a new one.
    save_wait_all();
    {
        // The inner scope closes the stream, so the bad bytes are in the file before the chart
        // reads it.
        std::ofstream f(t.app.dataDir() / "IfModCrashTraPesoInKg_01.dat", std::ios::binary);
        f << "not a protected map";
    }
    const auto listing = [&] {
        std::set<std::string> names;
        // The log is left out because opening a screen writes to it.
        for (const auto& p : std::filesystem::directory_iterator(t.app.dataDir()))
            if (p.path().filename() != "analytics.log") names.insert(p.path().filename().string());
        return names;
    };
    const auto prima = listing();
    const StoreMap record = t.store().load("IfModCrashMeta_01.dat").map;
    t.open(Screen::MAIN_TRACK_PESO);
    // With no readable history the seven days fall back on the record's 81 kg, and the line is
    // flat.
    EXPECT_EQ(valori(t.peso()->punti()), (V{81, 81, 81, 81, 81, 81, 81}));
    EXPECT_EQ(t.peso()->scala().spazio, 0);
    EXPECT_EQ(t.store().load("IfModCrashMeta_01.dat").map, record);
    // Only the store's own handling of the bad file: nothing new under the history's name.
    auto dopo = listing();
    // What remains are the files that appeared while the chart was open. Each name has to begin
    // with the history's own, as a copy set aside does.
    for (const auto& n : prima) dopo.erase(n);
    for (const auto& n : dopo) EXPECT_EQ(n.find("IfModCrashTraPesoInKg_01.dat"), 0u) << n;
    EXPECT_EQ(listing().count("IfModCrashTraPesoInKg_01.dat"), 0u);  // moved aside, not rewritten
}

TEST(EarlyCalorieChart, ShowsItsKeysAndTodaysEntry) {
    Grafici t;
    t.calorie({{k(0), 180.0}, {k(2), 90.0}});
    t.open(Screen::MAIN_TRACK_CALORIE_old, 5);
    const auto& shown = t.app.messageBox().shown;
    ASSERT_EQ(shown.size(), 2u);
    // The first box lists the week's keys from today backwards, the reverse of the order in which
    // the other charts hold their points.
    EXPECT_EQ(shown[0], k(0) + "/" + k(1) + "/" + k(2) + "/" + k(3) + "/" + k(4) + "/" + k(5) +
                            "/" + k(6));
    EXPECT_EQ(shown[1], "DataCompleta7: " + k(0) + " FIND: CalorieDataCompleta7: 180");
    // The entry of two days ago is drawn with its value, and days without one show as 0.
    EXPECT_TRUE(t.app.canvas().drewText("90 Cal"));
    EXPECT_TRUE(t.app.canvas().drewText("0 Cal"));
}

}  // namespace
}  // namespace fortivo
