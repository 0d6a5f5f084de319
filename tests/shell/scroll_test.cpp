#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// A widget covering the whole screen: counts the releases that find taps allowed.
struct TapCounter : Object {
    int* fired;
    explicit TapCounter(int* f) : fired(f) {}
    void release(const Touch&) override {
        const ShellGlobals& g = global(*this);
        if (g.PulsantiAttivi == 1 && g.Disattivato == 0) ++*fired;
    }
};

struct ScrollTest : ::testing::Test {
    test::TestApp app{test::TestOptions{.startApp = false}};
    int fired = 0;
    int screens = 0;

    Engine& e() { return app.engine(); }
    ShellGlobals& g() { return global(e()); }
    View& view() { return e().view(); }
    // A screen of the given size with the tap widget and, created last, a scroller.
    template <class Scroller>
    void open(double w, double h) {
        const int s = app.addTestScreen(
            "LIST" + std::to_string(screens),
            [this](Engine& en) {
                en.create<TapCounter>(0, 0, &fired);
                en.create<Scroller>(0, 0);
            },
            w, h);
        if (screens++ == 0)
            e().start(s);
        else
            e().gotoScreen(s);
        app.step();
    }
    DragScroller& scroller() { return *app.first<DragScroller>(); }
};

TEST_F(ScrollTest, SlowDragMovesTheContentOneToOneAndKeepsTaps) {
    open<SCROLL_MAIN>(576, 3000);
    app.drag(200, 600, 200, 520, 20);  // 4 a frame: momentum 2
    EXPECT_EQ(view().y, 80);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(g().PulsantiAttivi, 1);
}

TEST_F(ScrollTest, FlickFiresNothingOnReleaseThenCoastsDownToRest) {
    struct Case {
        const char* name;
        std::function<void(test::TestApp&)> gesture;
        double draggedTo;
    };
    const Case cases[] = {
        // 10 a frame: momentum 5, then 5 + 4 + 3 + 2 + 1 of coasting.
        {"steady", [](test::TestApp& a) { a.drag(200, 800, 200, 700, 10); }, 100},
        // Fast first, then slow before the lift: taps stay suspended until the release.
        {"slowing",
         [](test::TestApp& a) {
             a.press(200, 800);
             a.move(200, 780);
             a.move(200, 779);
             a.release(200, 779);
         },
         21},
    };
    for (const Case& c : cases) {
        open<SCROLL_MAIN>(576, 3000);
        fired = 0;
        c.gesture(app);
        EXPECT_EQ(fired, 0) << c.name;
        EXPECT_EQ(g().PulsantiAttivi, 1) << c.name;
        EXPECT_EQ(view().y, c.draggedTo) << c.name;
        const int m = std::abs(scroller().momentum());
        app.step(20);
        EXPECT_EQ(view().y, c.draggedTo + m * (m + 1) / 2) << c.name;
        EXPECT_EQ(scroller().momentum(), 0) << c.name;
    }
}

// A widget made after the scroller, as a card builds its band once it comes into view, meets
// the flick's release after the scroller's: taps come back only in the scroller's step.
TEST_F(ScrollTest, AWidgetMadeAfterTheScrollerFindsTapsOffOnAFlicksReleaseToo) {
    const int s = app.addTestScreen(
        "LATE",
        [this](Engine& en) {
            en.create<SCROLL_MAIN>(0, 0);
            en.create<TapCounter>(0, 0, &fired);
        },
        576, 3000);
    e().start(s);
    app.step();
    app.drag(200, 800, 200, 700, 10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(g().PulsantiAttivi, 1);
    app.step(20);  // coasting to rest
    app.tap(200, 500);
    EXPECT_EQ(fired, 1);
}

TEST_F(ScrollTest, EndsStopTheContentDead) {
    struct Case {
        const char* name;
        double startTop;
        double y1, y2;
        int frames;
        double stop;
        bool stoppedOnRelease;
    };
    // The screen is 1500 high: its bottom stop is 476.
    const Case cases[] = {
        {"drag into the top", 100, 300, 700, 4, 0, true},
        {"drag into the bottom", 300, 700, 300, 4, 476, true},
        {"drag ending on the bottom", 470, 700, 690, 1, 476, true},
        // 50 a frame to 400, then 25 + 24 + 23 would pass 476.
        {"flick coasting into the bottom", 300, 700, 600, 2, 476, false},
    };
    for (const Case& c : cases) {
        open<SCROLL_MAIN>(576, 1500);
        view().y = c.startTop;
        app.drag(200, c.y1, 200, c.y2, c.frames);
        EXPECT_EQ(scroller().momentum() == 0, c.stoppedOnRelease) << c.name;
        app.step(40);
        EXPECT_EQ(view().y, c.stop) << c.name;
        EXPECT_EQ(scroller().momentum(), 0) << c.name;
    }
}

TEST_F(ScrollTest, ScreenNoTallerThanTheViewNeverMoves) {
    for (double h : {1024.0, 800.0}) {
        open<SCROLL_MAIN>(576, h);
        app.drag(200, 800, 200, 300, 5);
        app.step(5);
        EXPECT_EQ(view().y, 0) << h;
        app.drag(200, 300, 200, 900, 5);
        app.step(5);
        EXPECT_EQ(view().y, 0) << h;
    }
}

TEST_F(ScrollTest, PressWhileCoastingStopsTheContentAndItsReleaseFiresNothing) {
    open<SCROLL_MAIN>(576, 3000);
    app.drag(200, 800, 200, 600, 5);  // momentum 20
    app.step();
    fired = 0;
    app.press(300, 500);
    EXPECT_EQ(g().PulsantiAttivi, 0);
    const double held = view().y;
    app.step(3);
    EXPECT_EQ(view().y, held);
    app.release(300, 500);
    EXPECT_EQ(fired, 0);
    app.step(5);
    EXPECT_EQ(view().y, held);
}

TEST_F(ScrollTest, DelayedScrollerGivesTapsBackTwoFramesAfterTheRelease) {
    struct Case {
        const char* name;
        std::function<void(ScrollTest&)> open;
        int backOnFrame;  // frames after the release
    };
    const Case cases[] = {
        {"SCROLL_MAIN", [](ScrollTest& t) { t.open<SCROLL_MAIN>(576, 1500); }, 0},
        {"SCROLL_MAIN_DELAY", [](ScrollTest& t) { t.open<SCROLL_MAIN_DELAY>(576, 1500); }, 2},
    };
    for (const Case& c : cases) {
        c.open(*this);
        // A flick into the bottom: no coasting afterwards to suspend taps again.
        app.drag(200, 800, 200, 300, 5);
        ASSERT_EQ(scroller().momentum(), 0);
        for (int f = 0; f <= 3; ++f) {
            EXPECT_EQ(g().PulsantiAttivi, f >= c.backOnFrame ? 1 : 0) << c.name << " " << f;
            app.step();
        }
    }
}

TEST_F(ScrollTest, HorizontalScrollerMovesOnlyTheViewsX) {
    open<SCROLL_MAIN_ORIZZONTALE>(1500, 2000);
    view().y = 30;
    app.drag(400, 500, 300, 200, 10);  // 10 a frame across, 30 a frame down
    EXPECT_EQ(view().x, 100);
    EXPECT_EQ(view().y, 30);
    app.step(10);
    EXPECT_EQ(view().x, 115);
    app.drag(100, 500, 500, 500, 4);  // into the left end
    app.step(5);
    EXPECT_EQ(view().x, 0);
    EXPECT_EQ(scroller().momentum(), 0);
    EXPECT_EQ(view().y, 30);
}

}  // namespace
}  // namespace fortivo
