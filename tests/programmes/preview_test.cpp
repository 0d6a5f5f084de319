/*
 * Checks the exercise cards and the preview that opens from them, including its clip buttons, its
 * growth for long texts and how it closes. CardApp builds a test screen of cards from the
 * catalogue, and PreviewApp prepares the globals for screen 40 or 41 but starts it just when
 * open() is called. Between those two moments a test can change clips, widths or the content path,
 * which the preview takes up as it is built. Taps are given in display coordinates, while cards
 * lie in room coordinates, so the view's scroll matters in several cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/layout_check.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "player/player.hpp"
#include "programmes/ANTEPRIMA.hpp"
#include "programmes/ITEM_ANTEPRIMA.hpp"
#include "programmes/ITEM_ANTEPRIMA_ELENCO.hpp"
#include "programmes/ITEM_ANTEPRIMA_SPRITE.hpp"
#include "programmes/programmes.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/CHIUDI.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::preview_test {
namespace {

using test::TestApp;
using test::TestOptions;

TestOptions no_start() {
    TestOptions o;
    o.startApp = false;
    return o;
}

// ---- Cards

struct CardApp {
    // Cards built as the exercise list builds them: one per exercise of the shipped
    // catalogue, numbered by section, 400 apart from y 200.
    explicit CardApp(TestOptions o = no_start(), bool realFonts = false) : app(o) {
        // The real canvas is put in before any screen starts, so the cards are laid out and drawn
        // with the same fonts.
        if (realFonts) {
            sdl = &app.drawWithSdl();
        }
        // The app has not been started, so the widths, language and header colour are set here,
        // before the screen that uses them is built.
        INI_GEOMETRIA(app.engine());  // the profile's widths
        global(app.engine()).GlobalLingua = o.language;
        global(app.engine()).ColoreHeader = Color{255, 187, 0};
        // The language is captured by value because the function runs later, when the engine
        // starts the screen, and should not depend on the constructor's parameter.
        const int s = app.addTestScreen("LISTA", [lang = o.language](Engine& e) {
            const Catalogue cat = Content::of(e).catalogue(lang);
            double y = 200;
            // n counts headings as well, so a card's number matches its catalogue section. A
            // skipped heading leaves y alone, so no gap appears between the cards.
            for (int n = 1; n <= cat.NumeroElementi; ++n) {
                const CatalogueElement& el = cat.elementi[static_cast<std::size_t>(n - 1)];
                if (el.isTitle()) continue;
                auto* c = e.create<ITEM_ANTEPRIMA_ELENCO>(25, y);
                c->NumeroEsercizio = n;
                c->IdEsercizio = el.IdEsercizioText;
                auto* p = e.create<ITEM_ANTEPRIMA_SPRITE>(25, y);
                p->NumeroEsercizio = n;
                p->IdEsercizio = el.IdEsercizioText;
                y += 400;
            }
        }, 576, 20000);
        app.engine().start(s);
        app.step();
    }
    TestApp app;
    SdlCanvas* sdl = nullptr;  // the app's canvas when it draws with the real fonts
};

TEST(ExerciseCards, TheCatalogueCardCountsHeadingsAndReadsItsName) {
    CardApp a;
    auto* card = a.app.first<ITEM_ANTEPRIMA_ELENCO>();
    EXPECT_EQ(card->NumeroEsercizio, 2);
    EXPECT_EQ(card->TitoloEsercizio, "March in place");
    // The first card covers 200 to 350, so this tap lands on it. It records two different numbers:
    // element 2 of the catalogue and exercise 1.
    a.app.tap(300, 300);
    ShellGlobals& g = global(a.app.engine());
    EXPECT_EQ(g.GlobalNumeroEsercizio, 2);
    EXPECT_EQ(global<ProgrammesGlobals>(a.app.engine()).GlobalIdEsercizio, 1);
    auto* sheet = a.app.first<ANIMA_OVERLAY>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Stanza, 41);
    // The sheet takes over the header colour that CardApp set.
    EXPECT_EQ(sheet->ColoreOverlay, (Color{255, 187, 0}));
}

// Drawn with the real fonts and checked as the tour's shots are: on the narrow phone card the
// longer Italian, Spanish and English names once ran across the white strip into the picture.
TEST(ExerciseCards, ACatalogueNameNeverRunsIntoTheStripOrThePicture) {
    for (const char* lang : {"it", "es", "en"})
        for (SystemProfile system : {SystemProfile::Android, SystemProfile::Desktop}) {
            SCOPED_TRACE(lang);
            TestOptions o = no_start();
            o.language = lang;
            o.system = system;
            o.display = {1080, 2340};
            CardApp a(o, /*realFonts=*/true);
            DrawList list;
            a.sdl->recordDraws(&list);
            a.app.step();
            // Stops recording before the list is examined; the canvas must also not keep a pointer
            // to this local, which goes away before the app does.
            a.sdl->recordDraws(nullptr);
            // Names are recognised by their text colour. Counting them guards against an empty
            // pass: if none had been drawn, the layout check would find nothing wrong either.
            int nomi = 0;
            for (const DrawnItem& d : list.items)
                if (d.kind == DrawnItem::Kind::Text && d.color == Color{74, 139, 245}) ++nomi;
            EXPECT_GT(nomi, 20);
            // Just the findings of kind OverBand fail the test; other kinds are left aside.
            for (const LayoutFinding& f : check_layout(list, {}))
                EXPECT_NE(f.kind, FindingKind::OverBand) << f.text << " " << f.detail;
        }
}

