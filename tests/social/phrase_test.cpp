/*
 * Runs the phrase screen in a simulated phone app and checks which phrase is drawn, what sharing
 * posts and where each way out leads. The Frase fixture prepares the globals without starting a
 * screen, so a test can still change the content folder or the reminder state before open() starts
 * it. After that the tests act through taps and the back key, and read the results from the
 * canvas, the recorded feed posts, the analytics log and the current screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "settings/PUSH_NOTIFICATION.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "social/FRASI_DA_CONDIVIDERE.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct Frase {
    TestApp app;
    explicit Frase(DateTime when = {2026, 3, 2, 9, 30, 0, 1})
        : app(TestOptions{.date = when, .system = SystemProfile::Android, .startApp = false,
                          .display = {1080, 2340}}) {
        INI_GEOMETRIA(app.engine());
        global(app.engine()).GlobalLingua = "en";
        // Zero keeps the reminder chooser closed; it would otherwise freeze the buttons the tests
        // tap. Tests that want it overwrite this after construction.
        global(app.engine()).GlobalStatoNotifiche = 0;
        app.services().analytics->start("test");
    }
    void open() {
        app.startAt(Screen::FRASI_DA_CONDIVIDERE);
        app.step(2);
    }
    FRASI_DA_CONDIVIDERE* screen() { return app.first<FRASI_DA_CONDIVIDERE>(); }
    void tapShare() {
        const auto p = screen()->pulsanti();
        app.tap((p.x1 + p.x2) / 2, p.condividiY + p.h / 2);
    }
};

// Ten phrases and a key 0: every second of a minute draws one of the eleven keys.
TEST(Phrase, TheDrawnKeyIsOneOfZeroToNumeroFrasiAndOneSecondDrawsOnePhrase) {
    test::TempDir content;
    std::filesystem::create_directories(content.path() / "EXTRA");
    {
        std::ofstream f(content.path() / "EXTRA" / "INI_FRASI_DA_CONDIVIDERE.ini");
        f << "[Generali]\nNumeroFrasi = 10\n[en]\n";
        // Each value repeats its key, so the text p7 tells that key 7 was drawn.
        for (int k = 0; k <= 10; ++k) f << k << " = \"p" << k << "\"\n";
    }
    std::set<std::string> viste;
    for (int s = 0; s < 60; ++s) {
        Frase a({2026, 3, 2, 9, 30, s, 1});
        // Must come before the first draw, or the phrase would come from the shipped content.
        a.app.services().paths.content = content.path();
        const std::string k = frase_sorteggiata(a.app.engine());
        // Ends the test before std::stoi, which throws on text without a leading number.
        ASSERT_TRUE(k.size() >= 2 && k[0] == 'p') << k;
        const int n = std::stoi(k.substr(1));
        EXPECT_TRUE(n >= 0 && n <= 10);
        viste.insert(k);
        EXPECT_EQ(frase_sorteggiata(a.app.engine()), k);  // the same second, the same phrase
    }
    EXPECT_GT(viste.size(), 1u);
}

TEST(Phrase, TheShippedPhrasesAndAMissingFile) {
    Frase a;
    a.open();
    EXPECT_FALSE(a.screen()->frase().empty());
    EXPECT_TRUE(a.app.canvas().drewText(a.screen()->frase()));

    Frase b;
    test::TempDir vuota;
    // The empty folder has to be in place before open(), since the screen gets its phrase as it
    // starts.
    b.app.services().paths.content = vuota.path();
    b.open();
    EXPECT_EQ(b.screen()->frase(), "");
    EXPECT_TRUE(b.app.canvas().drewText("Tip of the day..."));
    b.tapShare();
    ASSERT_EQ(b.app.social().feedPosts.size(), 1u);
    // With no phrase the post is still made, and its last field carries an empty description.
    EXPECT_EQ(b.app.social().feedPosts[0].back(), (std::pair<std::string, std::string>{"description", ""}));
}

TEST(Phrase, SharePostsThePhraseAndLeavesForResourcesInTheSameFrame) {
    Frase a;
    a.open();
    a.tapShare();
    EXPECT_EQ(a.app.screenName(), "MAIN_RISORSE");
    ASSERT_EQ(a.app.social().feedPosts.size(), 1u);
    const FormFields& post = a.app.social().feedPosts[0];
    // Guards the indexing below, which reads exactly five entries.
    ASSERT_EQ(post.size(), 5u);
    const char* chiavi[] = {"picture", "link", "name", "caption", "description"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(post[i].first, chiavi[i]);
    EXPECT_NE(a.app.readFile("analytics.log").find("CondivisaFraseFinale"), std::string::npos);

    Frase b;
    b.open();
    const auto p = b.screen()->pulsanti();
    // The skip button shares the share button's width and height; its top edge alone differs.
    b.app.tap((p.x1 + p.x2) / 2, p.saltaY + p.h / 2);
    EXPECT_EQ(b.app.screenName(), "MAIN_RISORSE");
    EXPECT_TRUE(b.app.social().feedPosts.empty());

    Frase c;
    c.open();
    c.app.back();
    EXPECT_EQ(c.app.screenName(), "MAIN_RISORSE");
}

TEST(Phrase, TheReminderChooserOpensOnTheFirstWorkoutAndFreezesTheButtons) {
    struct Case {
        int allenamenti, stato;
        bool chooser;
    };
    // The second and third rows each change one value of the first, which shows that both
    // conditions are needed.
    const Case kCases[] = {{1, 2, true}, {0, 2, false}, {1, 0, false}, {3, 1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.allenamenti) + " " + std::to_string(c.stato));
        Frase a;
        global(a.app.engine()).NumeroAllenamenti = c.allenamenti;
        global(a.app.engine()).GlobalStatoNotifiche = c.stato;
        a.open();
        EXPECT_EQ(a.app.engine().count<PUSH_NOTIFICATION>(), c.chooser ? 1 : 0);
        EXPECT_EQ(global(a.app.engine()).GlobalResetNotifiche, c.chooser ? 0 : 1);
        if (!c.chooser) continue;
        a.tapShare();
        // Two extra frames would let a delayed screen change or post show itself.
        a.app.step(2);
        EXPECT_EQ(a.app.screenName(), "FRASI_DA_CONDIVIDERE");
        EXPECT_TRUE(a.app.social().feedPosts.empty());
    }
}

}  // namespace
}  // namespace fortivo
