/*
 * Drives the goals list, the goal detail and the statistics screen through a test app, then checks
 * screen names, drawn text and stored files. One fixture fixes the display, language and bottom
 * band, so that tap coordinates keep their meaning from test to test; a second one builds on it
 * and writes an id, a consent value and a calorie total to the settings file. Those settings go in
 * before the screen starts, and frames are stepped after a start or a tap before its effect is
 * checked. Tests about stored goals let successive apps share a temporary folder.
 */
#include <gtest/gtest.h>

#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"
#include "tracking/MAIN_OBIETTIVI.hpp"
#include "tracking/MAIN_STATISTICHE.hpp"
#include "tracking/OBIETTIVO.hpp"
#include "tracking/tracking_globals.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

TestOptions telefono(const std::filesystem::path& dati = {}, const std::string& lingua = "en") {
    TestOptions o;
    // The app does not start by itself, so a test can prepare files and globals first and then
    // choose its own screen.
    o.startApp = false;
    o.system = SystemProfile::Android;
    o.display = {1080, 2340};
    o.language = lingua;
    o.dataDir = dati;
    return o;
}

// The app on a phone: 472 wide, AreaSinistra 430, the sheet 372 wide from x 50; a 74 band.
struct Obiettivi {
    TestApp app;
    explicit Obiettivi(const std::filesystem::path& dati = {}, const std::string& lingua = "en")
        : app(telefono(dati, lingua)) {
        INI_GEOMETRIA(app.engine());
        // Written after INI_GEOMETRIA has run, so these two values replace whatever it left there.
        global(app.engine()).GlobalLingua = lingua;
        global(app.engine()).BarraSottoH = 74;
    }
    void open(Screen s) {
        app.startAt(s);
        app.step(3);
    }
    ShellGlobals& g() { return global(app.engine()); }
    // Reads the list from disk at each call, so a test sees what was really stored and not a copy
    // held by a screen.
    TextList lista() { return read_list_file(app.engine(), g().File_Ini_Lista_Obiettivi); }
    // Taps on the detail's button band: the left button, the right button.
    void fatto() { app.tap(150, 880); app.step(3); }
    // The sheet runs from x 50 to 422 with its middle at 236, so 150 falls in the left half and
    // 320 in the right.
    void nonCiRiesco() { app.tap(320, 880); app.step(3); }
    std::vector<bool> spunte() {
        std::vector<bool> v;
        // Indexes count from 0 while the file holds goal numbers from 1: a stored "3" shows up as
        // spunte()[2].
        for (int i = 0; i < 8; ++i) v.push_back(obiettivo_fatto(app.engine(), i));
        return v;
    }
};

TEST(Goals, NoFileEightUntickedRowsAndBothButtons) {
    Obiettivi t;
    t.open(Screen::MAIN_OBIETTIVI);
    EXPECT_EQ(t.app.engine().count<ITEM_OBIETTIVO>(), 8);
    EXPECT_EQ(t.app.engine().screenSize(Screen::MAIN_OBIETTIVI).h, MAIN_OBIETTIVI::kAltezza);
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(t.spunte(), std::vector<bool>(8, false));
    EXPECT_TRUE(t.app.canvas().drewText("CHALLENGE 3"));
    t.app.tap(100, 250);
    t.app.step(3);
    ASSERT_EQ(t.app.screenName(), "OBIETTIVO");
    EXPECT_TRUE(t.app.canvas().drewText("I did it!"));
    EXPECT_TRUE(t.app.canvas().drewText("I can't!"));
    EXPECT_EQ(t.app.first<OBIETTIVO>()->descrizione().substr(0, 6), "Do 20 ");
}

TEST(Goals, DidItKeepsTheGoalAcrossARestartAndAnAppReset) {
    test::TempDir dati;
    {
        Obiettivi t(dati.path());
        t.open(Screen::MAIN_OBIETTIVI);
        // Rows start at y 180 and are 170 apart, so this is y 580, inside the third row (520 to
        // 690).
        t.app.tap(100, 180 + 2 * 170 + 60);  // goal 3
        t.app.step(3);
        ASSERT_EQ(t.app.screenName(), "OBIETTIVO");
        t.fatto();
        EXPECT_EQ(t.app.messageBox().shown.back(), "TARGET COMPLETED");
        EXPECT_EQ(t.app.screenName(), "MAIN_OBIETTIVI");
        EXPECT_EQ(t.lista(), (TextList{"3"}));
        EXPECT_TRUE(t.spunte()[2]);
        // The main settings file goes; the list file is not it.
        std::filesystem::remove(data_file(t.app.engine(), t.g().IniPrincipale));
    }
    // The first app has left its scope by now, so this one can know goal 3 only from the files in
    // the shared folder.
    Obiettivi t(dati.path());
    t.open(Screen::MAIN_OBIETTIVI);
    EXPECT_EQ(t.spunte(), (std::vector<bool>{false, false, true, false, false, false, false, false}));
    t.app.tap(100, 180 + 2 * 170 + 60);
    t.app.step(3);
    ASSERT_TRUE(t.app.first<OBIETTIVO>()->fatto());
    EXPECT_TRUE(t.app.canvas().drewText("CLOSE"));
    EXPECT_FALSE(t.app.canvas().drewText("I did it!"));
    t.nonCiRiesco();  // where "I can't!" was, the close button now spans the band
    EXPECT_EQ(t.app.screenName(), "MAIN_OBIETTIVI");
    // Closing a goal that is already done must not add a second "3".
    EXPECT_EQ(t.lista(), (TextList{"3"}));
}