TEST(ExerciseCards, TheTapGateHasStrictBoundsBelowTheHeaderAndAboveTheStartBar) {
    struct Case {
        double viewY, sy;
        bool fires;
    };
    // Cards lie from 200, 600, 1000 ... to 150 lower; the gate on the display is 180 to 924.
    const Case cases[] = {{20, 180, false}, {20, 180.5, true}, {0, 349, true},
                          {200, 923.5, true}, {200, 924, false}, {200, 951, false}};
    for (const Case& c : cases) {
        CardApp a;
        a.app.engine().view().y = c.viewY;
        a.app.tap(300, c.sy);
        EXPECT_EQ(a.app.engine().count<ANIMA_OVERLAY>(), c.fires ? 1 : 0) << c.viewY << " " << c.sy;
        if (c.fires) {
            // A tap that fires saves the scroll position, so the list can come back to it.
            EXPECT_EQ(global(a.app.engine()).GlobalYview, c.viewY);
        }
    }
}

TEST(ExerciseCards, NoTapWhileScrollingOrCovered) {
    // Case 0 clears PulsantiAttivi and case 1 sets Disattivato. Either one alone must block a tap
    // that would otherwise hit the first card.
    for (int which : {0, 1}) {
        CardApp a;
        ShellGlobals& g = global(a.app.engine());
        (which == 0 ? g.PulsantiAttivi : g.Disattivato) = which == 0 ? 0 : 1;
        a.app.tap(300, 300);
        EXPECT_EQ(a.app.engine().count<ANIMA_OVERLAY>(), 0);
    }
}

TEST(ExerciseCards, AMissingPictureKeepsThePlaceholderAndSaysSoOnce) {
    CardApp a;
    a.app.canvas().addPicture("E2_ICONA");
    a.app.step(3);
    auto pictures = a.app.engine().all<ITEM_ANTEPRIMA_SPRITE>();
    ASSERT_GE(pictures.size(), 2u);
    // Alarms ran at the first frame, before E2_ICONA was added: every picture is missing.
    EXPECT_EQ(pictures[0]->picture(), ITEM_ANTEPRIMA_SPRITE::kSegnaposto);
    const auto& shown = a.app.messageBox().shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Manca: E1_ICONA"), 1);
    // One message for each picture object after several frames shows that the warning is not
    // repeated as frames go by.
    EXPECT_EQ(shown.size(), pictures.size());
}

