/*
 * Opens the coach prompt screens in a test app, taps a button, presses back or leaves, and checks
 * which screen follows and which numbers end up in the app's ini file. The constructor of the
 * helper fills in the globals, starts the screen and runs two frames, so a test begins with its
 * card ready to be tapped. Saved numbers are read from disk again at each look, so they show what
 * was written and not what is held in memory.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "social/coach_prompts.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

struct Prompt {
    test::TestApp app;
    // The globals are set before the screen starts, so that its opening code finds them. A
    // negative stanzaPrecedente leaves the app's own previous screen in place.
    explicit Prompt(Screen s, int raccolta = 0, int stanzaPrecedente = -1) : app(options()) {
        ShellGlobals& g = global(app.engine());
        g.RaccoltaPunti = raccolta;
        g.Auth = 1;  // the coach screens the buttons open stay there
        g.ListaCoach = {"10002"};
        if (stanzaPrecedente >= 0) g.StanzaPrecedente = stanzaPrecedente;
        app.startAt(s);
        app.step(2);
    }
    // Static because it runs in the initialiser of app, before the object is complete.
    static test::TestOptions options() {
        test::TestOptions o;
        o.startApp = false;
        return o;
    }
    PromptCard* card() { return app.first<PromptCard>(); }
    // Taps the centre of the chosen button, so a card must exist and be laid out. The two frames
    // let the tap take effect before the test looks.
    void tap(bool firstButton) {
        const auto& r = firstButton ? card()->geometry().primo : card()->geometry().secondo;
        app.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        app.step(2);
    }
    // A key that is not in the file reads as -1, which is how the tests tell "not written" from a
    // saved 0.
    int info(const char* key) {
        return static_cast<int>(IniFile(app.dataDir() / global(app.engine()).IniPrincipale)
                                    .readReal("InfoBase", key, -1));
    }
    bool on(Screen s) { return app.engine().currentScreen() == number_of(s); }
    // Started since the prompt, whether it stayed (a loader hands on at once).
    bool reached(Screen s) {
        for (const auto& l : app.log().lines())
            if (l == "ROOM >>> " + std::string(screen_name(s))) return true;
        return false;
    }
};

TEST(CoachPrompts, ButtonsLeadOnAndSaveTheirNumbers) {
    struct Case {
        Screen prompt;
        bool firstButton;
        Screen to;
        int raccolta, prima;  // saved afterwards; -1: untouched
    };
    for (const Case& c : {Case{Screen::PRIMO_SOCIAL, true, Screen::INVITA_AMICI, -1, -1},
                          Case{Screen::PRIMO_SOCIAL, false, Screen::MAIN_SOCIAL, -1, -1},
                          Case{Screen::NESSUN_COACH, true, Screen::SCEGLI_AMICI_LOAD, -1, -1},
                          Case{Screen::NESSUN_COACH, false, Screen::SETTING, -1, -1},
                          Case{Screen::PRIMA_RACCOLTA_PUNTI, true, Screen::COACH_INCASSA_PUNTI, -1, 0},
                          Case{Screen::PRIMA_RACCOLTA_PUNTI, false, Screen::MAIN_HOME, 13, 0}}) {
        const std::string name(screen_name(c.prompt));
        // The count starts at 12, so the 13 expected after the second collection button is one
        // more, while the first button leaves the key unwritten.
        Prompt p(c.prompt, 12, number_of(Screen::SETTING));
        ASSERT_NE(p.card(), nullptr) << name;
        ASSERT_TRUE(p.card()->laidOut()) << name;
        p.tap(c.firstButton);
        EXPECT_TRUE(p.reached(c.to)) << name << " " << c.firstButton;
        EXPECT_EQ(p.info("RaccoltaPunti"), c.raccolta) << name;
        EXPECT_EQ(p.info("PrimaRaccoltaPunti"), c.prima) << name;
    }
}

TEST(CoachPrompts, TheFirstPresentationIsMarkedShownOnOpening) {
    Prompt p(Screen::PRIMO_SOCIAL);
    EXPECT_EQ(p.info("PrimoVemba"), 0);
    EXPECT_EQ(global(p.app.engine()).PrimoVemba, 0);
    // Left by neither button: still marked.
    p.app.engine().gotoScreen(Screen::MAIN_HOME);
    p.app.step(2);
    EXPECT_EQ(p.info("PrimoVemba"), 0);
}

TEST(CoachPrompts, BackKeyOnlyOnTheCollectionPrompt) {
    for (Screen s : {Screen::PRIMO_SOCIAL, Screen::NESSUN_COACH}) {
        Prompt p(s);
        p.app.back();
        p.app.step(2);
        EXPECT_TRUE(p.on(s)) << screen_name(s);
    }
    Prompt p(Screen::PRIMA_RACCOLTA_PUNTI);
    p.app.back();
    p.app.step(2);
    EXPECT_TRUE(p.on(Screen::MAIN_SOCIAL));
}

TEST(CoachPrompts, TapsOutsideTheButtonsDoNothing) {
    Prompt p(Screen::PRIMA_RACCOLTA_PUNTI);
    const auto& g = p.card()->geometry();
    // The x is the middle of the first button, so a tap can miss by its height alone: near g.P, in
    // the gap between the two buttons, and at 60.
    for (double y : {g.P + 2.0, (g.primo.y2 + g.secondo.y1) / 2, 60.0}) {
        p.app.tap((g.primo.x1 + g.primo.x2) / 2, y);
        p.app.step(2);
        EXPECT_TRUE(p.on(Screen::PRIMA_RACCOLTA_PUNTI)) << y;
    }
    EXPECT_EQ(p.info("PrimaRaccoltaPunti"), -1);
}

TEST(CoachPrompts, PointsBannerOnlyOnItsCounts) {
    // 10, 17, 20 and 33 show the banner; 9, 11 and 34 are direct neighbours that must not.
    for (int n : {9, 10, 11, 17, 20, 33, 34}) {
        Prompt p(Screen::MAIN_HOME, n);
        global(p.app.engine()).Auth = 1;
        const bool shown = n == 10 || n == 17 || n == 20 || n == 33;
        EXPECT_EQ(TESTA_SE_INCASSARE_PUNTI(p.app.engine()), shown) << n;
        if (!shown) continue;
        const ShellGlobals& g = global(p.app.engine());
        p.app.press(g.AreaSinistra / 2, g.Altezza - g.BarraSottoH - 30);
        p.app.step(2);
        EXPECT_TRUE(p.on(Screen::PRIMA_RACCOLTA_PUNTI)) << n;
    }
    // The same count of 10 showed the banner above, so Auth is what turns it off here.
    Prompt out(Screen::MAIN_HOME, 10);
    global(out.app.engine()).Auth = 0;
    EXPECT_FALSE(TESTA_SE_INCASSARE_PUNTI(out.app.engine()));  // not logged in
}

}  // namespace
}  // namespace fortivo