TEST(Goals, TheDetailOpenedAloneAddsToTheGoalsInTheFile) {
    test::TempDir dati;
    {
        Obiettivi t(dati.path());
        ASSERT_TRUE(write_list_file(t.app.engine(), t.g().File_Ini_Lista_Obiettivi, TextList{"1", "5"}));
    }
    // The order of the passes matters: the first appends 3 after the stored 1 and 5, and the
    // second finds goal 5 done and must leave the list as it is. That is why both expect 1, 5, 3.
    for (int riga : {2, 4}) {  // goal 3 not done yet, goal 5 done before
        Obiettivi t(dati.path());
        // With no list screen to tap, the row has to be set by hand before the detail opens.
        global<TrackingGlobals>(t.app.engine()).GlobalRigaArrayCorrente = riga;
        t.open(Screen::OBIETTIVO);
        ASSERT_EQ(t.app.screenName(), "OBIETTIVO");
        EXPECT_EQ(t.app.first<OBIETTIVO>()->fatto(), riga == 4);
        t.fatto();
        EXPECT_EQ(t.lista(), (TextList{"1", "5", "3"}));
    }
}

TEST(Goals, ICantStoresNothingAndTheScrollComesBack) {
    Obiettivi t;
    t.open(Screen::MAIN_OBIETTIVI);
    // Scrolled by 400, a tap at 600 lands on content y 1000, and (1000 - 180) / 170 gives row
    // index 4.
    t.app.engine().view().y = 400;
    t.app.tap(100, 600);  // content y 1000: goal 5
    t.app.step(3);
    ASSERT_EQ(t.app.screenName(), "OBIETTIVO");
    EXPECT_EQ(global<TrackingGlobals>(t.app.engine()).GlobalRigaArrayCorrente, 4);
    t.nonCiRiesco();
    EXPECT_EQ(t.app.screenName(), "MAIN_OBIETTIVI");
    EXPECT_EQ(t.app.engine().view().y, 400);
    // Declining must not even create the list file, which is stricter than finding it empty.
    EXPECT_FALSE(t.app.fileExists(t.g().File_Ini_Lista_Obiettivi));
    EXPECT_TRUE(t.app.messageBox().shown.empty());
}

TEST(Goals, RowBandAndHeaderTaps) {
    struct Case {
        double x, y;
        const char* screen;
    };
    // Taps at 900 and 1000 both lie within goal 5 (860 to 1030), so only the bottom band explains
    // their different results. In the header, 200 and 300 fall on either side of the middle, 236.
    const Case cases[] = {
        {100, 185, "MAIN_OBIETTIVI"},    // on goal 1, within 40 under the header band
        {100, 1000, "MAIN_OBIETTIVI"},   // on goal 5, over the bottom band
        {100, 900, "OBIETTIVO"},         // goal 5 above the band
        {200, 110, "MAIN_OBIETTIVI"},    // the header's left half, past the arrow
        {300, 110, "MAIN_STATISTICHE"},  // its right half
    };
    for (const Case& c : cases) {
        // A new app for each case, because a tap that changes screen would spoil the next one.
        Obiettivi t;
        t.open(Screen::MAIN_OBIETTIVI);
        t.app.tap(c.x, c.y);
        t.app.step(3);
        EXPECT_EQ(t.app.screenName(), c.screen) << c.x << "," << c.y;
        if (std::string(c.screen) == "MAIN_STATISTICHE") {
            EXPECT_EQ(t.app.engine().screenSize(Screen::MAIN_STATISTICHE).h, 1071);
            EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 0);
        }
    }
}

