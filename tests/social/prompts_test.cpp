/*
 * Drives the vote, recommend and feedback prompts from entry to the way out. A Prompt is built
 * with the state that matters to the test, open() starts one of the screens, and first() and
 * second() tap the two buttons of whichever card is showing. Results are read from the main ini
 * file, the analytics log, the opened links and the feed posts. Several tests count frames around
 * a delayed return home, so an added step shifts what they measure.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "social/prompts.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// A phone app whose prompt flags, workout count and login a test sets before a screen starts.
struct Prompt {
    TestApp app{TestOptions{.system = SystemProfile::Android, .startApp = false, .display = {1080, 2340}}};
    // The arguments must reach the globals before open(), because the screens read and save some
    // of them on entry.
    Prompt(int allenamenti = 0, int voto = 0, int condividi = 0, int auth = 0) {
        INI_GEOMETRIA(app.engine());
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = "en";
        g.NumeroAllenamenti = allenamenti;
        g.ChiediVoto = voto;
        g.ChiediCondividi = condividi;
        g.Auth = auth;
        g.GlobalStatoNotifiche = 0;  // reminders answered: no chooser over home
        app.services().analytics->start("test");
    }
    void open(Screen s) {
        app.startAt(s);
        app.step(2);
    }
    // The three prompt screens share the PromptCard type, so one lookup serves them. Call it after
    // open(), when a card exists.
    PromptCard* card() { return app.first<PromptCard>(); }
    void first() {
        const auto& r = card()->geometry().primo;
        app.tap((r.x1 + r.x2) / 2 - 20, (r.y1 + r.y2) / 2);
    }
    void second() {
        const auto& r = card()->geometry().secondo;
        app.tap((r.x1 + r.x2) / 2 - 20, (r.y1 + r.y2) / 2);
    }
    double flag(const char* k) {
        // Reads the file anew on each call and gives -1 for a missing key, so a result of 1 proves
        // that the flag was written to disk and not just set in memory.
        return IniFile(data_file(app.engine(), global(app.engine()).IniPrincipale)).readReal("InfoBase", k, -1);
    }
    bool event(const std::string& action) {
        // The separator after the action keeps a longer action with the same beginning from
        // matching.
        return app.readFile("analytics.log").find("EVENT STRATEGICI >>> " + action + " >>> ") != std::string::npos;
    }
};

TEST(Prompts, TheVotePromptSavesItsFlagOnEntryAndTheBackKeyGoesHome) {
    Prompt p(1);
    // Gives the prompt a previous room other than home, so that arriving home shows the back key
    // does not simply return there.
    global(p.app.engine()).StanzaPrecedente = number_of(Screen::MAIN_OBIETTIVI);
    p.open(Screen::VOTA_APP);
    EXPECT_EQ(p.flag("ChiediVoto"), 1);
    EXPECT_EQ(global(p.app.engine()).ChiediVoto, 1);
    p.app.back();
    p.app.step(2);
    EXPECT_EQ(p.app.screenName(), "MAIN_HOME");
    // Leaves home time to raise the prompt a second time, which the saved flag must prevent.
    p.app.step(20);
    EXPECT_EQ(p.app.screenName(), "MAIN_HOME");  // not again
}

TEST(Prompts, FiveStarsOpensTheStoreUnderTheLoadingCoverAndGoesHome) {
    Prompt p(1);
    p.open(Screen::VOTA_APP);
    p.first();
    EXPECT_TRUE(p.event("VotoCattivo"));
    EXPECT_EQ(p.card()->Loading, 1);
    EXPECT_TRUE(p.app.canvas().drewText("loading..."));
    ASSERT_EQ(p.app.links().opened.size(), 1u);
    // Brackets the delay: still on the prompt 42 frames after the tap, home by 45.
    p.app.step(42);
    EXPECT_EQ(p.app.screenName(), "VOTA_APP");
    p.app.step(3);
    EXPECT_EQ(p.app.screenName(), "MAIN_HOME");
}

// A store page that cannot open is told over the screen for a few seconds, with its address; it
// takes no release and the prompt goes home on the same frame as when the page opens.
TEST(Prompts, AStorePageThatCannotOpenIsToldAndTheWayHomeStaysTheSame) {
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "the opener fails" : "the page opens");
        Prompt p(1);
        p.app.links().failing = failing;
        p.open(Screen::VOTA_APP);
        p.first();
        ASSERT_EQ(p.app.links().opened.size(), 1u);
        p.app.step(1);
        Engine& e = p.app.engine();
        EXPECT_EQ(e.noticeShown(), failing);
        if (failing) {  // the address, broken into lines that fit
            std::string shown = e.notice();
            // The notice wraps a long address with line breaks; removing them makes it searchable
            // as one string.
            std::erase(shown, '\n');
            EXPECT_NE(shown.find(p.app.links().opened[0]), std::string::npos) << e.notice();
        }
        // With the single frame above this makes 42, the same bracket as in the test of the five
        // stars.
        p.app.step(41);
        EXPECT_EQ(p.app.screenName(), "VOTA_APP");
        p.app.step(3);
        EXPECT_EQ(p.app.screenName(), "MAIN_HOME");
        // A release outside the display must leave the notice up, so it is sent straight to the
        // engine and not as a tap on a button.
        e.inputRelease(-50, -50);
        p.app.step(1);
        EXPECT_EQ(e.noticeShown(), failing);
        p.app.step(80);
        EXPECT_FALSE(e.noticeShown());
        // Still one entry after more than a hundred frames: a failed opening is not tried again.
        EXPECT_EQ(p.app.links().opened.size(), 1u);
    }
}

TEST(Prompts, BothMustImproveButtonsLeadToFeedbackAndOnlyTheVoteSendsAnEvent) {
    for (Screen s : {Screen::VOTA_APP, Screen::CONDIVIDI_APP}) {
        SCOPED_TRACE(screen_name(s));
        // Logged in and with five workouts, so the two screens are compared from the same state.
        Prompt p(5, 0, 0, 1);
        p.open(s);
        p.second();
        p.app.step(20);
        EXPECT_EQ(p.app.screenName(), "CRITICA");
        EXPECT_EQ(p.event("VotoBuono"), s == Screen::VOTA_APP);
    }
}

TEST(Prompts, TheFeedbackFormOpensAndHomeFollowsAfterSixtyFrames) {
    Prompt p(1);
    p.open(Screen::CRITICA);
    p.first();
    ASSERT_EQ(p.app.links().opened.size(), 1u);
    EXPECT_NE(p.app.links().opened[0].find("forms."), std::string::npos);
    // Three frames short of sixty the prompt must still be there, which rules out an early return.
    p.app.step(57);
    EXPECT_EQ(p.app.screenName(), "CRITICA");
    p.app.step(3);
    EXPECT_EQ(p.app.screenName(), "MAIN_HOME");

    // Declining has no delay: home is reached without a further step.
    Prompt no(1);
    no.open(Screen::CRITICA);
    no.second();
    EXPECT_EQ(no.app.screenName(), "MAIN_HOME");
}

TEST(Prompts, RecommendSharesWhenLoggedInElseGoesHomeAtOnce) {
    Prompt in(5, 0, 0, 1);
    in.open(Screen::CONDIVIDI_APP);
    // Checked before the tap, because the flag is saved on entry whatever the user answers.
    EXPECT_EQ(in.flag("ChiediCondividi"), 1);
    in.first();
    EXPECT_TRUE(in.event("Condividi_App_Overlay"));
    ASSERT_EQ(in.app.social().feedPosts.size(), 1u);
    EXPECT_EQ(in.app.screenName(), "CONDIVIDI_APP");
    in.app.step(60);
    EXPECT_EQ(in.app.screenName(), "MAIN_HOME");

    // Differs from the first case in the login alone. The event is still logged, but nothing is
    // posted and there is no wait.
    Prompt out(5, 0, 0, 0);
    out.open(Screen::CONDIVIDI_APP);
    out.first();
    EXPECT_TRUE(out.event("Condividi_App_Overlay"));
    EXPECT_TRUE(out.app.social().feedPosts.empty());
    EXPECT_EQ(out.app.screenName(), "MAIN_HOME");
}

}  // namespace
}  // namespace fortivo
