/*
 * Checks the exercise list, the programme information overlay and the older frequency screen, from
 * their layout to how they close. Some tests use the app's own content, while ListFixture supplies
 * an empty folder in which a test writes just the catalogue or programme file it needs. Files and
 * globals come first, then startAt builds the screen, and a few steps let it draw before the
 * canvas is searched. The later tests compare positions of drawn items with one another, since the
 * frequency message can push the rest down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "programmes/ELENCO_ESERCIZI.hpp"
#include "programmes/ITEM_ANTEPRIMA_ELENCO.hpp"
#include "programmes/programmes.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// Keeps the app from opening its own first screen, so that a test can set content and globals and
// then choose where to start.
TestOptions no_start() {
    TestOptions o;
    o.startApp = false;
    return o;
}

void stepUntil(TestApp& app, const std::string& screen) {
    app.stepToScreen(screen, 80);
}

TEST(ExerciseList, HeadingsCountAndTheScrollComesBackAfterAPreview) {
    TestApp app(no_start());
    app.startAt(Screen::ELENCO_ESERCIZI);
    app.step();
    // A list taller than the display of 1024 is what brings in the scroller; the short list
    // further down has none.
    EXPECT_GT(app.engine().current().height, 1024);
    EXPECT_EQ(app.engine().count<SCROLL_MAIN>(), 1);
    auto* first = app.first<ITEM_ANTEPRIMA_ELENCO>();
    // The number counts catalogue elements, headings included. Element 1 is a heading, so the
    // first exercise has number 2.
    EXPECT_EQ(first->NumeroEsercizio, 2);
    // The heading stands at 79 + 71 + 25 = 175 and the first card 60 lower, at 235.
    EXPECT_EQ(app.first<ITEM_TITOLO_SOCIAL>()->y, 79 + 71 + 25);
    EXPECT_EQ(first->y, 79 + 71 + 25 + 60);

    // Scrolled by 600, a tap on a card opens its preview; closing it comes back there.
    app.engine().view().y = 600;
    // Picks the first card below 800. With the view at 600 it appears more than 200 down the
    // display, clear of the header.
    auto cards = app.engine().all<ITEM_ANTEPRIMA_ELENCO>();
    ITEM_ANTEPRIMA_ELENCO* card = nullptr;
    for (auto* c : cards)
        if (c->y > 800 && !card) card = c;
    const int numero = card->NumeroEsercizio;  // the card ends with its screen
    // 75 is half of a card's height of 150, and taking off the scroll of 600 turns the room
    // position into a display position.
    app.tap(300, card->y + 75 - 600);
    stepUntil(app, "ANTEPRIMA_ELENCO");
    EXPECT_EQ(global(app.engine()).GlobalNumeroEsercizio, numero);
    app.step(2);
    app.back();
    app.step();
    EXPECT_EQ(app.screenName(), "ELENCO_ESERCIZI");
    EXPECT_EQ(app.engine().view().y, 600);
}

// An app whose content folder holds nothing but an empty EXTRA, so a missing catalogue is the
// starting state. The folder is made here because an ofstream creates no directories. content is
// declared before app so that it is destroyed after it.
struct ListFixture {
    ListFixture() : app(no_start()) {
        app.services().paths.content = content.path();
        std::filesystem::create_directories(content.path() / "EXTRA");
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the screen reads it.
    void catalogue(const std::string& text) { std::ofstream(content.path() / kCatalogueFile) << text; }
    TempDir content;
    TestApp app;
};

TEST(ExerciseList, AShortListHasNoScrollerAndOnlyTheElementCountBoundsIt) {
    ListFixture f;
    // Nine exercises announced, two elements: two rows.
    f.catalogue("[INFO]\nGlobalTotaleEsercizi=9\nNumeroElementi=2\n[1]\nTipo=Titolo\nFrase_en=Arms\n"
                "[2]\nIdEsercizio=5\n[3]\nIdEsercizio=6\n");
    f.app.startAt(Screen::ELENCO_ESERCIZI);
    f.app.step();
    EXPECT_EQ(f.app.engine().current().height, 1024);
    EXPECT_EQ(f.app.engine().count<SCROLL_MAIN>(), 0);
    // Element 1 is the heading and element 2 the one exercise. Section 3 exists in the file but
    // lies past NumeroElementi=2, so it gives no card.
    EXPECT_EQ(f.app.engine().count<ITEM_ANTEPRIMA_ELENCO>(), 1);
    EXPECT_FALSE(f.app.first<ELENCO_ESERCIZI>()->vuoto());
}

// catalogue() is not called, so there is no file to read. The list must fall back to its empty
// view instead of failing.
TEST(ExerciseList, AMissingCatalogueShowsTheEmptyView) {
    ListFixture f;
    f.app.startAt(Screen::ELENCO_ESERCIZI);
    f.app.step(2);
    EXPECT_TRUE(f.app.first<ELENCO_ESERCIZI>()->vuoto());
    EXPECT_EQ(f.app.engine().count<ITEM_ANTEPRIMA_ELENCO>(), 0);
    EXPECT_TRUE(f.app.canvas().drewText("Rest today, see you tomorrow."));
}

TEST(ProgrammeInformation, ClosingReturnsToTheOpener) {
    struct Case {
        Screen opener;
        const char* code;
    };
    // The two openers show that closing goes back to whichever screen was left, not to a fixed
    // one. Both are tried with the back key and with the close button.
    for (const Case c : {Case{Screen::MAIN_PROGRAMMA, "P41"}, Case{Screen::MAIN_GIORNO_SINGOLO, "P5"}}) {
        for (bool back : {false, true}) {
            TestApp app(no_start());
            global(app.engine()).GlobalProgrammaCorrente = c.code;
            app.startAt(c.opener);
            app.step(20);
            // The info button sits at the header's lower right.
            const ShellGlobals& g = global(app.engine());
            app.tap(g.AreaSinistra - 41, 79 + g.HeaderH);
            stepUntil(app, "INFO_NEW");
            ASSERT_EQ(app.screenName(), "INFO_NEW");
            app.step(2);
            if (back) {
                app.back();
            } else {
                // Aims 5 inside the overlay's right edge, measured as half its width from the
                // middle of the display, where the close button lies.
                app.tap(g.Larghezza / 2 + g.GlobalMezzoOverlay - 5, 45);
            }
            app.step();
            EXPECT_EQ(app.engine().current().name, std::string(screen_name(c.opener))) << back;
        }
    }
}

TEST(ProgrammeInformation, OnlyAValueOfOneMarksADay) {
    ListFixture f;
    std::filesystem::create_directories(f.content.path() / "PROGRAMMI");
    std::ofstream(f.content.path() / programme_info_file("PT"))
        << "[frequenza]\nLunedi=1\nMartedi=2\nMercoledi=-1\nGiovedi=1\n";
    global(f.app.engine()).GlobalProgrammaCorrente = "PT";
    f.app.canvas().setEverythingExists(true);
    f.app.startAt(Screen::INFO_NEW);
    f.app.step(2);
    // Two flags equal 1 and mark their days. The other five tiles stay normal, whether their value
    // is 2, -1 or absent, which makes up the seven weekdays.
    EXPECT_EQ(f.app.canvas().find("stretched", "TESSERA_CONSIGLIATA").size(), 2u);
    EXPECT_EQ(f.app.canvas().find("stretched", "TESSERA_NORMALE").size(), 5u);
    // The file has no [en] section, so the texts are missing and the placeholder is shown for
    // them.
    EXPECT_TRUE(f.app.canvas().drewText("NessunTesto"));
}

}  // namespace
}  // namespace fortivo

namespace fortivo {
namespace {

// The frequency message fits the room the weekday grid leaves above it on both frequency
// screens: shrunk when it must, and at the smallest size the grid, and on the overlay what
// follows it, move down below the message, never under it.
TEST(ProgrammeInformation, TheFrequencyMessageKeepsAboveTheWeekdayGrid) {
    // The sentence is 37 characters with its final space, so 55 copies are needed to pass 2000,
    // giving 2035. Dropping the last space leaves 2034 and a text without a trailing blank, which
    // can be matched whole on the canvas.
    std::string lungo;
    while (lungo.size() < 2000) lungo += "Rest days are part of the programme. ";
    lungo.pop_back();
    struct Case {
        std::string messaggio;
        bool shrunk, moved;
    };
    // The three lengths cover the three outcomes: the text fits as it is, fits once shrunk, or is
    // still too tall at the smallest size and moves the grid.
    const Case cases[] = {
        {"Train three times a week.", false, false},
        {"Follow the days in order: rest days are part of the programme, so keep them free of other "
         "training sessions.",
         true, false},
        {lungo, true, true},
    };
    // The underscore keeps this local type from hiding the Screen enumeration that its first
    // member uses.
    struct Screen_ {
        Screen screen;
        double grid;  // the grid's top when the message fits
    };
    for (const Screen_ sc : {Screen_{Screen::INFO_NEW, 235}, Screen_{Screen::PROGRAMMA_FREQUENZA, 205}})
        for (const Case& k : cases) {
            ListFixture f;
            std::filesystem::create_directories(f.content.path() / "PROGRAMMI");
            std::ofstream(f.content.path() / programme_info_file("PT"))
                << "[en]\nMessaggioFrequenza=" << k.messaggio << "\nInfoProgramma=About it\n[frequenza]\nLunedi=1\n";
            global(f.app.engine()).GlobalProgrammaCorrente = "PT";
            f.app.canvas().setEverythingExists(true);
            f.app.startAt(sc.screen);
            f.app.step(3);
            const auto messaggio = f.app.canvas().find("text", k.messaggio);
            ASSERT_EQ(messaggio.size(), 1u);
            // The seven stretched pictures are the weekday tiles; the first one drawn gives the
            // top of the grid.
            auto tessere = f.app.canvas().find("stretched");
            ASSERT_EQ(tessere.size(), 7u);
            const double top = tessere[0].y;
            const std::string what = std::string(screen_name(sc.screen)) + ": " + k.messaggio.substr(0, 30);
            EXPECT_LE(messaggio[0].y + messaggio[0].h, top) << what;
            EXPECT_EQ(messaggio[0].text.yscale < 1, k.shrunk) << what;
            // However long the message, its drawn size stays at 10 or more. The 1e-9 absorbs
            // rounding when the scale is multiplied back by the font size.
            EXPECT_GE(messaggio[0].text.yscale * f.app.canvas().fontSize("OpenSans18"), 10 - 1e-9) << what;
            EXPECT_EQ(top > sc.grid, k.moved) << what;
            if (sc.screen == Screen::INFO_NEW) {
                // The information heading keeps its place under the grid.
                const auto info = f.app.canvas().find("text", "INFORMATIONS");
                ASSERT_EQ(info.size(), 1u);
                // The distance of 310 is fixed, so a grid moved down to 300 would put the heading
                // at 610.
                EXPECT_EQ(info[0].y - top, 545 - 235) << what;
            }
        }
}

TEST(ProgrammeInformation, TheOldFrequencyScreenClosesFromItsPlate) {
    struct Case {
        double x, y;
        bool closes;
    };
    // The zone: within 177 of the middle (288), below 839 and above 971.
    for (const Case c : {Case{288, 900, true}, Case{111, 900, false}, Case{112, 900, true},
                         Case{288, 839, false}, Case{288, 970.5, true}, Case{288, 971, false}}) {
        TestApp app(no_start());
        // No opener ran before this screen, so the screen to return to is set by hand.
        global(app.engine()).StanzaPrecedente = number_of(Screen::MAIN_PROGRAMMA);
        global(app.engine()).GlobalProgrammaCorrente = "P41";
        app.startAt(Screen::PROGRAMMA_FREQUENZA);
        app.step();
        app.tap(c.x, c.y);
        EXPECT_EQ(app.screenName(), c.closes ? "MAIN_PROGRAMMA" : "PROGRAMMA_FREQUENZA") << c.x << " " << c.y;
    }
}

}  // namespace
}  // namespace fortivo
