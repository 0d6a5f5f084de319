/*
 * Drives screen changes through small screens made for each test, and checks where the app lands
 * and which shared globals change. The fixture keeps the app's own start-up off, so a test adds
 * its screens, starts one, sets the globals that the next change reads, and then sends the back
 * key or asks the engine for another screen. The globals belong to one engine and live on from
 * screen to screen, which makes the order of these steps matter.
 */
#include <gtest/gtest.h>

#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/registry.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// A dialog a test registers on its own app: counts how often the host made it.
struct CountingDialog : Object {
    explicit CountingDialog(int* made) { ++*made; }
};

struct NavigationTest : ::testing::Test {
    test::TestApp app{test::TestOptions{.startApp = false}};
    ShellGlobals& g() { return global(app.engine()); }
    // A screen with the given back-key handler.
    template <class Handler>
    int screen(const std::string& name) {
        return app.addTestScreen(name, [](Engine& e) { e.create<Handler>(0, 0); });
    }
    void startAt(int n) {
        app.engine().start(n);
        app.step();
    }
};

TEST_F(NavigationTest, BackFollowsThePreviousScreenRule) {
    const int a = screen<BACK>("A");
    const int other = screen<BACK>("OTHER");
    struct Case {
        int previous;
        int expected;
    };
    // No previous screen and the screen itself both lead home; a previous screen that differs is
    // followed.
    const Case cases[] = {{kNone, number_of(Screen::MAIN_HOME)}, {a, number_of(Screen::MAIN_HOME)}, {other, other}};
    for (const Case& c : cases) {
        startAt(a);
        // Set after startAt, because ending the screen left by the case before can write this
        // global too, as home does.
        g().StanzaPrecedente = c.previous;
        app.back();
        EXPECT_EQ(app.engine().currentScreen(), c.expected) << c.previous;
    }
}

TEST_F(NavigationTest, BackHomeIgnoresThePreviousScreen) {
    const int other = screen<BACK>("OTHER");
    const int reset = screen<BACK_HOME>("RESET");
    startAt(reset);
    g().StanzaPrecedente = other;
    app.back();
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
}

TEST_F(NavigationTest, RecorderNotesTheScreenItEnds) {
    const int list = screen<STANZA_PRECEDENTE>("LIST");
    startAt(list);
    // Cleared so that the value found below can come only from a screen that ended.
    g().StanzaPrecedente = kNone;
    app.engine().gotoScreen(number_of(Screen::MAIN_HOME));
    app.step();
    // Home itself records 7 when it ends; the list screen recorded itself first.
    EXPECT_EQ(g().StanzaPrecedente, list);
}

TEST_F(NavigationTest, DialogHostShowsTheNamedDialogAgainWithoutANewOpener) {
    int made = 0;
    g().registry->dialogs[900] = [&made](Engine& e) { e.create<CountingDialog>(0, 0, &made); };
    const int a = screen<BACK>("A");
    startAt(a);
    g().OGGETTO_MAGICO = 900;
    app.engine().gotoScreen(number_of(Screen::MAGICA));
    app.step();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(app.engine().count<CountingDialog>(), 1);
    app.engine().gotoScreen(a);
    app.step();
    app.engine().gotoScreen(number_of(Screen::MAGICA));
    app.step();
    // Nothing named the dialog again before this second visit: the host builds it from the 900
    // still held in OGGETTO_MAGICO.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(g().OGGETTO_MAGICO, 900);
}

TEST_F(NavigationTest, DialogHostWithNoDialogStaysEmpty) {
    startAt(number_of(Screen::MAGICA));
    EXPECT_EQ(app.screenName(), "MAGICA");
    EXPECT_EQ(app.engine().live().size(), 0u);
}

TEST_F(NavigationTest, LanguageRowActionsChangeTheLanguageInMemoryOnly) {
    const int a = screen<BACK>("A");
    startAt(a);
    GO_ROOM_LINGUA_IT(app.engine(), number_of(Screen::MAIN_HOME));
    app.step();
    EXPECT_EQ(g().GlobalLingua, "it");
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    EXPECT_FALSE(app.fileExists("Data_1.ini"));
}

TEST_F(NavigationTest, CentredViewStartsAtTheMiddleOfA768LayoutOnPhones) {
    for (SystemProfile s : {SystemProfile::Android, SystemProfile::Desktop}) {
        test::TestOptions o;
        o.startApp = false;
        o.system = s;
        test::TestApp phone(o);
        const int n = phone.addTestScreen("C", [](Engine& e) { e.create<SCRIPT_VIEW_CENTRATA>(0, 0); });
        // Set before start, because the view is placed while the screen is built and no step
        // follows: (768 - 576) / 2 = 96.
        global(phone.engine()).Larghezza = 576;
        phone.engine().start(n);
        EXPECT_EQ(phone.engine().view().x, s == SystemProfile::Desktop ? 0 : 96);
    }
}

}  // namespace
}  // namespace fortivo
