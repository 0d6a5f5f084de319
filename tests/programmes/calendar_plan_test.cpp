/*
 * Checks the arithmetic of the calendar's layout and of its two moving panels with plain numbers,
 * without an app or a content file. A small builder makes a ProgrammeInfo, plan_calendar turns it
 * into positions using a fixed text measure, and the tests follow the running y from the strip
 * down to the content height. The slides are stepped by hand, one call per frame, so that an
 * arrival can be checked by its frame number.
 */
#include <gtest/gtest.h>

#include "programmes/calendar_plan.hpp"

namespace fortivo {
namespace {

TEST(CalendarRules, DayStateAndWhetherItOpens) {
    struct Case {
        int u, d, debug;
        StatoGiorno stato;
        bool opens;
    };
    // With day 4 unlocked, day 2 is Fatto, day 4 Corrente and day 5 Bloccato. Debug 1 opens day 5
    // but leaves its state Bloccato, so state and opening have to be asked separately.
    const Case cases[] = {
        {1, 1, 0, StatoGiorno::Corrente, true}, {1, 2, 0, StatoGiorno::Bloccato, false},
        {4, 2, 0, StatoGiorno::Fatto, true},    {4, 4, 0, StatoGiorno::Corrente, true},
        {4, 5, 0, StatoGiorno::Bloccato, false}, {4, 5, 1, StatoGiorno::Bloccato, true},
        {15, 14, 0, StatoGiorno::Fatto, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stato_giorno(c.u, c.d), c.stato) << c.u << " " << c.d;
        EXPECT_EQ(giorno_apribile(c.u, c.d, c.debug), c.opens) << c.u << " " << c.d;
    }
}

// Every text measures 30 per line and is one line long.
double una_riga(const std::string&, double, double) { return 30; }

ProgrammeInfo programme(std::string next, int giorni) {
    ProgrammeInfo p;
    p.ProssimoLivello = std::move(next);
    p.NumeroGiorni = giorni;
    ProgrammeElement titolo;
    titolo.Tipo = "Titolo";
    p.elementi.push_back(titolo);
    // The heading went in first, so elementi[d] is day d and NumeroElementi ends up as giorni + 1.
    for (int d = 1; d <= giorni; ++d) {
        ProgrammeElement e;
        e.IdGiorno = d;
        p.elementi.push_back(e);
    }
    p.NumeroElementi = static_cast<int>(p.elementi.size());
    return p;
}

TEST(CalendarPlan, RunningYFromTheStripThroughRowsAndPlacard) {
    ProgrammeInfo p = programme("P31", 3);
    p.FraseIntroduttiva = "Intro";
    const CalendarGeometry g{450, 71, 90};
    const CalendarPlan plan = plan_calendar(p, 1, g, una_riga, "Next?");
    EXPECT_EQ(plan.stripTop, 150);
    EXPECT_EQ(plan.introTop, 400);
    EXPECT_EQ(plan.introH, 90);
    EXPECT_EQ(plan.listTop, 490);
    ASSERT_EQ(plan.rows.size(), 4u);
    // The heading takes 80 (490 to 570) and a day 150, so day 3 starts at 570 + 2 * 150 = 870 and
    // the list ends at 1020.
    EXPECT_TRUE(plan.rows[0].titolo);
    EXPECT_EQ(plan.rows[0].y, 490);
    EXPECT_EQ(plan.rows[1].y, 570);
    EXPECT_EQ(plan.rows[1].altezza, 150);
    EXPECT_EQ(plan.rows[1].n, 2);
    EXPECT_EQ(plan.rows[3].y, 870);
    EXPECT_EQ(plan.listEnd, 1020);
    EXPECT_TRUE(plan.placca);
    EXPECT_EQ(plan.placcaY, 1020);
    // The 30 is the placard's single line as una_riga measures it; the content height then adds
    // the geometry's 90 below.
    EXPECT_EQ(plan.runningY, 1020 + 30 + 100);
    EXPECT_EQ(plan.contentHeight, 1150 + 90);
}

TEST(CalendarPlan, HeadPictureMovesTheStripAndTheList) {
    ProgrammeInfo p = programme("NO", 1);
    p.ImmagineHead = "HEAD_P31";
    p.AltezzaImmagineHead = 200;
    const CalendarPlan plan = plan_calendar(p, 1, CalendarGeometry{}, una_riga, "");
    EXPECT_EQ(plan.stripTop, 350);
    EXPECT_EQ(plan.introH, 0);
    EXPECT_EQ(plan.listTop, 600);
    // "noone" stands for no picture, so the 200 still set in AltezzaImmagineHead must not count:
    // the list goes back from 600 to 400.
    p.ImmagineHead = "noone";
    EXPECT_EQ(plan_calendar(p, 1, CalendarGeometry{}, una_riga, "").listTop, 400);
}

TEST(CalendarPlan, PlacardAndCycleEndDialogByNextLevel) {
    struct Case {
        const char* next;
        int u;
        bool placca;
        CycleEndDialog dialog;
    };
    // The programme has 3 days, so 3 is still its last day and 4 means that the cycle is over. The
    // placard does not wait for that, the dialogs do.
    const Case cases[] = {
        {"NO", 5, false, CycleEndDialog::None},      {"", 5, false, CycleEndDialog::None},
        {"P31", 3, true, CycleEndDialog::None},       {"P31", 4, true, CycleEndDialog::Avanza},
        {"RESETTA", 4, false, CycleEndDialog::Resetta}, {"RESETTA", 2, false, CycleEndDialog::None},
    };
    for (const Case& c : cases) {
        const CalendarPlan plan = plan_calendar(programme(c.next, 3), c.u, CalendarGeometry{},
                                                una_riga, "Next?");
        EXPECT_EQ(plan.placca, c.placca) << c.next << " " << c.u;
        EXPECT_EQ(plan.dialog, c.dialog) << c.next << " " << c.u;
        EXPECT_EQ(plan.runningY, plan.listEnd + (c.placca ? 130 : 0)) << c.next;
    }
}

TEST(CalendarPlan, StripCirclesSpreadOverTheColumn) {
    // 25 stays free on both sides and seven equal slots share the other 400. A circle sits in the
    // middle of its slot: 53.57 for the first, 396.43 for the last.
    EXPECT_DOUBLE_EQ(strip_circle_x(450, 0), 25 + 400.0 / 14);
    EXPECT_DOUBLE_EQ(strip_circle_x(450, 6), 450 - 25 - 400.0 / 14);
}

TEST(CycleDialogSlide, DropsInSlowingStepsAndDims) {
    CycleDialogSlide s;
    s.step();  // no target yet: the panel waits
    EXPECT_EQ(s.Quiy, -200);
    s.setTarget(512 - 100);
    // Each step is 4.4 shorter than the one before. Ten of them bring the panel to 394, short of
    // 412; the eleventh passes it.
    const double steps[] = {79.2, 74.8, 70.4};
    double y = -200;
    for (double d : steps) {
        s.step();
        y += d;
        EXPECT_NEAR(s.Quiy, y, 1e-9);
        EXPECT_FALSE(s.arrived());
    }
    int frames = 3;
    while (!s.arrived() && frames < 100) {
        s.step();
        ++frames;
    }
    EXPECT_EQ(frames, 11);  // -200 + 79.2 + 74.8 + ... + 35.2 = 429.2 >= 412
    EXPECT_DOUBLE_EQ(s.dimming(), 0.6);
    const double fermo = s.Quiy;
    s.step();
    EXPECT_EQ(s.Quiy, fermo);
}

TEST(CycleDialogSlide, AnyTargetIsReachedBeforeTheFactorIsSpent) {
    CycleDialogSlide s;
    // The farthest point the panel can get to: steps from 79.2 down to 4.4 add up to 4.4 * 171 =
    // 752.4, counted from -200.
    s.setTarget(552.4);
    for (int i = 0; i < 30; ++i) s.step();
    EXPECT_TRUE(s.arrived());
    EXPECT_NEAR(s.Quiy, 552.4, 1e-9);
}

TEST(NoticeSlide, RestsThenLeavesToTheRightAfterThreeSeconds) {
    NoticeSlide n(100);
    n.step();
    EXPECT_NEAR(n.y, -200 + 59.4, 1e-9);
    // 89 frames have run after this loop, the first step included, so the notice is on its last
    // frame at rest.
    for (int i = 1; i < NoticeSlide::kFramesFermo - 1; ++i) n.step();
    EXPECT_EQ(n.x, 0);
    EXPECT_GE(n.y, 100);
    n.step();  // frame 90
    EXPECT_NEAR(n.x, 3.3, 1e-9);
    int frames = NoticeSlide::kFramesFermo;
    while (!n.gone(576)) {
        n.step();
        ++frames;
    }
    EXPECT_EQ(frames, 108);
    // A far target: the factor runs out at 364.3.
    NoticeSlide lontano(900);
    // Steps that start at 59.4 and lose 3.3 a frame add up to 564.3, which from -200 ends at
    // 364.3, well short of 900.
    for (int i = 0; i < 40; ++i) lontano.step();
    EXPECT_NEAR(lontano.y, 364.3, 1e-9);
}

}  // namespace
}  // namespace fortivo
