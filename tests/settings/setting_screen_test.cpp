/*
 * Drives the settings list and the language and units sheets by taps, and checks the saved values,
 * the icons of the rows and the screen that opens next. A test prepares the settings file and the
 * globals first, then starts the app, opens the screen and waits until its rows exist. Rows are
 * found by their label and tapped through the scrolled view. Since a toggle or a choice rebuilds
 * the list, rows are looked up again after a tap instead of being kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "consent/consent_test_support.hpp"
#include "platform/ini_file.hpp"
#include "settings/CAMBIA_LINGUA.hpp"
#include "settings/SETTING.hpp"
#include "settings/reminders.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Matches the whole label or the label followed by ": " and a value, as in the developer rows, so
// a longer label that merely begins the same way is passed over. Gives nullptr when no row fits,
// which is how tests check that a row is absent.
ITEM_SETTING* row(TestApp& app, const std::string& label) {
    for (ITEM_SETTING* r : app.engine().all<ITEM_SETTING>())
        if (r->TestoItem == label || r->TestoItem.starts_with(label + ": ")) return r;
    return nullptr;
}

// A tap in the middle of a row, on the display.
void tap_row(TestApp& app, ITEM_SETTING* r) {
    // A failed assertion here leaves only this helper; the calling test goes on to its next line.
    ASSERT_NE(r, nullptr);
    // Rows are placed in the coordinates of the whole list while taps are in those of the display,
    // so the scroll is subtracted: a row at y 700 under a view at 300 is tapped from 400 down.
    app.tap(r->x + 100, r->y + r->rowHeight() / 2 - app.engine().view().y);
    app.step(3);
}

// "absent" tells a key that was not written from one holding an empty text.
std::string stored(TestApp& app, const char* section, const char* key) {
    IniFile ini(app.dataDir() / "Data_1.ini");
    return ini.readString(section, key, "absent");
}

// The settings screen opened from `from`, its rows built and its height fitted.
struct Settings {
    // The order matters: `before` fills the file and globals while nothing has started, the debug
    // flag is set next, and only then does the app start, so start-up code reads the prepared
    // values. The comma expression switches off the automatic start in the by-value copy before
    // that copy is handed to the app.
    explicit Settings(TestOptions o = {}, int debug = 0, Screen from = Screen::MAIN_ARTICOLI,
                      std::function<void(TestApp&)> before = {})
        : app((o.startApp = false, o)) {
        if (before) before(app);
        global(app.engine()).GlobalDebug = debug;
        app.startAt(from);
        app.step();
        app.engine().gotoScreen(Screen::SETTING);
        // The first visit builds the rows and then restarts the screen to fit its height, which
        // takes more frames than a later visit.
        app.step(4);
    }
    // Looks the screen up at each call, because a restart replaces the object and a kept pointer
    // would go stale.
    SETTING* screen() { return app.first<SETTING>(); }
    void close() {
        const Rect c = screen()->closeArea();
        app.tap((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
};

TEST(SettingScreen, TheExitRowIsOnAndroidOnly) {
    for (SystemProfile s : {SystemProfile::Desktop, SystemProfile::Android, SystemProfile::Ios}) {
        Settings st(TestOptions{.system = s});
        EXPECT_EQ(row(st.app, "Close app") != nullptr, s == SystemProfile::Android);
        // Shows that the list was built on each system, so a missing exit row is not just an empty
        // list.
        EXPECT_NE(row(st.app, "Music"), nullptr);
    }
}

TEST(SettingScreen, DrawsNothingOfItsOwnUntilItsRowsAreBuilt) {
    Settings st;
    // Opens the screen anew, since the helper has already run past the frames of interest: on the
    // first there are no rows and no drawing, on the second both are there.
    st.app.engine().gotoScreen(Screen::SETTING);
    st.app.step();
    EXPECT_FALSE(st.screen()->drawsItself());
    EXPECT_EQ(st.app.engine().count<ITEM_SETTING>(), 0);
    st.app.step();
    EXPECT_TRUE(st.screen()->drawsItself());
    EXPECT_NE(row(st.app, "Reminder"), nullptr);
}

TEST(SettingScreen, TheReminderRowShowsOnUntilSwitchedOff) {
    struct Case {
        int state;
        const char* icon;
        const char* after;
        std::size_t left;  // reminders planned after the tap
    };
    // State 2, not answered yet, is shown as on and a tap switches it off like state 1. Switching
    // off removes the two reminders with the chain's tag and leaves the other, so 1 remains;
    // switching on from 0 plans nothing at that moment, so all 3 stay.
    const Case cases[] = {{1, "ICONA_ON", "0", 1}, {2, "ICONA_ON", "0", 1}, {0, "ICONA_OFF", "1", 3}};
    for (const Case& c : cases) {
        Settings st({}, 0, Screen::MAIN_ARTICOLI, [&c](TestApp& a) {
            global(a.engine()).GlobalStatoNotifiche = c.state;
            a.notifications().schedule({2026, 3, 3, 8, 0, 0}, "t", "b", kTagPromemoria);
            a.notifications().schedule({2026, 3, 4, 8, 0, 0}, "t", "b", kTagPromemoria);
            a.notifications().schedule({2026, 3, 4, 8, 0, 0}, "t", "b", "other");
        });
        EXPECT_EQ(row(st.app, "Reminder")->IconaDestra, c.icon) << c.state;
        tap_row(st.app, row(st.app, "Reminder"));
        EXPECT_EQ(stored(st.app, "InfoBase", "GlobalStatoNotifiche"), c.after) << c.state;
        EXPECT_EQ(st.app.notifications().scheduled().size(), c.left) << c.state;
        // The list is rebuilt after the toggle, and the row that shows the new icon is a new
        // object.
        st.app.step(2);
        EXPECT_EQ(row(st.app, "Reminder")->IconaDestra, c.state == 0 ? "ICONA_ON" : "ICONA_OFF");
    }
}

TEST(SettingScreen, ConsentRowsShowOnOnlyForGrantedRecords) {
    struct Case {
        const char* record;
        const char* icon;
        Dialog push, data;
    };
    // Only "1" counts as granted: a refusal and a missing record look alike. The dialog a row
    // opens is the opposite of its state, so a granted record leads to the question about
    // withdrawing and the other two to the question about accepting.
    const Case cases[] = {
        {"1", "ICONA_ON", Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI,
         Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI},
        {"-1", "ICONA_OFF", Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI,
         Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI},
        {nullptr, "ICONA_OFF", Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI,
         Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI},
    };
    for (const Case& c : cases) {
        Settings st({}, 1, Screen::MAIN_ARTICOLI, [&c](TestApp& a) {
            if (!c.record) return;
            IniFile ini(a.dataDir() / "Data_1.ini");
            ini.writeString("AUTORIZZAZIONI", "AUTORIZZAZIONE_NOTIFICHE_PUSH", c.record);
            ini.writeString("AUTORIZZAZIONI", "AUTORIZZAZIONE_TRATTAMENTO_DATI", c.record);
        });
        const std::string r = c.record ? c.record : "none";
        ITEM_SETTING* push = row(st.app, "Notifications");
        ITEM_SETTING* data = row(st.app, "Personal data");
        EXPECT_EQ(push->IconaDestra, c.icon) << r;
        EXPECT_EQ(push->ISTANZA_DA_CREARE, number_of(c.push)) << r;
        EXPECT_EQ(data->ISTANZA_DA_CREARE, number_of(c.data)) << r;
        EXPECT_EQ(data->RoomGoto, number_of(Screen::MAGICA)) << r;
        // Without a settings file the developer rows show the defaults.
        if (!c.record) {
            EXPECT_EQ(row(st.app, "email")->TestoItem, "email: NOONE");
            EXPECT_EQ(row(st.app, "AUTORIZZAZIONE NOTIFICHE PUSH")->TestoItem,
                      "AUTORIZZAZIONE NOTIFICHE PUSH: 0");
        }
    }
}

TEST(SettingScreen, AToggleReopensTheListWhereItStood) {
    Settings st({}, 1);
    // A scroll other than zero, so that a list reopened at its top would be noticed.
    st.app.engine().view().y = 300;
    tap_row(st.app, row(st.app, "Voice"));
    EXPECT_EQ(stored(st.app, "InfoBase", "StatoVoce"), "0");
    st.app.step(2);
    EXPECT_EQ(st.app.engine().view().y, 300);
    EXPECT_EQ(st.g().GlobalYviewSetting, 300);
    EXPECT_EQ(row(st.app, "Voice")->IconaDestra, "ICONA_OFF");
}

TEST(SettingScreen, CloseReturnsToTheOpenerUnlessTheScreenRestarted) {
    Settings st;
    // The first visit fits the screen's height, and a restart records the screen itself.
    st.close();
    EXPECT_EQ(st.app.screenName(), "MAIN_HOME");

    // From a screen that records itself, on a later visit that needs no restart.
    st.app.engine().gotoScreen(Screen::MAIN_ARTICOLI);
    st.app.step();
    // Stands for an opener that records itself as the screen to return to; the close button reads
    // it.
    st.g().StanzaPrecedente = number_of(Screen::MAIN_ARTICOLI);
    st.app.engine().gotoScreen(Screen::SETTING);
    st.app.step(3);
    // While this flag is set a tap on the close button must do nothing; the same tap works as soon
    // as it is cleared.
    st.g().Disattivato = 1;
    st.close();
    EXPECT_EQ(st.app.screenName(), "SETTING");
    st.g().Disattivato = 0;
    st.close();
    EXPECT_EQ(st.app.screenName(), "MAIN_ARTICOLI");
}

TEST(SettingScreen, DeveloperDisplayRowsGoHomeAndTheLockFollowsTheEmail) {
    // Has to be set before the app starts, because the stored email is compared with this list
    // during start-up.
    test::ScopedEnv developers("FORTIVO_DEVELOPER_MAIL_ADDRESSES", "developer@quorbel.example");
    Settings st({}, 0, Screen::MAIN_ARTICOLI, [](TestApp& a) {
        IniFile ini(a.dataDir() / "Data_1.ini");
        ini.writeString("InfoBase", "email", "developer@quorbel.example");
    });
    // The helper was given debug 0, so the 1 comes from the stored email being on the developer
    // list.
    EXPECT_EQ(st.g().GlobalDebug, 1);
    ITEM_SETTING* email = row(st.app, "email");
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->TestoItem, "email: developer@quorbel.example");
    // Scrolls until the row lies 400 below the top of the view, so the tap lands on the display
    // wherever the row stands in the list.
    st.app.engine().view().y = email->y - 400;
    tap_row(st.app, email);
    EXPECT_EQ(st.app.screenName(), "MAIN_HOME");
}

TEST(SettingScreen, ADeveloperValueTooWideForItsRowBreaksWithinTheRowAndKeepsEveryCharacter) {
    // The same length as the id DevicePush reports, and without a blank, so wrapping at spaces
    // alone could not make it fit.
    const std::string id(64, 'a');
    Settings st({}, 1, Screen::MAIN_ARTICOLI, [&](TestApp& a) {
        IniFile ini(a.dataDir() / "Data_1.ini");
        ini.writeString("AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", id);
        ini.writeString("InfoBase", "email", "someone@example.org");
    });
    Canvas& c = st.app.engine().canvas();
    const double W = st.g().GlobalOverlayW - 110;
    // Measures at the row's text width, so the checks below see the line breaks the row would get.
    const TextStyle wrapped{.font = FontLista, .wrapWidth = W, .lineSep = 30};

    ITEM_SETTING* push = row(st.app, "REG ID NOTIFICHE PUSH");
    ASSERT_NE(push, nullptr);
    std::string joined = push->TestoItem;
    // Without the inserted line breaks the text must equal label and value exactly: no character
    // lost, and no hyphen or blank added.
    std::erase(joined, '\n');
    EXPECT_EQ(joined, "REG ID NOTIFICHE PUSH: " + id);
    EXPECT_LE(c.measureText(push->TestoItem, wrapped).w, W);
    EXPECT_GE(push->AltezzaTesto, c.measureText(push->TestoItem, wrapped).h);
    // Taller than two single lines, which shows that the long value was really broken up and not
    // squeezed or cut.
    EXPECT_GT(c.measureText(push->TestoItem, wrapped).h, c.measureText("REG", wrapped).h * 2);

    // A value that fits is left as it is.
    EXPECT_EQ(row(st.app, "email")->TestoItem, "email: someone@example.org");
}

TEST(SettingScreen, TheAnalyticsRowChoosesTheViewerSectionAndTheFullViewEmptiesIt) {
    Settings st({}, 1);
    ITEM_SETTING* a = row(st.app, "ANALYTICS");
    st.app.engine().view().y = a->y - 400;
    tap_row(st.app, a);
    // The tapped row leaves its section name here, and DEBUG_TOTALE is the screen that opens for
    // both rows.
    EXPECT_EQ(st.g().VariabileTemporanea, "ANALYTICS");
    EXPECT_EQ(st.app.screenName(), "DEBUG_TOTALE");
    st.app.engine().gotoScreen(Screen::SETTING);
    st.app.step(4);
    ITEM_SETTING* full = row(st.app, "ROOM_DEBUG_TOTALE");
    st.app.engine().view().y = full->y - 400;
    tap_row(st.app, full);
    // The row for the full view must clear the section left by the earlier tap, or the viewer
    // would still be limited to ANALYTICS.
    EXPECT_EQ(st.g().VariabileTemporanea, "");
    EXPECT_EQ(st.app.screenName(), "DEBUG_TOTALE");
}

// The language and units sheets, opened from the settings screen.
struct Choice {
    // The opener runs for three frames before the sheet opens over it, so the sheet starts from a
    // settled screen. The startApp trick is the same as in Settings.
    explicit Choice(Screen s, TestOptions o = {}, Screen from = Screen::SETTING)
        : app((o.startApp = false, o)) {
        app.startAt(from);
        app.step(3);
        app.engine().gotoScreen(s);
        app.step();
    }
    // Asks for the common base type, which lets one helper serve both the language and the units
    // sheet.
    SchermataScelta* screen() { return app.first<SchermataScelta>(); }
    void close() {
        const Rect c = screen()->closeArea();
        app.tap((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
        app.step();
    }
    TestApp app;
};

TEST(LanguageScreen, TheLanguageInUseCarriesTheMarkAndAChoiceIsSavedAndShown) {
    Choice c(Screen::CAMBIA_LINGUA);
    EXPECT_EQ(row(c.app, "English")->IconaDestra, "ICONA_SCELTA");
    EXPECT_EQ(row(c.app, "Italiano")->IconaDestra, "");
    tap_row(c.app, row(c.app, "Italiano"));
    c.app.step();
    EXPECT_EQ(stored(c.app, "InfoBase", "GlobalLingua"), "it");
    // The choice takes effect in the sheet itself: its heading and the names of the languages come
    // back in Italian after the rebuild.
    EXPECT_EQ(c.app.first<CAMBIA_LINGUA>()->texts().TxtScegliLingua, "Lingua");
    EXPECT_EQ(row(c.app, "Italiano")->IconaDestra, "ICONA_SCELTA");
    EXPECT_NE(row(c.app, "Spagnolo"), nullptr);
    c.close();
    EXPECT_EQ(c.app.screenName(), "MAIN_HOME");
}

TEST(LanguageScreen, StartUpReadsOnlyTheThreeLanguages) {
    struct Case {
        const char* stored;  // nullptr: never chosen
        const char* device;
        const char* expected;
    };
    // A stored value wins over the device's language even when it is not one of the three: "fr" on
    // an Italian device gives English, not Italian. The device counts only when nothing was
    // stored, and then also falls back to English if unsupported.
    const Case cases[] = {{nullptr, "fr", "en"}, {nullptr, "it", "it"}, {"fr", "it", "en"},
                          {"../x", "es", "en"},  {"es", "it", "es"}};
    for (const Case& k : cases) {
        TestApp app(TestOptions{.language = k.device, .startApp = false});
        if (k.stored) {
            IniFile ini(app.dataDir() / "Data_1.ini");
            ini.writeString("InfoBase", "GlobalLingua", k.stored);
        }
        INI_GLOBALI(app.engine());
        EXPECT_EQ(global(app.engine()).GlobalLingua, k.expected) << k.device;
        // Start-up corrects the language in memory only; the file keeps what it held, or stays
        // without the key.
        EXPECT_EQ(stored(app, "InfoBase", "GlobalLingua"), k.stored ? k.stored : "absent");
    }
}

TEST(LanguageScreen, EnoughReleasesFlipDeveloperModeAndARowStartsTheCountAgain) {
    Choice c(Screen::CAMBIA_LINGUA, TestOptions{.system = SystemProfile::Android});
    ShellGlobals& g = global(c.app.engine());
    g.GlobalDebug = 0;
    const int n = developer_taps_language();
    // Taps beside the rows count as well. With n - 2 of them and the row tap the count reaches n -
    // 1, one short of the flip, before the rebuild sets it back to 0; so the full n are needed
    // again.
    for (int i = 0; i < n - 2; ++i) c.app.tap(5, 500);
    EXPECT_EQ(c.screen()->Toucher, n - 2);
    tap_row(c.app, row(c.app, "English"));  // counts, then the rebuild starts again from 0
    EXPECT_EQ(g.GlobalDebug, 0);
    EXPECT_EQ(c.screen()->Toucher, 0);
    for (int i = 0; i < n; ++i) c.app.tap(5, 500);
    c.app.step();
    EXPECT_EQ(g.GlobalDebug, 1);
    EXPECT_EQ(c.app.messageBox().shown.back(), "Debug 1");
    // The count reached is shown first and the new debug state after it, hence the last but one
    // message.
    EXPECT_EQ(c.app.messageBox().shown[c.app.messageBox().shown.size() - 2], std::to_string(n));
    EXPECT_TRUE(c.app.canvas().diagnostics());
    EXPECT_EQ(c.screen()->Toucher, 0);
}

TEST(UnitsScreen, OnlyASavedChoiceIsMarkedAndCloseGoesBackToTheOpener) {
    Choice c(Screen::CAMBIA_UNITA, {}, Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    global(c.app.engine()).StanzaPrecedente = number_of(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    // A unit value that differs from both saved choices, so neither row may carry the mark.
    global(c.app.engine()).QualeUnita = "LbFtInTemp";
    // The rows are made from the globals when the screen is built, so the changes above show only
    // after a rebuild.
    c.app.engine().rebuildScreen();
    c.app.step();
    EXPECT_EQ(row(c.app, "Pounds - Feet/Inches")->IconaDestra, "");
    EXPECT_EQ(row(c.app, "Kilograms - Centimeters")->IconaDestra, "");
    tap_row(c.app, row(c.app, "Pounds - Feet/Inches"));
    c.app.step();
    // Choosing the row replaces the temporary value with the plain one, and only then does the
    // mark appear.
    EXPECT_EQ(stored(c.app, "InfoBase", "QualeUnita"), "LbFtIn");
    EXPECT_EQ(row(c.app, "Pounds - Feet/Inches")->IconaDestra, "ICONA_SCELTA");
    EXPECT_EQ(row(c.app, "Pounds - Feet/Inches")->IconaColor, SchermataScelta::kTeal);
    c.close();
    EXPECT_EQ(c.app.screenName(), "DIETA_CALCOLO_FABBISOGNO_CALORICO");
}

TEST(UnitsScreen, TheThresholdGoesToTheLog) {
    Choice c(Screen::CAMBIA_UNITA);
    ShellGlobals& g = global(c.app.engine());
    // Starts with developer mode on, so this run covers the flip from 1 to 0, where the language
    // test covers 0 to 1.
    g.GlobalDebug = 1;
    const int n = developer_taps_units();
    for (int i = 0; i < n; ++i) c.app.tap(5, 500);
    c.app.step();
    EXPECT_EQ(g.GlobalDebug, 0);
    const auto& lines = c.app.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::to_string(n)), lines.end());
    // Compares the whole list: the box shows the new state alone, as the count goes to the log
    // here and not to a message as on the language sheet.
    EXPECT_EQ(c.app.messageBox().shown, std::vector<std::string>{"Debug 0"});
}

}  // namespace
}  // namespace fortivo
