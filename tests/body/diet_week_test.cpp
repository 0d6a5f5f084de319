/*
 * Drives the diet screens from the week to a single day, for the calorie-based plan and for the
 * older text-based one. A Dieta sets up an app by hand over its own content folder; a test stores
 * a body record, writes day files and sets the day key before it opens a screen, since the screens
 * read all of these on opening. Taps then start transitions that change screen some frames later,
 * so the tests step the app before they look at the result. Screens hand the chosen day and
 * programme to each other through the global structs, and the tests check those as well as the
 * drawn text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "body/ANIMA_GIORNO_DIETA.hpp"
#include "body/DIETA_PERSONALIZZATA_GIORNO.hpp"
#include "body/DIETA_PERSONALIZZATA_SETTIMANA.hpp"
#include "body/DIETA_SETTIMANA.hpp"
#include "body/MENU_DIETA.hpp"
#include "body/body_globals.hpp"
#include "body/dati_metab.hpp"
#include "body/dieta_righe.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/button.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// The app does not start by itself, so a test can fill in globals, record and files before the
// first screen opens.
TestOptions opzioni(SystemProfile sistema) {
    TestOptions o;
    o.startApp = false;
    o.system = sistema;
    return o;
}

// A record with no gaps, from which cases change single fields. Metric and imperial values
// describe the same body (80 kg and 176 lb, 180 cm and 5 ft 11 in), so the drawn text shows which
// pair a screen picked.
CambioDatiMetab completi() {
    CambioDatiMetab c;
    c.Genere = "Uomo";
    c.LivelloEsercizi = "Esercizio_Moderato";
    c.PesoInKg = 80;
    c.PesoInLb = 176;
    c.AltezzaInCm = 180;
    c.AltezzaFT = 5;
    c.AltezzaIN = 11;
    c.EtaInAnni = 30;
    c.TipoDieta = "NormoCalorica";
    c.CalorieTarget = 2873;
    return c;
}

// The diet screens on a record of the test's own, over a content folder of their own.
struct Dieta {
    // Must stay ahead of app: members are destroyed in reverse order, so the folder is still there
    // while the app shuts down.
    TempDir contenuto;
    TestApp app;

    explicit Dieta(const std::string& lingua = "en", SystemProfile sistema = SystemProfile::Desktop,
                   const std::string& unita = "none")
        : app(opzioni(sistema)) {
        app.services().paths.content = contenuto.path();
        Engine& en = e();
        ShellGlobals& g = global(en);
        INI_GEOMETRIA(en);
        g.BarraSottoH = sistema == SystemProfile::Desktop ? 90 : 0;
        g.GlobalLingua = lingua;
        g.QualeUnita = unita;
        // The name of a day file contains the programme. Tests that leave this value alone write
        // their files for ProgDietaNormale.
        g.GlobalProgrammaCorrente = g.GlobalDietaCorrente;
        INI_FILE_PROTETTI(en);
        ANALYTICS_INI(en);
    }
    Engine& e() { return app.engine(); }
    // A failed ASSERT leaves this helper but not the calling test, which runs on, already marked
    // as failed, without its record.
    void dati(const CambioDatiMetab& c) { ASSERT_TRUE(cambia_dati_metab(e(), c)); }
    void scrivi(const std::string& nome, const std::string& testo) {
        std::filesystem::create_directories((contenuto.path() / nome).parent_path());
        std::ofstream(contenuto.path() / nome) << testo;
    }
    void apri(Screen s) {
        app.startAt(s);
        app.step(2);
    }
    double altezza() { return e().screenSize(e().currentScreen()).h; }
    // Counts the recorded views of one screen. The newline in the search text keeps a longer name
    // with the same beginning from counting, and the ++p after each hit lets the next search start
    // behind it.
    int viste(const std::string& room) {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        for (std::size_t p = 0; (p = log.find("SCREEN " + room + "\n", p)) != std::string::npos; ++p) ++n;
        return n;
    }
    bool disegnato(const std::string& s) { return !app.canvas().find("text", s).empty(); }
    // Finds a row on the current screen by its key, or gives nullptr. The branch not taken by if
    // constexpr is not instantiated, so a row type needs just the one field it is looked up by.
    // The pointer is good until the screen changes, so look the row up again after each opening.
    template <class R>
    R* riga(const std::string& chiave) {
        for (R* r : e().all<R>())
            if constexpr (std::is_same_v<R, ITEM_DIETA_GIORNO>) {
                if (r->GiornoDieta == chiave) return r;
            } else if (r->Valore == chiave) {
                return r;
            }
        return nullptr;
    }
};

TEST(DietWeek, TheSideMenuEntryBuildsTheWeekTwiceAndLeavingItRecordsIt) {
    Dieta d("en", SystemProfile::Android);
    d.dati(completi());
    d.apri(Screen::MAIN_HOME);
    MENU_DIETA(d.e());
    d.app.step(30);
    EXPECT_TRUE(d.app.log().contains("ROOM >>> DIETA_INGRESSO"));
    ASSERT_EQ(d.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
    EXPECT_EQ(d.altezza(), 1608);
    // One pass through the menu leaves two view records, because the week is built twice on this
    // way in.
    EXPECT_EQ(d.viste("ROOM_DIETA_PERSONALIZZATA_SETTIMANA"), 2);
    EXPECT_TRUE(d.e().exists<SCROLL_MAIN>());
    // Passing through DIETA_INGRESSO does not replace the previous screen: it is still the home
    // screen from which the menu was used.
    EXPECT_EQ(global(d.e()).StanzaPrecedente, number_of(Screen::MAIN_HOME));
    EXPECT_EQ(global(d.e()).GlobalProgrammaCorrente, "ProgDietaNormale");
    d.e().gotoScreen(Screen::DIETA_INFO);
    d.app.step();
    // Leaving the week stores the week itself, so that the disclaimer can come back to it.
    EXPECT_EQ(global(d.e()).StanzaPrecedente, number_of(Screen::DIETA_PERSONALIZZATA_SETTIMANA));
}

TEST(DietWeek, SummaryValuesFollowTheUnitsAndTheRecordAsStored) {
    struct Caso {
        const char* lingua;
        const char* unita;
        double ft, in, target;
        const char* tipo;
        std::vector<std::string> valori;
    };
    // With units "none" the language decides: English shows pounds and feet, Italian kilograms and
    // centimetres. An explicit unit setting wins over the language, as in the Spanish case with
    // pounds and the English one with kilograms. Stored values are drawn without correction: 12
    // inches stay "5 ft12in" and do not become 6 ft, and a target of 0 is drawn as "0 Kcal".
    const Caso casi[] = {
        {"en", "none", 5, 11, 2873, "NormoCalorica",
         {"176lb", "5 ft11in", "Man", "30", "Moderate", "NormoCaloric", "Weight Maintenance", "2873 Kcal"}},
        {"it", "none", 5, 11, 2873, "NormoCalorica", {"80kg", "180cm", "Uomo", "Moderato", "Mantenimento"}},
        {"es", "LbFtIn", 5, 11, 2873, "IperCalorica", {"176lb", "Hipercalórica", "Aumentar músculo"}},
        {"en", "KgCm", 5, 11, 2873, "NormoCalorica", {"80kg", "180cm"}},
        {"en", "none", 5, 12, 2873, "NormoCalorica", {"5 ft12in"}},
        {"en", "none", 5, 11, 0, "IpoCalorica", {"0 Kcal", "Low-Calorie", "Burn Fat"}},
    };
    for (const Caso& c : casi) {
        Dieta d(c.lingua, SystemProfile::Desktop, c.unita);
        CambioDatiMetab r = completi();
        r.AltezzaFT = c.ft;
        r.AltezzaIN = c.in;
        r.CalorieTarget = c.target;
        r.TipoDieta = c.tipo;
        d.dati(r);
        d.apri(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
        ASSERT_EQ(d.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA") << c.lingua << " " << c.unita;
        // The desktop adds the 90 of its bottom bar to the 1608 that the phone has.
        EXPECT_EQ(d.altezza(), 1608 + 90);
        for (const std::string& v : c.valori) EXPECT_TRUE(d.disegnato(v)) << c.lingua << " " << c.unita << ": " << v;
        EXPECT_TRUE(d.disegnato("Target  "));
    }
}

// A missing record, an empty goal and a goal outside the known ones all lead to the calculator.
TEST(DietWeek, WithoutCompleteDataAndAKnownGoalTheCalculatorOpensInstead) {
    struct Caso {
        const char* nome;
        bool record;
        const char* tipo;
    };
    for (const Caso& c : {Caso{"no record file", false, ""}, Caso{"no goal", true, ""},
                          Caso{"unknown goal", true, "Altra"}}) {
        Dieta d("en", SystemProfile::Android);
        if (c.record) {
            CambioDatiMetab r = completi();
            r.TipoDieta = c.tipo;
            d.dati(r);
        }
        d.apri(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
        EXPECT_EQ(d.app.screenName(), "DIETA_CALCOLO_FABBISOGNO_CALORICO") << c.nome;
        // The week still records its view once before it gives way, and the change comes without
        // the ripple that a tapped row would start.
        EXPECT_EQ(d.viste("ROOM_DIETA_PERSONALIZZATA_SETTIMANA"), 1) << c.nome;
        EXPECT_FALSE(d.e().exists<ANIMA_RIPPLE_SINISTRA>()) << c.nome;
    }
}

TEST(DietWeek, RowsActOnlyOnLiftsInsideTheirBand) {
    struct Caso {
        const char* nome;
        bool giorno;      // a day row, or the edit row
        double schermoY;  // where the lift lands on the display
        bool agisce;
    };
    // The header ends at 150 on the display, and the edit row needs more than 30 below it: a lift
    // at 179 does nothing, one at 181 acts. At the bottom the bar begins at 1024 - 90 = 934, so a
    // lift at 939 belongs to the bar and not to the day row under it.
    for (const Caso& c : {Caso{"edit row less than 30 below the header", false, 150 + 29, false},
                          Caso{"edit row just inside", false, 150 + 31, true},
                          Caso{"day row in the bottom band", true, 1024 - 90 + 5, false},
                          Caso{"day row", true, 500, true}}) {
        Dieta d;
        d.dati(completi());
        d.apri(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
        d.app.step();
        ITEM_DIETA_GIORNO* mercoledi = d.riga<ITEM_DIETA_GIORNO>("3");
        auto* modifica = d.riga<DIETA_PERSONALIZZATA_ITEM_INFO>("Edit Profile");
        ASSERT_TRUE(mercoledi && modifica);
        EXPECT_EQ(mercoledi->altezza(), 90);
        EXPECT_EQ(modifica->altezza(), 70);
        const double centro = c.giorno ? mercoledi->y + 45 : modifica->y + 35;
        // Scrolls so that the middle of the row lies exactly under the lift. For a day row whose
        // middle is at 1000 and a lift at 500, the view goes to 500.
        d.e().view().y = centro - c.schermoY;
        d.app.tap(200, c.schermoY);
        // The two kinds of row start different transitions, so the object that exists after the
        // tap tells whether the row acted.
        const bool agito = c.giorno ? d.e().exists<ANIMA_GIORNO_DIETA>() : d.e().exists<ANIMA_RIPPLE_SINISTRA>();
        EXPECT_EQ(agito, c.agisce) << c.nome;
        if (!c.giorno || !c.agisce) continue;
        EXPECT_EQ(global<BodyGlobals>(d.e()).GlobalGiornoDieta, "3");
        EXPECT_EQ(d.e().screenSize(Screen::DIETA_PERSONALIZZATA_GIORNO).h, 1024);
        // The transition works in display coordinates: the row's middle is at 500, its top at 500
        // - 45 = 455, and the start lies 35 below that, at 490.
        EXPECT_EQ(d.app.first<ANIMA_GIORNO_DIETA>()->y, 500 - 45 + 35);
        d.app.step(40);
        EXPECT_EQ(d.app.screenName(), "DIETA_PERSONALIZZATA_GIORNO");
        EXPECT_EQ(global(d.e()).StanzaPrecedente, number_of(Screen::DIETA_PERSONALIZZATA_SETTIMANA));
        EXPECT_TRUE(d.disegnato("Sample Plan: Wednesday"));
    }
}

TEST(DietWeek, TheEditRowOpensTheCalculatorAtItsTopAndTheDisclaimerRowItsSheet) {
    Dieta d;
    d.dati(completi());
    d.apri(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
    d.app.step();
    // Stands for a scroll position left over from an earlier visit. The edit row has to clear it,
    // or the calculator would open part of the way down.
    global<BodyGlobals>(d.e()).fabbisogno_yview = 700;
    auto* modifica = d.riga<DIETA_PERSONALIZZATA_ITEM_INFO>("Edit Profile");
    ASSERT_NE(modifica, nullptr);
    // Puts the top of the row at 500 on the display, so the tap at 535 hits the middle of its 70
    // height.
    d.e().view().y = modifica->y - 500;
    d.app.tap(200, 535);
    EXPECT_EQ(global<BodyGlobals>(d.e()).fabbisogno_yview, 0);
    ASSERT_TRUE(d.e().exists<ANIMA_RIPPLE_SINISTRA>());
    EXPECT_EQ(d.app.first<ANIMA_RIPPLE_SINISTRA>()->y, 535);
    d.app.step(20);
    EXPECT_EQ(d.app.screenName(), "DIETA_CALCOLO_FABBISOGNO_CALORICO");
    EXPECT_EQ(d.e().view().y, 0);

    d.apri(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
    d.app.step();
    // Looked up after the week was opened again, because the rows of the first visit went away
    // with their screen.
    auto* avvertenze = d.riga<DIETA_PERSONALIZZATA_ITEM_INFO>("Terms and Conditions");
    ASSERT_NE(avvertenze, nullptr);
    d.e().view().y = avvertenze->y - 500;
    d.app.tap(200, 535);
    // This row opens its sheet through the overlay and not through the ripple of the edit row.
    EXPECT_TRUE(d.e().exists<ANIMA_OVERLAY>());
    d.app.step(30);
    EXPECT_EQ(d.app.screenName(), "DIETA_INFO");
}

// The transition from a row at display y Y - 35 on the desktop (L 150, M 934): the frame it
// changes screen on and the frame it ends on, counted from its first step.
TEST(DietDayTransition, ChangesAndEndsOnTheFramesItsRulesGive) {
    // Start height of the transition, then the frames on which the screen has changed, the object
    // is gone and the title is first shown.
    struct Caso {
        double Y;
        int cambio, fine, titolo;
    };
    // From 850: v = 100, b1 reaches L on frame 7 and the line is on at frame 8; b2 starts past
    // M, so the bottom is on at frame 1. From 140 (above L): the line is on at once, b2 needs
    // 11 growths from 240 and is found past M on frame 12. Five fifths of opacity follow.
    for (const Caso& c : {Caso{850, 8, 13, 7}, Caso{140, 12, 17, 1}}) {
        Dieta d;
        const int arrivo = d.app.addTestScreen("ARRIVO", [](Engine&) {});
        const int partenza = d.app.addTestScreen("PARTENZA", [&c, arrivo](Engine& en) {
            auto* a = en.create<ANIMA_GIORNO_DIETA>(25, c.Y);
            // Target and title are set right after creation, before the first step can use them.
            a->Stanza = arrivo;
            a->SottoTesto = "Monday";
        });
        d.app.startAt(partenza);
        // A handle and not a pointer, because the transition outlives the screen that made it and
        // then removes itself. Looking up the handle gives null once it is gone, which is how the
        // last frame is found.
        const Handle h = d.app.first<ANIMA_GIORNO_DIETA>()->handle();
        int cambio = 0, fine = 0, titolo = 0;
        for (int f = 1; f <= 30 && fine == 0; ++f) {
            d.app.step();
            auto* a = d.e().find<ANIMA_GIORNO_DIETA>(h);
            if (!a) {
                fine = f;
                break;
            }
            if (a->titoloMostrato() && titolo == 0) titolo = f;
            if (a->cambiato() && cambio == 0) {
                cambio = f;
                // The first fifth of the opacity goes on the change frame itself. From a change on
                // frame 8 the last fifth goes on frame 12, and frame 13 finds the object gone;
                // from 12 the same count gives 17.
                EXPECT_DOUBLE_EQ(a->alpha(), 0.8);
            }
            if (c.Y < 150 && f == 2) {
                EXPECT_EQ(a->a2(), 150 + 71);
            }
        }
        EXPECT_EQ(cambio, c.cambio) << c.Y;
        EXPECT_EQ(fine, c.fine) << c.Y;
        EXPECT_EQ(titolo, c.titolo) << c.Y;
        EXPECT_EQ(d.app.screenName(), "ARRIVO");
    }
}

// A day file with one breakfast food and a fixed lunch. The caller's lines must use the index 1
// and end with a newline, or the lunch heading would run into them.
std::string giorno_con(const std::string& colazione) {
    return "[COLAZIONE]\nNUM_ALI=1\n" + colazione + "[PRANZO]\nNUM_ALI=1\nALI_1=riso\nQUA_1=100\nMIS_1=g\nKAL_1=350\n";
}

TEST(DietDay, FoodsAreScaledToTheTargetAndRowsSizedByTheirText) {
    struct Caso {
        double target;
        const char* alimento;  // the first breakfast food as drawn
        const char* calorie;
    };
    // Amounts and calories are scaled by target / 3300 and rounded. For a target of 2000, 80 g
    // becomes 48.5 and is drawn as 48, while 290 Kcal becomes 175.8 and is drawn as 176. At 3300
    // the file's own numbers appear, and at 0 the foods stay in the list with zeros.
    for (const Caso& c : {Caso{2000, "48 g of oats", "Kcal: 176"}, Caso{3300, "80 g of oats", "Kcal: 290"},
                          Caso{0, "0 g of oats", "Kcal: 0"}}) {
        Dieta d;
        CambioDatiMetab r = completi();
        r.CalorieTarget = c.target;
        d.dati(r);
        d.scrivi("DIETE/INI_DIETA_ProgDietaNormale_GIORNO_1_en.ini",
                 giorno_con("ALI_1=oats\nQUA_1=80\nMIS_1=g\nKAL_1=290\n"));
        global<BodyGlobals>(d.e()).GlobalGiornoDieta = "1";
        d.apri(Screen::DIETA_PERSONALIZZATA_GIORNO);
        EXPECT_TRUE(d.disegnato(c.alimento)) << c.target;
        ASSERT_TRUE(d.disegnato(c.calorie)) << c.target;
        const auto cal = d.app.canvas().find("text", c.calorie).front();
        EXPECT_EQ(cal.text.valign, VAlign::Bottom);
        EXPECT_DOUBLE_EQ(cal.text.xscale, 0.8);
    }

    // An empty unit leaves two blanks; a long name wraps and grows its row by whole lines.
    Dieta d;
    d.dati(completi());
    // Three such names cannot share a line of 400, so the second food is sure to wrap.
    const std::string lungo(20, 'x');
    d.scrivi("DIETE/INI_DIETA_ProgDietaNormale_GIORNO_1_en.ini",
             "[COLAZIONE]\nNUM_ALI=2\nALI_1=egg\nQUA_1=3300\nKAL_1=3300\nALI_2=" + lungo + " " + lungo + " " + lungo +
                 "\nQUA_2=3300\nMIS_2=g\nKAL_2=3300\n");
    global<BodyGlobals>(d.e()).GlobalGiornoDieta = "1";
    global(d.e()).GlobalProgrammaCorrente = "ProgDietaNormale";
    d.apri(Screen::DIETA_PERSONALIZZATA_GIORNO);
    const auto righe = d.e().all<DIETA_PERSONALIZZATA_ITEM_ALIMENTO>();
    ASSERT_EQ(righe.size(), 2u);
    // 3300 scaled to the record's target of 2873 gives 2873 itself. The egg has no unit, which
    // leaves the blanks on both sides of it next to each other.
    EXPECT_EQ(righe[0]->testo_alimento(), "2873  of egg");
    EXPECT_EQ(righe[0]->AltezzaItem,
              d.app.canvas().measureText(righe[0]->testo_alimento(),
                                         DIETA_PERSONALIZZATA_ITEM_ALIMENTO::stile_alimento(450 - 50)).h + 80);
    // Both rows carry the same fixed 80 around their text, so the difference is text alone: at
    // least two more lines of 30 each.
    const double extra = righe[1]->AltezzaItem - righe[0]->AltezzaItem;
    EXPECT_GE(extra, 60);
    EXPECT_EQ(std::fmod(extra, 30), 0);
    // Rows are stacked by their real heights with a gap of 1, so a row that grows pushes the next
    // one down.
    EXPECT_EQ(righe[1]->y, righe[0]->y + righe[0]->AltezzaItem + 1);
}

TEST(DietDay, ADayWithoutFoodsIsShorterThanTheDisplayAndStillScrolls) {
    Dieta d("en", SystemProfile::Android);
    d.dati(completi());
    global<BodyGlobals>(d.e()).GlobalGiornoDieta = "2";
    // Starts from the full display height, so the 646 below shows that the screen sets its own
    // height, even to less than the display.
    d.e().setScreenSize(Screen::DIETA_PERSONALIZZATA_GIORNO, 576, 1024);
    d.apri(Screen::DIETA_PERSONALIZZATA_GIORNO);
    EXPECT_EQ(d.altezza(), 646);
    EXPECT_TRUE(d.e().exists<SCROLL_MAIN>());
    EXPECT_EQ(d.viste("ROOM_DIETA_PERSONALIZZATA_GIORNO"), 1);
    // The three snack headings are drawn although no day file was written.
    EXPECT_EQ(d.app.canvas().find("text", "Snack:").size(), 3u);
    EXPECT_TRUE(d.disegnato("Sample Plan: Tuesday"));
}

TEST(DietDay, OnlyTheSevenDayKeysOpenTheirOwnDay) {
    struct Caso {
        const char* chiave;
        const char* file;
        const char* giorno;
    };
    // Keys other than "1" to "7" fall back to day 1: an empty one, an Italian day name, a number
    // past the week, and a text that looks like a path.
    for (const Caso& c : {Caso{"1", "1", "Monday"}, Caso{"4", "4", "Thursday"}, Caso{"7", "7", "Sunday"},
                          Caso{"", "1", "Monday"}, Caso{"Lunedì", "1", "Monday"}, Caso{"8", "1", "Monday"},
                          Caso{"../x", "1", "Monday"}}) {
        Dieta d;
        d.dati(completi());
        // Each file names its own day in its food, so the drawn text shows which file was read,
        // and the title is checked apart from it.
        for (int n = 1; n <= 7; ++n)
            d.scrivi("DIETE/INI_DIETA_ProgDietaNormale_GIORNO_" + std::to_string(n) + "_en.ini",
                     "[COLAZIONE]\nNUM_ALI=1\nALI_1=food of day " + std::to_string(n) + "\nQUA_1=33\nMIS_1=g\nKAL_1=33\n");
        global<BodyGlobals>(d.e()).GlobalGiornoDieta = c.chiave;
        d.apri(Screen::DIETA_PERSONALIZZATA_GIORNO);
        EXPECT_TRUE(d.app.canvas().drewText(std::string("food of day ") + c.file)) << c.chiave;
        EXPECT_TRUE(d.disegnato(std::string("Sample Plan: ") + c.giorno)) << c.chiave;
    }
}

TEST(SimpleDiet, TheOlderWeekOpensItsDaysByItalianNames) {
    Dieta d("en", SystemProfile::Android);
    // Sections carry Italian day names even in the English file, since the day key is used as the
    // section name and the title is translated separately.
    d.scrivi("DIETE/SCR_ProgDietaSemplice_TESTO_en.ini",
             "[Lunedì]\nConsiglio=Drink water.\nColazione=Oats.\nSpuntinoMattina=An apple.\nPranzo=Pasta.\n"
             "SpuntinoPomeriggio=Yoghurt.\nCena=Fish.\n");
    d.app.startAt(Screen::MAIN_HOME);
    d.app.step();
    VECCHIA_DIETA(d.e());
    d.app.step(3);
    ASSERT_EQ(d.app.screenName(), "DIETA_SETTIMANA");
    EXPECT_EQ(global(d.e()).GlobalProgrammaCorrente, "ProgDietaSemplice");
    // 435 above the rows, seven rows of 105 and 35 below them: 1205, so this week also scrolls.
    EXPECT_EQ(d.altezza(), 435 + 7 * 105 + 35);
    EXPECT_EQ(d.viste("ROOM_DIETA_SETTIMANA"), 2);
    ITEM_DIETA_GIORNO* lunedi = d.riga<ITEM_DIETA_GIORNO>("Lunedì");
    ASSERT_NE(lunedi, nullptr);
    // The view is still at the top here, so the row's place on the screen is also its place on the
    // display.
    d.app.tap(200, lunedi->y + 45);
    d.app.step(40);
    ASSERT_EQ(d.app.screenName(), "DIETA_GIORNO");
    EXPECT_EQ(global<BodyGlobals>(d.e()).GlobalGiornoDieta, "Lunedì");
    EXPECT_TRUE(d.disegnato("Sample Plan: Monday"));
    for (const char* s : {"TIP", "Drink water.", "BREAKFAST", "Oats.", "LUNCH", "Fish."}) EXPECT_TRUE(d.disegnato(s)) << s;
    EXPECT_EQ(d.app.canvas().find("text", "SNACK").size(), 2u);
    EXPECT_TRUE(d.e().exists<SCROLL_MAIN>());
    // The side menu fills its column as on the week.
    EXPECT_EQ(d.e().count<BARRA_LATO>(), 1);
    EXPECT_TRUE(d.disegnato("HOME"));

    // The button at the foot goes back to the week; at the end of the scroll the last block
    // ends above it.
    Button* torna = d.app.first<Button>();
    ASSERT_NE(torna, nullptr);
    const ShellGlobals& g = global(d.e());
    // Must match the style the day screen draws its blocks with, or the sum of heights below would
    // not fit the screen height.
    TextStyle st;
    st.wrapWidth = g.AreaSinistra - 50 - 40;
    st.lineSep = 30;
    double testi = 0;
    for (const std::string& t : d.app.first<DIETA_GIORNO>()->testi()) testi += d.app.canvas().measureText(t, st).h;
    // The fixed parts add up to 1000, so the height is the six texts plus 1000.
    EXPECT_EQ(d.altezza(), 140 + testi + 360 + 300 + 100 + 100);
    EXPECT_EQ(torna->area.y1, 1024 - 100 + 20);
    // The blocks end at testi + 875. At the end of the scroll the view stands at testi + 1000 -
    // 1024 = testi - 24, which puts that end at 899 on the display, 45 above the button's top edge
    // at 944.
    const double fineBlocchi = 240 + testi + 6 * 85 + 5 * 25;
    EXPECT_LT(fineBlocchi - (d.altezza() - 1024), torna->area.y1);
    d.app.tap((torna->area.x1 + torna->area.x2) / 2, (torna->area.y1 + torna->area.y2) / 2);
    d.app.step(2);
    EXPECT_EQ(d.app.screenName(), "DIETA_SETTIMANA");
}

TEST(SimpleDiet, ADayKeyThatIsNoItalianWeekdayIsAHolidayWithoutTexts) {
    struct Caso {
        const char* lingua;
        const char* chiave;
        const char* giorno;
        int vuoti;
    };
    for (const Caso& c : {Caso{"en", "3", "HOLIDAY", 6}, Caso{"es", "", "FIESTA", 6}, Caso{"it", "3", "FESTA", 6},
                          Caso{"it", "Mercoledì", "Mercoledì", 0}, Caso{"es", "Sabato", "Sábado", 0}}) {
        Dieta d(c.lingua);
        // All three languages get a file, so placeholders in a case come from the day key and not
        // from a missing text.
        for (const char* l : {"it", "es", "en"})
            d.scrivi(std::string("DIETE/SCR_ProgDietaSemplice_TESTO_") + l + ".ini",
                     "[Mercoledì]\nConsiglio=a\nColazione=b\nSpuntinoMattina=c\nPranzo=d\nSpuntinoPomeriggio=e\nCena=f\n"
                     "[Sabato]\nConsiglio=a\nColazione=b\nSpuntinoMattina=c\nPranzo=d\nSpuntinoPomeriggio=e\nCena=f\n");
        // Set by hand, because the test opens the day directly and does not come through
        // VECCHIA_DIETA.
        global(d.e()).GlobalProgrammaCorrente = "ProgDietaSemplice";
        global<BodyGlobals>(d.e()).GlobalGiornoDieta = c.chiave;
        d.apri(Screen::DIETA_GIORNO);
        const DIETA_GIORNO* giorno = d.app.first<DIETA_GIORNO>();
        ASSERT_NE(giorno, nullptr);
        EXPECT_EQ(giorno->giorno(), c.giorno) << c.lingua << " " << c.chiave;
        // Either all six texts of the day are the placeholder or none is.
        EXPECT_EQ(static_cast<int>(d.app.canvas().find("text", "NessunaDescrizione").size()), c.vuoti)
            << c.lingua << " " << c.chiave;
    }
}

}  // namespace
}  // namespace fortivo