TEST(ExerciseCards, ADayCardWithoutNumberIsABlankPlate) {
    TestApp app(no_start());
    app.canvas().addPicture("E4_ICONA");
    const int s = app.addTestScreen("GIORNO", [](Engine& e) {
        // This card gets no number, so it is blank and hides its picture: the sprite does find
        // E4_ICONA, but it is not drawn. The big card below has a number and shows its title as
        // usual.
        e.create<ITEM_ANTEPRIMA>(25, 300);
        auto* p = e.create<ITEM_ANTEPRIMA_SPRITE>(25, 300);
        p->IdEsercizio = "4";
        auto* c = e.create<ITEM_ANTEPRIMA_BIG>(25, 500);
        c->NumeroEsercizio = 3;
        c->IdEsercizio = "4";
    });
    app.engine().start(s);
    app.step(2);
    EXPECT_EQ(app.first<ITEM_ANTEPRIMA_SPRITE>()->picture(), "E4_ICONA");
    EXPECT_TRUE(app.canvas().find("picture", "E4_ICONA").empty());
    EXPECT_FALSE(app.canvas().drewText("Exercise 0"));
    EXPECT_TRUE(app.canvas().drewText("Exercise 3"));
    EXPECT_EQ(app.first<ITEM_ANTEPRIMA_BIG>()->altezza, 300);
}

// ---- Previews

struct PreviewApp {
    // Screen 40 on entry 4 of P41's day 2 (a split exercise) or 41 on a catalogue element.
    explicit PreviewApp(int screen, int numero = 4, bool allClips = true) : app(no_start()) {
        // The globals a day screen would have left behind are filled in by hand. StanzaPrecedente
        // 14 is where closing leads, seen in the last checks as MAIN_GIORNO_PROGRAMMA.
        ShellGlobals& g = global(app.engine());
        g.GlobalProgrammaCorrente = "P41";
        g.GlobalGiornoCorrente = 2;
        g.GlobalNumeroEsercizio = numero;
        g.StanzaPrecedente = 14;
        app.audio().setEverythingExists(allClips);
        app.canvas().setEverythingExists(true);
        screen_ = screen;
    }
    // Kept apart from the constructor so that a test can still adjust the app before the preview
    // is built.
    void open() {
        app.engine().start(screen_);
        app.step();
    }
    TestApp app;
    int screen_;
};

TEST(Preview, ASplitExerciseShowsItsRightSideAtScaleOne) {
    PreviewApp p(40);
    p.open();
    ShellGlobals& g = global(p.app.engine());
    // The global entry number is 4, but the exercise found there in the programme is 7, and its
    // strip and clips are named after that id.
    EXPECT_EQ(global<ProgrammesGlobals>(p.app.engine()).GlobalIdEsercizio, 7);
    auto* anim = p.app.first<ANIMAZIONE>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->Strip, "E7_ESECUZIONE_DX");
    EXPECT_EQ(anim->lato, "dx");
    EXPECT_EQ(anim->xscale, 1);
    EXPECT_EQ(anim->TipoEsecuzione, "Tempo");
    EXPECT_EQ(anim->x, g.Larghezza / 2);
    EXPECT_EQ(anim->y, 190);
    EXPECT_EQ(p.app.first<ANTEPRIMA>()->tasti().size(), 3u);
    p.app.step();
    EXPECT_TRUE(p.app.canvas().drewText("Lunges"));
}

TEST(Preview, OnlyTheSecondAdviceGivesOneButtonAtTheTop) {
    PreviewApp p(40, 4, false);
    // With the other clips reported missing, a single button remains and takes the top place at 60
    // instead of leaving a gap for the first advice.
    p.app.audio().addClip("E7_CONSIGLIO_B_en");
    p.open();
    const auto& tasti = p.app.first<ANTEPRIMA>()->tasti();
    ASSERT_EQ(tasti.size(), 1u);
    EXPECT_EQ(tasti[0].y, 60);
    // Buttons are tapped 25 in from their corner, and 85 is likewise 60 + 25.
    const double x = tasti[0].x + 25;
    p.app.tap(x, 85);
    EXPECT_TRUE(p.app.audio().played("E7_CONSIGLIO_B_en"));
}

