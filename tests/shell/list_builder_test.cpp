/*
 * Exercises ListBuilder and the Button it places through a small sheet, LISTA_PROVA, with a title,
 * a chosen number of rows and one button. ListApp registers that sheet as a screen and starts it;
 * the tests then read positions, screen heights, build counts from the log and live objects. The
 * button adds to a counter shared between the test, the screen's builder and the sheet, so taps
 * can still be counted when a rebuild replaces the sheet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/widgets/CHIUDI.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/button.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/list_builder.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// A list sheet built the way list screens build theirs: a title, `righe` rows, one button.
class LISTA_PROVA : public Object {
public:
    LISTA_PROVA(int righe, Fit fit, std::shared_ptr<int> tocchi)
        : righe_(righe), fit_(fit), tocchi_(std::move(tocchi)) {}

    void create() override {
        depth = 100;
        ListBuilder b(*this);
        b.chrome({Chrome::View, Chrome::Close, Chrome::Sheet});
        // These settings apply to the rows added afterwards; the tests expect each row to carry
        // them.
        b.at(75, 350).rows({.width = 426, .safeArea = 61, .icon = kWhite});
        b.title("Titolo");
        for (int i = 0; i < righe_; ++i) b.social("Riga", "ICONA_VIDEO", {224, 41, 39}, "none");
        // The lambda holds its own shared pointer to the counter, so it does not depend on the
        // lifetime of this sheet.
        b.button({65, 899, 283, 969}, ColoreRosaChiudi, "CHIUDI", [t = tocchi_](Engine&) { ++*t; });
        // finish returns false when this build is cut short because the screen has to be built
        // again at another height. Nothing may follow on that path; completo stays false and the
        // next build makes a new sheet.
        if (!b.finish(b.y() + 270, fit_)) return;
        completo = true;
    }
    bool completo = false;

private:
    int righe_;
    Fit fit_;
    std::shared_ptr<int> tocchi_;
};

struct ListApp {
    explicit ListApp(int righe = 6, Fit fit = Fit::Content)
        : app([] {
              // The options are made by a lambda called on the spot, since app has to be ready
              // before the constructor body adds screens to it.
              TestOptions o;
              o.startApp = false;
              return o;
          }()) {
        // An empty screen, there only so that visitAgain has somewhere to go before it comes back.
        altrove = app.addTestScreen("ALTROVE", nullptr);
        lista = app.addTestScreen("LISTA", [righe, fit, t = tocchi](Engine& e) {
            e.create<LISTA_PROVA>(0, 0, righe, fit, t);
        });
        app.engine().start(lista);
        app.step();
    }
    int builds() {
        int n = 0;
        for (const auto& l : app.log().lines()) n += l == "ROOM >>> LISTA";
        return n;
    }
    void visitAgain() {
        app.engine().gotoScreen(altrove);
        app.step();
        app.engine().gotoScreen(lista);
        app.step();
    }
    // Declared before app, so it is created first and destroyed last.
    std::shared_ptr<int> tocchi = std::make_shared<int>(0);
    TestApp app;
    int altrove = 0, lista = 0;
};

TEST(ListBuilder, PlacesTitlesAndRowsWithARunningYAndTheListsShares) {
    ListApp l(2);
    const auto titoli = l.app.engine().all<ITEM_TITOLO_SOCIAL>();
    ASSERT_EQ(titoli.size(), 1u);
    EXPECT_EQ(titoli[0]->y, 350);
    EXPECT_EQ(titoli[0]->AltezzaPlacca, 60);
    EXPECT_EQ(titoli[0]->TestoTitolo, "Titolo");
    const auto righe = l.app.engine().all<ITEM_SOCIAL>();
    ASSERT_EQ(righe.size(), 2u);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i]->x, 75);
        // The title starts at 350 and is 60 high, so the first row lies at 410 and the second at
        // 510.
        EXPECT_EQ(righe[i]->y, 410 + 100 * static_cast<double>(i));
        EXPECT_EQ(righe[i]->LarghezzaItem, 426);
        EXPECT_EQ(righe[i]->SAFE_AREA, 61);
        EXPECT_EQ(righe[i]->ColoreIcona, kWhite);
        EXPECT_EQ(righe[i]->TipoItem, "none");
    }
    EXPECT_EQ(l.app.engine().count<CHIUDI>(), 1);
    EXPECT_EQ(l.app.engine().count<OVERLAY_NEW>(), 1);
}

TEST(ListBuilder, ContentFitTakesTheHeightWithOneRebuildAndAddsTheScrollerLast) {
    ListApp l(6);
    // The first build finds that the content needs another height and is cut; the second runs at
    // 350 + 60 + 600 + 270 = 1280 and completes.
    EXPECT_EQ(l.builds(), 2);
    EXPECT_EQ(l.app.engine().screenSize(l.lista).h, 350 + 60 + 600 + 270);
    EXPECT_TRUE(l.app.first<LISTA_PROVA>()->completo);
    const auto live = l.app.engine().live();
    ASSERT_FALSE(live.empty());
    EXPECT_NE(dynamic_cast<SCROLL_MAIN*>(live.back()), nullptr);
    EXPECT_EQ(l.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(l.app.engine().count<ITEM_SOCIAL>(), 6);  // nothing of the cut build stays
    EXPECT_EQ(l.app.engine().count<Button>(), 1);
    // The height is right by now, so coming back costs one build, 3 in all, and not another pair.
    l.visitAgain();
    EXPECT_EQ(l.builds(), 3);
    // A short list makes the screen exactly as short, and it still scrolls.
    ListApp corta(1);
    EXPECT_EQ(corta.app.engine().screenSize(corta.lista).h, 350 + 60 + 100 + 270);
    EXPECT_EQ(corta.app.engine().count<SCROLL_MAIN>(), 1);
}

TEST(ListBuilder, TallFitGrowsOnlyContentTallerThanTheDisplay) {
    struct Case {
        int righe;
        double altezza;
        int builds;
        int scrollers;
    };
    // Content is 350 + 60 + 100 per row + 270. Three rows need 980, which fits in 1024, so nothing
    // changes; four need 1080 and eight 1480, so the screen grows with one rebuild and scrolls.
    const Case cases[] = {{3, 1024, 1, 0}, {4, 1080, 2, 1}, {8, 1480, 2, 1}};
    for (const Case& c : cases) {
        ListApp l(c.righe, Fit::Tall);
        EXPECT_EQ(l.app.engine().screenSize(l.lista).h, c.altezza) << c.righe;
        EXPECT_EQ(l.builds(), c.builds) << c.righe;
        EXPECT_EQ(l.app.engine().count<SCROLL_MAIN>(), c.scrollers) << c.righe;
        EXPECT_TRUE(l.app.first<LISTA_PROVA>()->completo) << c.righe;
    }
}

TEST(ListBuilder, TallFitGivesBackAHeightGrownForEarlierContent) {
    ListApp l(8, Fit::Tall);
    EXPECT_EQ(l.app.engine().screenSize(l.lista).h, 1480);
    // The same screen built again with less content: one display again, and no scroller.
    l.app.engine().setScreenSize(l.lista, 576, 1480);
    const int corta = l.app.addTestScreen("CORTA", [t = l.tocchi](Engine& e) {
        e.create<LISTA_PROVA>(0, 0, 3, Fit::Tall, t);
    });
    // Gives the new screen a height of 1480 before its first visit, as if longer content had been
    // there. Its three rows need only 980, so the build has to bring it back to 1024.
    l.app.engine().setScreenSize(corta, 576, 1480);
    l.app.engine().gotoScreen(corta);
    l.app.step();
    EXPECT_EQ(l.app.engine().screenSize(corta).h, 1024);
    EXPECT_EQ(l.app.engine().count<SCROLL_MAIN>(), 0);
    EXPECT_TRUE(l.app.first<LISTA_PROVA>()->completo);
}

TEST(Button, ActsOnAReleaseStrictlyInsideItsRectangle) {
    struct Case {
        double x, y;
        bool acts;
    };
    // The button spans 65 to 283 across and 899 to 969 down. Each edge is tried on the line, which
    // must not act, and just inside, which must.
    const Case cases[] = {
        {66, 934, true},  {65, 934, false}, {282.5, 934, true}, {283, 934, false},
        {174, 899, false}, {174, 900, true}, {174, 968.9, true}, {174, 969, false},
    };
    for (const Case& c : cases) {
        ListApp l(1);
        l.app.tap(c.x, c.y);
        EXPECT_EQ(*l.tocchi, c.acts ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST(Button, KeepsItsPlaceOnTheDisplayWhenTheListScrolls) {
    ListApp l(6);
    // The tap stays at display y 934 although that is 1134 in the scrolled list, so the button
    // must compare with its display position. The rectangle must also be recorded at its
    // unscrolled place.
    l.app.engine().view().y = 200;
    l.app.tap(174, 934);
    EXPECT_EQ(*l.tocchi, 1);
    const auto rects = l.app.canvas().find("rect");
    bool drawn = false;
    for (const auto& r : rects)
        drawn |= r.x == 65 && r.y == 899 && r.x2 == 283 && r.y2 == 969 && r.color == ColoreRosaChiudi;
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(l.app.canvas().drewText("CHIUDI"));
}

TEST(Button, GatedButtonsWaitForBothTapGatesAndThePrimaryButton) {
    struct Case {
        const char* what;
        bool gated;
        int pulsantiAttivi, disattivato;
        bool secondary;
        bool acts;
    };
    // A gated button needs PulsantiAttivi at 1, Disattivato at 0 and the primary button; each
    // failing case breaks one of these alone. An ungated button ignores all three.
    const Case cases[] = {
        {"open", true, 1, 0, false, true},
        {"drag under way", true, 0, 0, false, false},
        {"dialog open", true, 1, 1, false, false},
        {"secondary", true, 1, 0, true, false},
        {"ungated, dialog open", false, 0, 1, false, true},
        {"ungated, secondary", false, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        ListApp l(1);
        Button* b = l.app.first<Button>();
        b->gated = c.gated;
        ShellGlobals& g = global(l.app.engine());
        g.PulsantiAttivi = c.pulsantiAttivi;
        g.Disattivato = c.disattivato;
        // The secondary click goes through the app's input, while the other cases call release
        // directly with a touch that starts and ends on the button.
        if (c.secondary) l.app.secondaryClick(174, 934);
        else b->release(Touch{174, 934, 174, 934, false});
        EXPECT_EQ(*l.tocchi, c.acts ? 1 : 0) << c.what;
    }
}

TEST(Button, ATapAreaNarrowerThanTheButtonLimitsItsTaps) {
    ListApp l(1);
    Button* b = l.app.first<Button>();
    // The area ends at 263, 20 short of the drawn button. A tap at 270 is on the button but
    // outside the area and does nothing; 262 is inside both.
    b->tapArea = Rect{65, 899, 263, 969};
    l.app.tap(270, 934);
    EXPECT_EQ(*l.tocchi, 0);
    l.app.tap(262, 934);
    EXPECT_EQ(*l.tocchi, 1);
}

}  // namespace
}  // namespace fortivo