TEST(Goals, LevelWords) {
    EXPECT_EQ(TXT_LIVELLI_MULTI("it", "Difficile"), "Difficile");
    EXPECT_EQ(TXT_LIVELLI_MULTI("es", "Difficile"), "HARD");
    EXPECT_EQ(TXT_LIVELLI_MULTI("en", "Facile"), "EASY");
    EXPECT_EQ(TXT_LIVELLI_MULTI("it", "Medio"), "MEDIUM");
    Obiettivi t({}, "es");
    t.g().GlobalLingua = "es";
    // Index 1 is the second goal; its label is expected in Spanish with the level word in English.
    global<TrackingGlobals>(t.app.engine()).GlobalRigaArrayCorrente = 1;
    t.open(Screen::OBIETTIVO);
    EXPECT_TRUE(t.app.canvas().drewText("Grado de dificultad: HARD"));
}

// Statistics: the check one frame after the start.
struct Statistiche : Obiettivi {
    void consenso(const std::string& id, const std::string& trattamento) {
        IniFile ini(data_file(app.engine(), g().IniPrincipale));
        // An empty argument leaves its key out of the file, so the tests can tell a missing value
        // from a stored one such as "0".
        if (!id.empty()) ini.writeString("InfoBase", "FACEBOOK_id", id);
        if (!trattamento.empty())
            ini.writeString("AUTORIZZAZIONI", "AUTORIZZAZIONE_TRATTAMENTO_DATI", trattamento);
        // An easily recognised total: finding "12.50" on the canvas shows that the totals were
        // drawn.
        ini.writeReal("InfoBase", "CalorieTotali", 12.5);
        ini.close();
    }
};

TEST(Statistics, WithoutIdOrConsentGoesToTheConsentDialog) {
    // Each pair fails for at least one reason: an id that is missing or "NOONE", or a consent
    // value other than "1".
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"}, {"NOONE", "1"}, {"12345", "0"}, {"12345", "-1"}, {"12345", ""}, {"", ""}};
    for (const auto& [id, trattamento] : cases) {
        Statistiche t;
        t.consenso(id, trattamento);
        t.app.startAt(Screen::MAIN_STATISTICHE);
        t.app.step(2);
        auto* o = t.app.first<ANIMA_OVERLAY>();
        ASSERT_NE(o, nullptr) << id << " " << trattamento;
        EXPECT_EQ(o->Stanza, number_of(Screen::MAGICA));
        EXPECT_EQ(t.g().StanzaPrecedente, number_of(Screen::MAIN_STATISTICHE));
        EXPECT_EQ(t.g().OGGETTO_MAGICO, number_of(Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI));
        // Besides opening the dialog, the screen has to keep its content hidden, so no totals
        // appear behind it.
        EXPECT_FALSE(t.app.first<MAIN_STATISTICHE>()->contenutoVisibile());
        EXPECT_FALSE(t.app.canvas().drewText("12.50"));
        EXPECT_EQ(t.app.engine().count<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(), 0);
    }
}

TEST(Statistics, PassedShowsTheTotalsAndStartsOneSweeper) {
    for (bool giaUno : {false, true}) {
        Statistiche t;
        t.consenso("12345", "1");
        t.g().MinutiAllenamento = 37.4;
        t.app.startAt(Screen::MAIN_STATISTICHE);
        // Created after the start but before the first step, so the sweeper already exists when
        // the screen makes its check; the count must then stay at one.
        if (giaUno) t.app.engine().create<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(0, 0);
        EXPECT_FALSE(t.app.first<MAIN_STATISTICHE>()->contenutoVisibile());
        t.app.step(3);
        EXPECT_TRUE(t.app.first<MAIN_STATISTICHE>()->contenutoVisibile());
        // Minutes are drawn whole, 37.4 as "37", and calories with two decimals, 12.5 as "12.50".
        EXPECT_TRUE(t.app.canvas().drewText("37"));
        EXPECT_TRUE(t.app.canvas().drewText("12.50"));
        EXPECT_EQ(t.app.engine().count<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(), 1);
        EXPECT_EQ(t.app.engine().count<ANIMA_OVERLAY>(), 0);
    }
    // Nothing finished yet: zeros.
    Statistiche t;
    t.consenso("12345", "1");
    {
        // Reopens the file that consenso wrote and changes just the calories, so the id and
        // consent still pass. The inner scope ends the IniFile before the screen starts.
        IniFile ini(data_file(t.app.engine(), t.g().IniPrincipale));
        ini.writeReal("InfoBase", "CalorieTotali", 0);
    }
    t.app.startAt(Screen::MAIN_STATISTICHE);
    t.app.step(3);
    EXPECT_TRUE(t.app.canvas().drewText("0"));
    EXPECT_FALSE(t.app.canvas().drewText("12.50"));
}

}  // namespace
}  // namespace fortivo