TEST(Preview, APressThatLeavesTheButtonPlaysNothing) {
    PreviewApp p(40);
    p.open();
    // A copy, so the original position and clip stay at hand while the list is asked for afresh
    // after each step.
    const TastoClip first = p.app.first<ANTEPRIMA>()->tasti()[0];
    p.app.press(first.x + 25, first.y + 25);
    p.app.step();
    EXPECT_TRUE(p.app.first<ANTEPRIMA>()->tasti()[0].premuto);
    // 80 to the right of the corner is off the button. What counts is where the release happens:
    // leaving cancels the clip, and the second half shows that a press begun outside still plays
    // when released on it.
    p.app.release(first.x + 80, first.y + 25);
    p.app.step();
    EXPECT_FALSE(p.app.first<ANTEPRIMA>()->tasti()[0].premuto);
    EXPECT_FALSE(p.app.audio().played(first.clip));
    // Pressed elsewhere, released on it: it plays.
    p.app.press(first.x + 80, first.y + 25);
    p.app.step();
    p.app.release(first.x + 25, first.y + 25);
    p.app.step();
    EXPECT_TRUE(p.app.audio().played(first.clip));
}

TEST(Preview, TheListPreviewStopsEverySoundBeforeItPlaysTheDayPreviewDoesNot) {
    for (int screen : {40, 41}) {
        PreviewApp p(screen, screen == 40 ? 4 : 2);
        p.open();
        const auto& tasti = p.app.first<ANTEPRIMA>()->tasti();
        EXPECT_EQ(tasti.size(), screen == 41 ? 4u : 3u);
        // An unrelated sound, started to see whether the button stops it. On screen 41 it must
        // end, on screen 40 it goes on beside the clip.
        p.app.audio().play("altro", 1, true);
        p.app.tap(tasti[1].x + 25, tasti[1].y + 25);
        EXPECT_EQ(p.app.audio().isPlaying("altro"), screen == 40) << screen;
        EXPECT_TRUE(p.app.audio().played(tasti[1].clip));
    }
}

TEST(Preview, ALongTextGrowsTheScreenOnceAndTheButtonsStayOnTheDisplay) {
    PreviewApp p(40);
    // Must be set before open(), as the text is wrapped to this width when the preview is laid
    // out.
    global(p.app.engine()).GlobalOverlayW = 200;  // narrow: the text needs many lines
    p.open();
    EXPECT_GT(p.app.engine().current().height, 1024);
    // After growing there is one scroller and one animation, so the taller screen does not leave a
    // second set of objects behind.
    EXPECT_EQ(p.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(p.app.engine().count<ANIMAZIONE>(), 1);
    p.app.engine().view().y = 300;
    const TastoClip first = p.app.first<ANTEPRIMA>()->tasti()[0];
    // The button's own position is used without taking off the scroll of 300, because the buttons
    // are placed on the display and not in the room.
    p.app.tap(first.x + 25, first.y + 25);
    EXPECT_TRUE(p.app.audio().played(first.clip));
}

TEST(Preview, CloseAndBackStopSoundAndReturn) {
    for (bool back : {false, true}) {
        PreviewApp p(40);
        p.open();
        p.app.step();
        // The extra sound is not one of the preview's clips, so its end shows that closing stops
        // other sounds too.
        p.app.audio().play("altro", 1, true);
        if (back) {
            p.app.back();
        } else {
            const ShellGlobals& g = global(p.app.engine());
            p.app.tap(g.Larghezza / 2 + g.GlobalMezzoOverlay - 5, 45);
        }
        p.app.step();
        EXPECT_FALSE(p.app.audio().isPlaying("altro"));
        EXPECT_EQ(p.app.screenName(), "MAIN_GIORNO_PROGRAMMA") << back;
    }
}

TEST(Preview, AKindWithoutAPlayerShowsNoPicture) {
    PreviewApp p(41, 2);
    // With no content to read, the exercise id falls to 0, no animation is made, and the text
    // shown is "none". The preview must still open in that state.
    p.app.services().paths.content = "/nonexistent-content";
    p.open();
    EXPECT_EQ(p.app.engine().count<ANIMAZIONE>(), 0);
    EXPECT_EQ(global<ProgrammesGlobals>(p.app.engine()).GlobalIdEsercizio, 0);
    p.app.step();
    EXPECT_TRUE(p.app.canvas().drewText("none"));
}

}  // namespace
}  // namespace fortivo::preview_test
