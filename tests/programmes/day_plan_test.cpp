/*
 * Checks the vertical layout that plan_giorno computes for the three forms of a day screen. A test
 * passes the number of entries, the value that decides about the tip, two text heights and an
 * extra height, then follows the cards from the first y to the placard, the panel and the total
 * height.
 */
#include <gtest/gtest.h>

#include "programmes/day_plan.hpp"

namespace fortivo {
namespace {

constexpr double t = 70, p = 70;

TEST(DayPlan, SingleDayScreenTipCardsAndHeight) {
    struct Case {
        int NA;
        double firstCard;
    };
    // Below 2 the tip is shown and moves the cards down by 70 + 70, from 496 to 636. Eight cards
    // then end at 636 + 1360 = 1996, the placard starts at 2006 and the height is 2366.
    for (const Case c : {Case{0, 496 + t + 70}, Case{1, 496 + t + 70}, Case{2, 496}}) {
        const DayPlan d = plan_giorno(FormaGiorno::Singolo, 8, c.NA, t, p, 90);
        ASSERT_EQ(d.cards.size(), 8u);
        EXPECT_EQ(d.cards[0].y, c.firstCard) << c.NA;
        EXPECT_EQ(d.cards[1].y - d.cards[0].y, 170);
        EXPECT_FALSE(d.cards[0].big);
        const double fine = c.firstCard + 8 * 170;
        EXPECT_EQ(d.placcaY, fine + 10);
        EXPECT_EQ(d.pannelloTop, 471);
        EXPECT_EQ(d.pannelloBottom, fine + 10);
        EXPECT_EQ(d.altezza, fine + p + 210 + 90) << c.NA;
    }
    // No entries: no placard (nothing to record as a finished workout).
    const DayPlan vuoto = plan_giorno(FormaGiorno::Singolo, 0, 5, t, p, 0);
    EXPECT_FALSE(vuoto.placca);
    EXPECT_FALSE(vuoto.riposo);
    EXPECT_EQ(vuoto.altezza, 496 + 110);
}

TEST(DayPlan, DayScreenCardTableByEntries) {
    struct Case {
        int N, NA;
        bool avviso;
        double altezza, spriteOffset, passo;
        bool big;
        double placcaSotto;
    };
    // The step is the card's height plus 20, and the sprite is centred as if 150 high, rounded
    // down: (225 - 150) / 2 gives 37. A single card grows to 300 only when there is no tip.
    const Case cases[] = {
        {1, 0, true, 150, 0, 170, true, 25}, {1, 2, false, 300, 75, 320, true, 25},
        {2, 5, false, 225, 37, 245, true, 5}, {3, 5, false, 205, 27, 225, true, 5},
        {4, 5, false, 150, 0, 170, false, 5}, {4, 1, true, 150, 0, 170, false, 5},
    };
    for (const Case& c : cases) {
        const DayPlan d = plan_giorno(FormaGiorno::Giorno, c.N, c.NA, t, p, 0);
        ASSERT_EQ(d.cards.size(), static_cast<std::size_t>(c.N));
        EXPECT_EQ(d.avviso, c.avviso) << c.N << " " << c.NA;
        const double first = 251 + (c.avviso ? t + 70 : 0);
        EXPECT_EQ(d.cards[0].y, first) << c.N;
        EXPECT_EQ(d.cards[0].altezza, c.altezza) << c.N << " " << c.NA;
        EXPECT_EQ(d.cards[0].spriteY, first + c.spriteOffset) << c.N;
        EXPECT_EQ(d.cards[0].big, c.big) << c.N;
        // A single entry has no second card to measure the step against.
        if (c.N > 1) {
            EXPECT_EQ(d.cards[1].y - d.cards[0].y, c.passo) << c.N;
        }
        const double fine = first + c.N * c.passo;
        EXPECT_TRUE(d.placca);
        EXPECT_EQ(d.placcaY, fine + c.placcaSotto) << c.N;
        EXPECT_EQ(d.altezza, fine + p + 100 + 110) << c.N;
        EXPECT_EQ(d.pannelloTop, 221);
        EXPECT_EQ(d.pannelloBottom, fine + 10);
    }
}

TEST(DayPlan, BigCardScreenTipForEveryoneAndPlacardOnlyAfterThree) {
    for (int N : {1, 3, 4}) {
        const DayPlan d = plan_giorno(FormaGiorno::GiornoGrande, N, 9, t, p, 0);
        EXPECT_TRUE(d.avviso);
        EXPECT_EQ(d.placca, N > 3) << N;
        EXPECT_EQ(d.cards[0].altezza, 300);
        EXPECT_EQ(d.cards[0].spriteY, d.cards[0].y);
        if (N > 1) {
            EXPECT_EQ(d.cards[1].y - d.cards[0].y, 320);
        }
        EXPECT_EQ(d.AltraBarraH, 140);
        const double fine = 251 + t + 70 + N * 320;
        EXPECT_EQ(d.altezza, fine + (N > 3 ? p + 100 : 0) + 150) << N;
        EXPECT_EQ(d.pannelloTop, 221 + t);
        // One card ends at 391 + 320 = 711, yet the panel must still reach down to 924.
        EXPECT_GE(d.pannelloBottom, 924);
    }
}

TEST(DayPlan, ARestDayNeverGrows) {
    for (FormaGiorno f : {FormaGiorno::Giorno, FormaGiorno::GiornoGrande}) {
        const DayPlan d = plan_giorno(f, 0, 0, t, p, 90);
        EXPECT_TRUE(d.riposo);
        EXPECT_TRUE(d.cards.empty());
        EXPECT_FALSE(d.placca);
        // 361 is 251 + 110: neither tip nor placard adds to it, although the same 0 would bring
        // the tip on a day with entries.
        EXPECT_EQ(d.altezza, 361 + 90);
    }
}

}  // namespace
}  // namespace fortivo
