#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    Tester() : app(TestOptions{.startApp = false}) {
        std::filesystem::create_directories(content.path() / "EXTRA");
        std::ofstream(content.path() / "EXTRA/INI_ELENCO_ESERCIZI.ini")
            << "[INFO]\nNumeroElementi=3\n[1]\nTipo=Titolo\n[2]\nIdEsercizio=7\n[3]\nIdEsercizio=9\n";
        app.services().paths.content = content.path();
        app.audio().setEverythingExists(false);
        for (const char* c : {"E7_NOME_en", "E7_CONSIGLIO_B_en"}) app.audio().addClip(c);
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

}  // namespace
}  // namespace fortivo
