/*
 * Covers the link tester, the counters editor, the developer row actions and the diagnostic
 * widget. Globals and files are prepared before the part that reads them runs; the tests then act
 * by tap or by action name and look at the engine's objects, the stored data or the drawn text.
 * Results of the editor are read back through a new IniFile, so a change held only in memory would
 * not pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "settings/DEBUG_PULSANTI.hpp"
#include "settings/DEBUG.hpp"
#include "settings/DEBUG_RESETTA.hpp"
#include "settings/settings_globals.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

TEST(LinkTester, TakesTheOtherLanguagesFirstAndLeavesTheUsersOwn) {
    TestApp app(TestOptions{.startApp = false});
    // The user's language comes last in the list, after the other two. The tester has to pass
    // through each language to make its rows, and the global must be es again afterwards.
    global(app.engine()).GlobalLingua = "es";
    app.startAt(Screen::DEBUG_PULSANTI);
    app.step(2);
    std::vector<std::string> titles;
    for (ITEM_TITOLO_SOCIAL* t : app.engine().all<ITEM_TITOLO_SOCIAL>()) titles.push_back(t->TestoTitolo);
    EXPECT_EQ(titles, (std::vector<std::string>{"PULSANTI LINK - it", "PULSANTI LINK - en",
                                                "PULSANTI LINK - es"}));
    EXPECT_EQ(global(app.engine()).GlobalLingua, "es");
    std::vector<std::string> captions;
    for (ITEM_SETTING* r : app.engine().all<ITEM_SETTING>()) {
        captions.push_back(r->TestoItem);
        EXPECT_EQ(r->ScriptDaEseguire, "URL_OPEN") << r->TestoItem;
        EXPECT_EQ(r->rowHeight(), 80) << r->TestoItem;
    }
    // Stops before the indexing below could run past the end. There are seven rows for each
    // language, so index 3 is the fourth Italian row, 18 the fifth Spanish one and 20 the last.
    ASSERT_EQ(captions.size(), 21u);
    EXPECT_EQ(captions[3], "TxtLinkTwitter it");
    EXPECT_EQ(captions[18], "LinkQuestaAppToStore - es");
    EXPECT_EQ(captions[20], "LinkPrivacy - es");
}

// The editor over a settings file with the given counters.
struct Editor {
    // The inner block ends the IniFile before the screen starts, so the editor finds the counters
    // on disk. NumeroAllenamenti is set as a global only and is missing from the file until a tap
    // writes it.
    Editor() : app(TestOptions{.startApp = false}) {
        {
            IniFile ini(app.dataDir() / "Data_1.ini");
            ini.writeReal("InfoContatori", "ContatoreP5", 4);
            ini.writeReal("InfoBase", "RaccoltaPunti", 10);
        }
        global(app.engine()).NumeroAllenamenti = 2;
        app.startAt(Screen::DEBUG_RESETTA);
        app.step();
    }
    // The default of -99 stands for a key that was never written, which no bar could produce here
    // by a single tap.
    double stored(const char* section, const char* key) {
        IniFile ini(app.dataDir() / "Data_1.ini");
        return ini.readReal(section, key, -99);
    }
    TestApp app;
};

// The bars lie 70 apart, and one tap moves a value by one: a tap at x 100 takes NumeroAllenamenti
// from 2 to 1, one at x 400 to 3. A tap that misses leaves it at -99, as the key is not in the
// file, while RaccoltaPunti keeps the 10 that the file began with.
TEST(CountersEditor, EachHalfOfABarLowersOrRaisesItsValueInTheFileAtOnce) {
    struct Case {
        double x, y;
        const char* section;
        const char* key;
        double expected;
    };
    const Case cases[] = {
        {100, 50, "InfoBase", "ChiediVoto", 0},       {400, 50, "InfoBase", "ChiediVoto", 1},
        {100, 120, "InfoBase", "NumeroAllenamenti", 1}, {400, 120, "InfoBase", "NumeroAllenamenti", 3},
        {100, 190, "InfoContatori", "ContatoreP5", 3},  {400, 190, "InfoContatori", "ContatoreP5", 5},
        {100, 260, "InfoBase", "RaccoltaPunti", 9},     {400, 260, "InfoBase", "RaccoltaPunti", 11},
        // The middle and the edges change nothing.
        {288, 120, "InfoBase", "NumeroAllenamenti", -99}, {400, 90, "InfoBase", "NumeroAllenamenti", -99},
        {400, 150, "InfoBase", "NumeroAllenamenti", -99}, {20, 260, "InfoBase", "RaccoltaPunti", 10},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no earlier tap adds to the value under test.
        Editor ed;
        // No tap gate holds the editor.
        global(ed.app.engine()).Disattivato = 1;
        ed.app.tap(c.x, c.y);
        EXPECT_EQ(ed.stored(c.section, c.key), c.expected) << c.x << "," << c.y;
    }
}

TEST(CountersEditor, EsciGoesHome) {
    Editor ed;
    // The same x of 288 does nothing on a bar but works here, one row below the last of them.
    ed.app.tap(288, 330);
    ed.app.step();
    EXPECT_EQ(ed.app.screenName(), "MAIN_HOME");
}

TEST(DeveloperSwitches, TheStyleSettersAndTheVisualToggleSetTheirGlobals) {
    TestApp app(TestOptions{.startAt = Screen::MAIN_HOME});
    SettingsGlobals& sg = global<SettingsGlobals>(app.engine());
    // Starts at 4, which none of the three actions sets, so each check sees a real change.
    EXPECT_EQ(sg.GlobalQualeMenu, 4);
    struct Case {
        const char* action;
        int menu;
    };
    for (const Case& c : {Case{"DEBUG_MENU_COLORATO", 1}, Case{"DEBUG_MENU_GRIGIO", 2},
                          Case{"DEBUG_MENU_GRIGIO_CHIARO", 3}}) {
        ASSERT_TRUE(run_row_action(app.engine(), c.action, {}));
        EXPECT_EQ(sg.GlobalQualeMenu, c.menu) << c.action;
    }
    ShellGlobals& g = global(app.engine());
    // Set by hand because the starting value depends on the system; the two toggles then go up and
    // back down.
    g.VisualDebug = 0;
    run_row_action(app.engine(), "TOGGLE_VISUAL_DEBUG", {});
    EXPECT_EQ(g.VisualDebug, 1);
    run_row_action(app.engine(), "TOGGLE_VISUAL_DEBUG", {});
    EXPECT_EQ(g.VisualDebug, 0);
}

TEST(DeveloperSwitches, TheTestWeightRunTwiceLeavesOneEntryForSeventhJulyAndTheOtherDays) {
    TestApp app(TestOptions{.startAt = Screen::MAIN_HOME});
    // Puts the clock in 2026, the year used in the stored dates, so the result does not depend on
    // the day the test runs.
    app.clock().set({2026, 3, 2, 9, 30, 45, 1});
    const ShellGlobals& g = global(app.engine());
    ProtectedStore store(app.dataDir());
    ASSERT_TRUE(store.save(g.NomeFileTrackPesoInKg, {{"7-7-2026", std::string("80")}, {"1-3-2026", std::string("81")}}));
    ASSERT_TRUE(store.save(g.NomeFileTrackPesoInLb, {{"7-7-2026", 176.0}, {"1-3-2026", 179.0}}));
    // The second run must overwrite the entry the first one wrote. Comparing whole maps catches a
    // duplicate as well as a lost entry for 1 March.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(run_row_action(app.engine(), "DEBUG_SETTA_PESO_ANTICO", {}));
    EXPECT_EQ(store.load(g.NomeFileTrackPesoInKg).map,
              (StoreMap{{"7-7-2026", std::string("117")}, {"1-3-2026", std::string("81")}}));
    // The two files differ in type as well as unit: kilograms are kept as text, pounds as a
    // number. 117 kg is about 257.9 lb, stored as 258.
    EXPECT_EQ(store.load(g.NomeFileTrackPesoInLb).map, (StoreMap{{"7-7-2026", 258.0}, {"1-3-2026", 179.0}}));
}

TEST(DeveloperSwitches, TheDiagnosticWidgetShowsTheLanguageAndTheProgramme) {
    TestApp app(TestOptions{.startAt = Screen::MAIN_HOME});
    global(app.engine()).GlobalLingua = "es";
    app.engine().create<DEBUG>(0, 0);
    app.step();
    EXPECT_TRUE(app.canvas().drewText("ROOM: es"));
    // The test sets the language but not the programme: P5 is what is current once home has
    // started.
    EXPECT_TRUE(app.canvas().drewText("GlPrCo: P5"));
}

}  // namespace
}  // namespace fortivo
