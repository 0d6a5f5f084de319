#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "settings/ELENCO_ESERCIZI_DEBUG.hpp"
#include "settings/TESTA_SUONI.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// A catalogue of a heading and two exercises: 7 has clips in English only, 9 none at all.
struct Tester {
    explicit Tester(TestOptions o = {}, std::initializer_list<const char*> clips = {"E7_NOME_en", "E7_CONSIGLIO_B_en"},
                    std::initializer_list<const char*> pictures = {})
        : app((o.startApp = false, o)) {
        std::filesystem::create_directories(content.path() / "EXTRA");
        std::ofstream(content.path() / "EXTRA/INI_ELENCO_ESERCIZI.ini")
            << "[INFO]\nNumeroElementi=3\n[1]\nTipo=Titolo\n[2]\nIdEsercizio=7\n[3]\nIdEsercizio=9\n";
        app.services().paths.content = content.path();
        app.audio().setEverythingExists(false);
        for (const char* c : clips) app.audio().addClip(c);
        for (const char* p : pictures) app.canvas().addPicture(p, 1, 130, 130);
        app.startAt(Screen::TESTA_SUONI);
        app.step();
    }
    TempDir content;
    TestApp app;
};

TEST(SoundTester, ThreeLinesPerExerciseWithAButtonPerClip) {
    Tester t;
    auto buttons = t.app.engine().all<PULSANTE_TEST_SOUND>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->AudioDaRiprodurre, "E7_NOME_en");
    EXPECT_EQ(buttons[0]->Testo, "E7 en");
    EXPECT_EQ(buttons[0]->x, 20);
    EXPECT_EQ(buttons[1]->x, 170);
    EXPECT_EQ(buttons[1]->y, 20);
    // Six lines of 100 from y 20, the heading adding none.
    EXPECT_EQ(t.app.first<TESTA_SUONI>()->AltezzaRoom, 20 + 6 * 100 + 200);
}

// Four clips do not fit one line, nor a picture after three: what would cross the right edge
// starts a new line, and the next language's line moves down.
TEST(SoundTester, ButtonsAndPictureThatWouldCrossTheRightEdgeStartANewLine) {
    struct Case {
        SystemProfile system;
        Size display;
    };
    for (const Case k : {Case{SystemProfile::Desktop, {1080, 1920}}, Case{SystemProfile::Android, {1080, 2340}}}) {
        Tester t(TestOptions{.system = k.system, .display = k.display},
                 {"E7_NOME_en", "E7_SENONCELAFAI_en", "E7_CONSIGLIO_A_en", "E7_CONSIGLIO_B_en",
                  "E7_NOME_es", "E7_SENONCELAFAI_es", "E7_CONSIGLIO_A_es"},
                 {"E7_ICONA"});
        const double w = t.app.engine().canvasSize().w;
        auto buttons = t.app.engine().all<PULSANTE_TEST_SOUND>();
        ASSERT_EQ(buttons.size(), 7u);
        for (PULSANTE_TEST_SOUND* b : buttons) EXPECT_LE(b->x + PULSANTE_TEST_SOUND::kW, w);
        EXPECT_EQ(buttons[2]->y, 20);
        EXPECT_EQ(buttons[3]->x, 20);
        EXPECT_EQ(buttons[3]->y, 120);
        // The picture follows the fourth button on its line; Spanish starts below them.
        auto pictures = t.app.engine().all<IMMAGINE_TEST_SOUND>();
        ASSERT_EQ(pictures.size(), 3u);
        EXPECT_EQ(pictures[0]->x, 170 + 70);
        EXPECT_EQ(pictures[0]->y, 120 + 45);
        EXPECT_EQ(buttons[4]->y, 220);
        // Three clips end a line where the picture no longer fits: it takes a line of its own.
        EXPECT_EQ(buttons[6]->x, 320);
        EXPECT_EQ(pictures[1]->x, 20 + 70);
        EXPECT_EQ(pictures[1]->y, 320 + 45);
        EXPECT_EQ(t.app.first<TESTA_SUONI>()->AltezzaRoom, 20 + 8 * 100 + 200);
    }
}

TEST(SoundTester, AButtonStopsOtherSoundsPlaysItsClipAndTurnsGreen) {
    Tester t;
    auto buttons = t.app.engine().all<PULSANTE_TEST_SOUND>();
    t.app.tap(40, 60);
    EXPECT_TRUE(t.app.audio().isPlaying(std::string_view("E7_NOME_en")));
    t.app.tap(200, 60);
    EXPECT_FALSE(t.app.audio().isPlaying(std::string_view("E7_NOME_en")));
    EXPECT_TRUE(t.app.audio().isPlaying(std::string_view("E7_CONSIGLIO_B_en")));
    ASSERT_EQ(t.app.audio().plays().size(), 2u);
    EXPECT_EQ(buttons[0]->colore, (Color{76, 175, 80}));
    t.app.secondaryClick(40, 60);
    EXPECT_EQ(buttons[0]->colore, (Color{33, 150, 243}));
}

TEST(DeveloperExerciseList, CardsStand400ApartWithAButtonPerEnglishClipAndOpenNothing) {
    TestApp app(TestOptions{.startApp = false});
    app.audio().setEverythingExists(false);
    app.audio().addClip("E1_NOME_en");
    app.audio().addClip("E1_CONSIGLIO_A_en");
    app.audio().addClip("E1_NOME_it");
    app.startAt(Screen::ELENCO_ESERCIZI_DEBUG);
    app.step(2);
    auto cards = app.engine().all<ITEM_ANTEPRIMA_ELENCO_DEBUG>();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_EQ(cards[1]->y - cards[0]->y, ELENCO_ESERCIZI_DEBUG::kPasso);
    ITEM_ANTEPRIMA_ELENCO_DEBUG* e1 = cards[0];
    ASSERT_EQ(e1->IdEsercizio, "1");
    EXPECT_EQ(e1->clips(), (std::vector<std::string>{"E1_CONSIGLIO_A_en", "E1_NOME_en"}));
    EXPECT_TRUE(cards[1]->clips().empty());

    app.tap(e1->x + 60, e1->y + 40);  // the card itself
    app.step(10);
    EXPECT_EQ(app.screenName(), "ELENCO_ESERCIZI_DEBUG");
    EXPECT_TRUE(app.audio().plays().empty());
    app.tap(e1->buttonX(1) + 25, e1->buttonY() + 25);
    ASSERT_EQ(app.audio().plays().size(), 1u);
    EXPECT_EQ(app.audio().plays()[0].clip, "E1_NOME_en");
}

}  // namespace
}  // namespace fortivo
