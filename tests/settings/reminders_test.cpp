/*
 * Checks the training reminders from the choice of an hour to the planned notifications. The
 * chooser is tapped on one of its rows, and after a short wait it saves the state and hour in the
 * settings file and plans a chain of six dates; its fifth row switches reminders off instead. Home
 * shares that state: it re-plans the chain at the stored hour, or offers the chooser after a first
 * workout. The checks read the outcome from the recorded notifications, the settings file and the
 * shell's globals, and the clock is set through the test options where dates matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini_file.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "settings/PUSH_NOTIFICATION.hpp"
#include "settings/reminders.hpp"
#include "settings/settings_actions.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Numbers are not padded, so expected dates read like "2025-2-1 17:0:0".
std::string day(const DateTime& t) {
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) +
           " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
           std::to_string(t.second);
}

// Leaves out notifications with other tags, so tests that plan such a one compare the full list as
// well.
std::vector<std::string> days(TestApp& app) {
    std::vector<std::string> out;
    for (const auto& n : app.notifications().scheduled())
        if (n.tag == kTagPromemoria) out.push_back(day(n.when));
    return out;
}

// Gives -1 for a key that was not written, which keeps it apart from a stored 0, the value for
// switched off.
int stored(TestApp& app, const char* key) {
    IniFile ini(app.dataDir() / "Data_1.ini");
    return static_cast<int>(ini.readReal("InfoBase", key, -1));
}

// The chooser opened over home, on the given day.
struct Chooser {
    explicit Chooser(DateTime when) : app(TestOptions{.date = when, .startAt = Screen::MAIN_HOME}) {
        chooser = app.engine().create<PUSH_NOTIFICATION>(0, 0);
        app.step();
    }
    // Returns on the very frame the choice takes effect: the chain is planned and the chooser is
    // still sliding out.
    void pick(int row) {
        app.tap(288, chooser->rigaY(row) + chooser->rigaH() / 2);
        app.step(PUSH_NOTIFICATION::kAttesaScelta);
    }
    TestApp app;
    PUSH_NOTIFICATION* chooser = nullptr;
};

// The dates lie 1, 2, 7, 11, 17 and 33 days after the day of the choice, whatever the time of day.
// From 30 January, day 33 is 4 March in 2025 but 3 March in 2024, because of 29 February; from 30
// December the chain runs into the next year. At 16:59 the 17:00 of the same day is still ahead,
// yet the first reminder is for the next day.
TEST(Reminders, AnHourPlansTheChainFromTheDayOfTheChoice) {
    struct Case {
        DateTime when;
        int row;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{2025, 1, 30, 16, 59, 0},
         3,
         {"2025-1-31 17:0:0", "2025-2-1 17:0:0", "2025-2-6 17:0:0", "2025-2-10 17:0:0",
          "2025-2-16 17:0:0", "2025-3-4 17:0:0"}},
        {{2024, 1, 30, 16, 59, 0},
         3,
         {"2024-1-31 17:0:0", "2024-2-1 17:0:0", "2024-2-6 17:0:0", "2024-2-10 17:0:0",
          "2024-2-16 17:0:0", "2024-3-3 17:0:0"}},
        {{2025, 12, 30, 23, 0, 0},
         0,
         {"2025-12-31 8:0:0", "2026-1-1 8:0:0", "2026-1-6 8:0:0", "2026-1-10 8:0:0",
          "2026-1-16 8:0:0", "2026-2-1 8:0:0"}},
    };
    for (const Case& c : cases) {
        Chooser ch(c.when);
        ch.pick(c.row);
        EXPECT_EQ(days(ch.app), c.expected) << day(c.when);
        EXPECT_EQ(stored(ch.app, "GlobalStatoNotifiche"), 1);
        EXPECT_EQ(stored(ch.app, "OrarioNotifiche"), kOrePromemoria[c.row]);
        EXPECT_EQ(global(ch.app.engine()).GlobalStatoNotifiche, 1);
    }
}

TEST(Reminders, AChoiceTakesEffectFourFramesAfterTheReleaseAndSlidesOut) {
    Chooser ch({2025, 1, 30, 16, 59, 0});
    ch.app.tap(288, ch.chooser->rigaY(1) + 5);
    // One frame short of the wait nothing is planned and the chooser stands still; the next frame
    // does both at once.
    ch.app.step(PUSH_NOTIFICATION::kAttesaScelta - 1);
    EXPECT_TRUE(days(ch.app).empty());
    EXPECT_FALSE(ch.chooser->leaving());
    ch.app.step();
    EXPECT_EQ(days(ch.app).size(), 6u);
    EXPECT_TRUE(ch.chooser->leaving());
    ch.app.step(10);
    EXPECT_FALSE(ch.app.engine().exists<PUSH_NOTIFICATION>());
}

// The chooser freezes the screen's bottom band and draws it itself, white as on every screen,
// where it stays while the chooser slides out.
TEST(Reminders, TheBottomBandStaysWhiteUnderTheChooser) {
    TestApp app(TestOptions{.startAt = Screen::MAIN_HOME});
    ShellGlobals& g = global(app.engine());
    g.BarraSottoH = 90;  // the desktop's band
    auto* chooser = app.engine().create<PUSH_NOTIFICATION>(0, 0);
    // Collects the rectangles that cover exactly the bottom band at full width. The callers first
    // assert that there are some, since a loop over an empty list would pass without checking a
    // colour.
    const auto banda = [&] {
        std::vector<RecordingCanvas::Call> v;
        for (const auto& r : app.canvas().find("rect"))
            if (r.y == g.Altezza - g.BarraSottoH && r.y2 == g.Altezza && r.x == 0 && r.x2 == g.Larghezza)
                v.push_back(r);
        return v;
    };
    app.step();
    ASSERT_FALSE(banda().empty());
    for (const auto& r : banda()) EXPECT_EQ(r.color, kWhite);
    app.tap(288, chooser->rigaY(4) + chooser->rigaH() / 2);
    app.step(PUSH_NOTIFICATION::kAttesaScelta + 1);
    ASSERT_TRUE(chooser->leaving());
    ASSERT_FALSE(banda().empty());
    for (const auto& r : banda()) EXPECT_EQ(r.color, kWhite);
}

TEST(Reminders, SecondDayTextsAreBFromTheChooserAndAFromHome) {
    Chooser ch({2025, 1, 30, 16, 59, 0});
    ch.pick(2);
    auto v = ch.app.notifications().scheduled();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].title, "Come on!");
    EXPECT_EQ(v[1].title, "Don’t forget!");
    EXPECT_EQ(v[1].body, "Train, being constant helps you get results!");
    EXPECT_EQ(v[2].title, "You’ve been missing for quite some time!");
    EXPECT_EQ(v[5].body,
              "Why not try  training? You only need a little to improve your health and fitness.");

    // Home at the next start re-plans at the stored hour, day A on both first days.
    TestApp next(TestOptions{.date = {2025, 2, 3, 9, 0, 0}, .startApp = false});
    ShellGlobals& g = global(next.engine());
    g.GlobalStatoNotifiche = 1;
    {
        // The inner block ends the file object's life before the app starts, so home reads an hour
        // that is already written.
        IniFile ini(next.dataDir() / "Data_1.ini");
        ini.writeReal("InfoBase", "OrarioNotifiche", 13);
    }
    // A leftover reminder with the chain's tag, which the re-planning must remove. The one with
    // the other tag must stay, which gives 1 + 6 = 7 entries, with the kept one in front.
    next.notifications().schedule({2025, 2, 4, 13, 0, 0}, "old", "old", kTagPromemoria);
    next.notifications().schedule({2025, 2, 4, 13, 0, 0}, "mine", "mine", "other");
    next.startAt(Screen::MAIN_HOME);
    next.step();
    v = next.notifications().scheduled();
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[0].tag, "other");
    EXPECT_EQ(v[1].title, "Come on!");
    EXPECT_EQ(v[2].title, "Come on!");
    EXPECT_EQ(day(v[1].when), "2025-2-4 13:0:0");
    EXPECT_EQ(g.GlobalResetNotifiche, 0);
    // Once per run.
    next.engine().gotoScreen(Screen::MAIN_HOME);
    next.step(2);
    EXPECT_EQ(next.notifications().scheduled().size(), 7u);
}

TEST(Reminders, HomeWithoutAChosenHourPlansAtEight) {
    TestApp app(TestOptions{.date = {2025, 3, 1, 10, 0, 0}, .startApp = false});
    global(app.engine()).GlobalStatoNotifiche = 1;
    app.startAt(Screen::MAIN_HOME);
    app.step();
    // No hour was stored, so 8 is used, and on 1 March at 10:00 the chain starts on the 2nd.
    EXPECT_EQ(days(app).front(), "2025-3-2 8:0:0");
}

TEST(Reminders, TheFifthRowSwitchesOffAndTouchesNothingPlanned) {
    Chooser ch({2025, 1, 30, 16, 59, 0});
    ch.app.notifications().schedule({2025, 2, 1, 8, 0, 0}, "t", "b", kTagPromemoria);
    ch.pick(4);
    EXPECT_EQ(ch.app.notifications().scheduled().size(), 1u);
    EXPECT_EQ(stored(ch.app, "GlobalStatoNotifiche"), 0);
    // Switching off writes the state but no hour, and the reminder planned before the tap stays in
    // the list.
    EXPECT_EQ(stored(ch.app, "OrarioNotifiche"), -1);
}

// Decided: the chooser replaces a chain still planned, so asking again never doubles it; other
// tags stay.
TEST(Reminders, AskedAgainTheChooserLeavesOneChain) {
    Chooser ch({2025, 1, 30, 16, 59, 0});
    ch.pick(0);
    ch.app.notifications().schedule({2025, 2, 1, 8, 0, 0}, "t", "b", "other");
    DEBUG_RICHIEDI_NOTIFICHE(ch.app.engine());
    auto* again = ch.app.engine().create<PUSH_NOTIFICATION>(0, 0);
    ch.app.step();
    // The first chooser was picked from only a frame ago and may still be sliding out, so the tap
    // is aimed by the rows of the new one.
    ch.app.tap(288, again->rigaY(3) + 10);
    ch.app.step(PUSH_NOTIFICATION::kAttesaScelta);
    EXPECT_EQ(days(ch.app).size(), 6u);
    EXPECT_EQ(days(ch.app).front(), "2025-1-31 17:0:0");
    // Six reminders at the new hour and the one with the other tag; a chain added to the old one
    // would give 13.
    EXPECT_EQ(ch.app.notifications().scheduled().size(), 7u);
}

TEST(Reminders, TheTestReminderRollsOverTheYear) {
    TestApp app(TestOptions{.date = {2025, 12, 31, 23, 59, 30}, .startAt = Screen::MAIN_HOME});
    NOTIFICA_DEBUG(app.engine());
    ASSERT_EQ(days(app).size(), 1u);
    // Ninety seconds after 23:59:30 is 0:01:00 of the next day, so minute, hour, day, month and
    // year all have to carry.
    EXPECT_EQ(days(app)[0], "2026-1-1 0:1:0");
}

TEST(Reminders, WhileOpenTheChooserAloneTakesInputAndAPushWaitsForTheChoice) {
    TestApp app(TestOptions{.date = {2025, 1, 30, 16, 59, 0}, .startAt = Screen::MAIN_HOME});
    app.engine().create<NOTIFICHE_PUSH_REMOTE>(0, 0);
    app.step();
    push_home_built(app.engine());
    auto* ch = app.engine().create<PUSH_NOTIFICATION>(0, 0);
    app.step();
    app.push().receive("\"stanza\":\"ROOM_TIPS\"");
    app.back();
    app.tap(10, ch->rigaY(0) + 10);  // beside the rows
    app.tap(288, 100);               // on the question
    // Long enough for the push to have opened its screen if the chooser did not hold it; neither
    // back nor the two stray taps may count as a choice.
    app.step(40);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    EXPECT_FALSE(ch->leaving());
    EXPECT_TRUE(days(app).empty());

    app.tap(288, ch->rigaY(4) + 10);
    // The push's 20 frames start when the choice takes effect, not when the push came in, so TIPS
    // opens one frame after these.
    app.step(PUSH_NOTIFICATION::kAttesaScelta + 20);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    app.step();
    EXPECT_EQ(app.screenName(), "TIPS");
}

TEST(Reminders, HomeOffersTheChooserOnceAfterTheFirstWorkout) {
    struct Case {
        int workouts, state;
        bool offered;
        int reset;  // home re-plans while on, and then no longer in this run
    };
    // State 2 means not answered yet, 1 on and 0 off. One workout with state 2 brings the offer,
    // while no workout leaves the question for later. State 1 makes home re-plan without asking,
    // and state 0 does neither, so its reset flag stays at 1.
    const Case cases[] = {{1, 2, true, 0}, {0, 2, false, 1}, {3, 1, false, 0}, {3, 0, false, 1}};
    for (const Case& c : cases) {
        TestApp app(TestOptions{.startApp = false});
        ShellGlobals& g = global(app.engine());
        g.NumeroAllenamenti = c.workouts;
        g.GlobalStatoNotifiche = c.state;
        app.startAt(Screen::MAIN_HOME);
        // Opening home does not create the chooser at once; it comes within the next two frames,
        // and only one of it.
        EXPECT_FALSE(app.engine().exists<PUSH_NOTIFICATION>());
        app.step(2);
        EXPECT_EQ(app.engine().count<PUSH_NOTIFICATION>(), c.offered ? 1 : 0) << c.workouts;
        EXPECT_EQ(g.GlobalResetNotifiche, c.reset) << c.workouts;
    }
}

}  // namespace
}  // namespace fortivo
