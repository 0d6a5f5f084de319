/*
 * Opens the configuration viewer and checks both the lines it builds and the text it draws. The
 * Viewer helper sets the language, the selector and the scroll position before the screen starts,
 * since the screen is built from them. The tests then compare order, spacing and scale, change an
 * environment value while the screen is open, and search the drawn text for a password.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/consent_test_support.hpp"
#include "settings/DEBUG_TOTALE.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Colour alone picks the group titles out of the listing, so giving titles another colour in the
// viewer would leave the gathered list empty.
constexpr Color kNavy{0, 0, 128};

// The viewer over home, in the given language and with the given view selector.
struct Viewer {
    // An empty selector gives the full listing and ANALYTICS the short one. The globals come
    // before startAt because the screen reads them when it is built; setting them later would miss
    // the first build. The two steps take in the screen's one rebuild.
    explicit Viewer(const std::string& lingua, const std::string& selettore = "", double yview = 0)
        : app(TestOptions{.startApp = false}) {
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = lingua;
        g.VariabileTemporanea = selettore;
        g.GlobalYviewSetting = yview;
        g.StanzaPrecedente = number_of(Screen::MAIN_HOME);
        app.startAt(Screen::DEBUG_TOTALE);
        app.step(2);
    }
    const std::vector<DEBUG_TOTALE::Riga>& righe() { return app.first<DEBUG_TOTALE>()->righe(); }
    // Finds the first line with exactly this text, or gives null. The pointer leads into the
    // screen's own list, which is read again every frame, so use it before the next step and do
    // not keep it.
    const DEBUG_TOTALE::Riga* riga(const std::string& testo) {
        for (const auto& r : righe())
            if (r.testo == testo) return &r;
        return nullptr;
    }
    TestApp app;
};

// The listing goes through three languages although the app is set to Spanish. The global must
// read es both while the viewer is open and after leaving it, or the rest of the app would change
// language.
TEST(ConfigViewer, TheFullListingRunsEnglishSpanishItalianAndTheAppStaysInItsLanguage) {
    Viewer v("es");
    std::vector<std::string> titles;
    for (const auto& r : v.righe())
        if (r.colore == kNavy) titles.push_back(r.testo);
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "DATA_LINK_ESTERNI - en", "DATI_CONDIVISIONE - en", "DATA_SEND_INVITE - en",
                          "DATA_LINK_ESTERNI - es", "DATI_CONDIVISIONE - es", "DATA_SEND_INVITE - es",
                          "DATA_LINK_ESTERNI - it", "DATI_CONDIVISIONE - it", "DATA_SEND_INVITE - it"}));
    EXPECT_EQ(global(v.app.engine()).GlobalLingua, "es");
    for (const char* t : {"- TxtGrazie: Content Shared.", "- TxtGrazie: Intercambio realizado.",
                          "- TxtGrazie: Condivisione effettuata.", "- LinkTermini: http://127.0.0.1:8787/terms.php?lan=ES",
                          "- TxtVuoiCoach: Aiutami a tornare in forma, diventa il mio SocialCoach!"})
        EXPECT_NE(v.riga(t), nullptr) << t;
    // Lines 35 apart, a group's end 15 more; an address under its label.
    struct At {
        const char* testo;
        double y, scala;
    };
    // From 60, one line on is 95; the next closes a group, so 35 plus 15 gives 145, and the same
    // again gives 195 for the first title. The label three lines below that title is at 300, its
    // address at 335. The second title comes 22 lines after the first, plus the 15: 195 + 770 + 15
    // = 980.
    for (const At& a : {At{"- ANALYTICS_ID", 60, 0.6}, At{"TXT_ANDROID_TRACK_ID: UA-000000-1", 95, 0.6},
                        At{"TXT_IOS_TRACK_ID: UA-000000-2", 145, 0.6}, At{"DATA_LINK_ESTERNI - en", 195, 0.6},
                        At{"- LinkQuestaAppToStore: ", 300, 0.6}, At{"https://www.quorbel.example/fortivo/", 335, 0.6},
                        At{"DATI_CONDIVISIONE - en", 195 + 22 * 35 + 15, 0.6}}) {
        const DEBUG_TOTALE::Riga* r = v.riga(a.testo);
        ASSERT_NE(r, nullptr) << a.testo;
        EXPECT_EQ(r->y, a.y) << a.testo;
        EXPECT_EQ(r->scala, a.scala) << a.testo;
    }
    EXPECT_EQ(v.riga("- FraseViraleAppicazione: Fortivo para bajar de peso y mejorar la salud cardiovascular.")->scala, 0.5);
    // Drawn from x 25 in the title font, only what the view shows.
    const auto drawn = v.app.canvas().find("text");
    ASSERT_FALSE(drawn.empty());
    // Fewer texts are drawn than lines exist, because those outside the view are left out.
    EXPECT_LT(drawn.size(), v.righe().size());
    EXPECT_EQ(drawn[0].name, "- ANALYTICS_ID");
    EXPECT_EQ(drawn[0].x, 25);
    EXPECT_EQ(drawn[0].text.font, "OpenSans14bold");

    v.app.back();
    v.app.step(2);
    EXPECT_EQ(v.app.screenName(), "SETTING");
    EXPECT_EQ(global(v.app.engine()).GlobalLingua, "es");
}

TEST(ConfigViewer, TheAnalyticsViewShowsFiveLines) {
    Viewer v("en", "ANALYTICS");
    std::vector<std::string> texts;
    for (const auto& c : v.app.canvas().find("text")) texts.push_back(c.name);
    // The whole list is compared, so one extra drawn text fails. Here each value has a line of its
    // own, whereas the full listing joins the track id to its label.
    EXPECT_EQ(texts, (std::vector<std::string>{"ANALYTICS_ID", "TXT_ANDROID_TRACK_ID:", "UA-000000-1",
                                               "TXT_IOS_TRACK_ID:", "UA-000000-2"}));
    EXPECT_EQ(v.riga("UA-000000-1")->y, 150);
    EXPECT_EQ(v.riga("UA-000000-1")->colore, (Color{255, 0, 0}));
    EXPECT_EQ(v.riga("TXT_IOS_TRACK_ID:")->scala, 1);
}

TEST(ConfigViewer, SixThousandFiveHundredHighScrolledToTheSettingsPositionAndReadAgainEveryFrame) {
    Viewer v("en", "", 700);
    EXPECT_EQ(v.app.engine().current().height, DEBUG_TOTALE::kAltezza);
    EXPECT_EQ(v.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(v.app.engine().view().y, 700);
    EXPECT_EQ(v.app.engine().screenRun(), 2u);  // the first build and its one rebuild
    // Set only after the screen has been built, so the new id can appear in the next step only if
    // the configuration is read again.
    test::ScopedEnv id("FORTIVO_ANALYTICS_TRACK_ID_ANDROID", "UA-424242-9");
    v.app.step();
    EXPECT_NE(v.riga("TXT_ANDROID_TRACK_ID: UA-424242-9"), nullptr);
}

TEST(ConfigViewer, TheAccountServersPasswordIsNeverDrawn) {
    const std::string secret = "viewer-secret-5813";
    // Set before the viewer is built, so that the value is there to be read in each of the two
    // views.
    test::ScopedEnv pw("FORTIVO_ACCOUNT_SERVER_PASSWORD", secret);
    for (const char* selettore : {"", "ANALYTICS"}) {
        Viewer v("it", selettore);
        // Lines outside the view are not drawn, so looking at the top alone would prove little.
        // The view moves down by 500, less than the 1024 allowed for its height, so neighbouring
        // positions overlap and no line between them is skipped.
        for (double y = 0; y <= DEBUG_TOTALE::kAltezza - 1024; y += 500) {
            v.app.engine().view().y = y;
            v.app.step();
            for (const auto& c : v.app.canvas().find("text"))
                EXPECT_EQ(c.name.find(secret), std::string::npos) << c.name;
        }
    }
}

}  // namespace
}  // namespace fortivo
