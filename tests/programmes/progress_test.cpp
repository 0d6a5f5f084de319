/*
 * Runs the progress functions against a real settings file in a temporary directory. The fixture's
 * tests write through one IniFile, close it and read through a second, so what counts is what
 * reached the disk. The remaining tests need no file: they put the rules for the cycle-end and
 * advance dialogs through tables of cases.
 */
#include <gtest/gtest.h>

#include "programmes/programmes.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

class ProgrammeProgress : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir.path() / "Data_1.ini"; }
    test::TempDir dir;
};

// Finishing a day stores that day plus one, unless the day is below the stored one. With 5 stored,
// day 3 leaves 5, day 5 gives 6 and day 8 jumps to 9; with 11 stored, day 10 changes nothing.
TEST_F(ProgrammeProgress, UnlockOnlyWhenTheDayIsNotBelowTheStoredOne) {
    struct Case { int stored; int day; int expected; };  // stored 0: no key yet
    const Case cases[] = {{0, 1, 2}, {0, 3, 4}, {5, 3, 5}, {5, 5, 6}, {5, 8, 9}, {11, 10, 11}};
    for (const Case& c : cases) {
        // Each case starts without a file. A day left by the case before would break the check
        // that an unknown code has day 1 unlocked.
        file_delete(file());
        {
            IniFile ini(file());
            EXPECT_EQ(progress_unlocked_day(ini, "P41"), 1);
            // A stored 0 skips this write, so the default of 1 is what the finished day is
            // compared with: day 1 is not below it and gives 2.
            if (c.stored) ini.writeReal("InfoProgrammi", "GiornoProgrammaP41", c.stored);
            progress_workout_finished(ini, "P41", c.day);
            ASSERT_TRUE(ini.close());
        }
        IniFile ini(file());
        EXPECT_EQ(progress_unlocked_day(ini, "P41"), c.expected) << c.stored << " " << c.day;
    }
}

TEST_F(ProgrammeProgress, WorkoutsAndRestDaysCountApartPerCode) {
    {
        IniFile ini(file());
        progress_workout_finished(ini, "P41", 1);
        progress_rest_day_taken(ini, "P41", 2);
        progress_workout_finished(ini, "P31", 1);
        ASSERT_TRUE(ini.close());
    }
    IniFile ini(file());
    EXPECT_EQ(progress_unlocked_day(ini, "P41"), 3);  // the rest day unlocks like a workout
    EXPECT_EQ(progress_advance_count(ini, "P41"), 2);
    EXPECT_EQ(progress_counter(ini, "P41"), 1);  // but raises no counter
    EXPECT_EQ(progress_counter_total(ini, "P41"), 1);
    EXPECT_EQ(progress_unlocked_day(ini, "P31"), 2);
    EXPECT_EQ(progress_advance_count(ini, "P31"), 1);
    // Read by its raw key to pin the stored name; the default of -1 tells a missing key from a
    // stored 0.
    EXPECT_EQ(ini.readReal("InfoContatori", "ContatoreTotP31", -1), 1);

    // Opening the cycle dialog clears the advance count but keeps the unlocked day at 3, while a
    // restart puts the day back to 1. Neither call touches the other code.
    progress_cycle_dialog_opened(ini, "P41");
    progress_restart(ini, "P31");
    EXPECT_EQ(progress_advance_count(ini, "P41"), 0);
    EXPECT_EQ(progress_unlocked_day(ini, "P31"), 1);
    EXPECT_EQ(progress_unlocked_day(ini, "P41"), 3);
}

// A dialog needs the first number above the second: 11 against 10 gives one, 10 against 10 does
// not. The text then picks which: RESETTA, a programme code for Avanza, or none for NO and an
// empty text.
TEST(ProgrammeRules, CycleEndDialogs) {
    struct Case { int u; int n; const char* p; CycleEndDialog expected; };
    const Case cases[] = {
        {11, 10, "NO", CycleEndDialog::None},      {11, 10, "RESETTA", CycleEndDialog::Resetta},
        {10, 10, "RESETTA", CycleEndDialog::None}, {11, 10, "P31", CycleEndDialog::Avanza},
        {3, 10, "P31", CycleEndDialog::None},      {11, 10, "", CycleEndDialog::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cycle_end_dialog(c.u, c.n, c.p), c.expected) << c.u << " " << c.p;
}

// Due only when the third value has passed the second, so 4 against 3 but not 3 against 3. A
// second value of 0 switches the dialog off however high the count, as do NO and an empty text.
TEST(ProgrammeRules, SingleDayAdvanceDialog) {
    struct Case { const char* p; int q; int a; bool due; };
    const Case cases[] = {{"P41", 3, 4, true}, {"P41", 3, 3, false}, {"P41", 0, 50, false},
                          {"NO", 3, 9, false}, {"", 3, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(advance_dialog_due(c.p, c.q, c.a), c.due) << c.p << " " << c.q << " " << c.a;
}

}  // namespace
}  // namespace fortivo
