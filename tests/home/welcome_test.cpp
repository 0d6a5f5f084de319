/*
 * Tests the welcome sheet: its texts and row positions in Spanish, the fit of the plate's text in
 * three languages, and the gate on its accept button. Each test builds a Benvenuto, which prepares
 * the globals and opens the sheet on a narrow Android display, then checks the live objects and
 * the recorded drawing. Acceptance is checked both in the globals and in the ini file on disk.
 */
#include <gtest/gtest.h>

#include "home/MAIN_BENVENUTO.hpp"
#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct Benvenuto {
    TestApp app;
    // The language must be in the globals before startAt, since the sheet is expected to show its
    // texts in it; the two steps then let it run and draw before a test looks.
    explicit Benvenuto(const std::string& lingua = "en") : app(opzioni()) {
        ShellGlobals& g = global(app.engine());
        INI_GEOMETRIA(app.engine());
        g.GlobalLingua = lingua;
        ANALYTICS_INI(app.engine());
        app.startAt(Screen::MAIN_BENVENUTO);
        app.step(2);
    }
    // Static because the constructor calls it to build app, before the object itself is complete.
    static TestOptions opzioni() {
        TestOptions o;
        o.startApp = false;
        o.system = SystemProfile::Android;
        o.display = {1080, 2340};
        return o;
    }
    // Relies on the sheet being 1024 units high: the tap lands 90 above its bottom edge, and one
    // step lets the sheet handle it.
    void accetta() {
        const ShellGlobals& g = global(app.engine());
        app.tap(g.Larghezza / 2, 1024 - 90);
        app.step();
    }
    // Opens the file anew on each call, so it sees what reached the disk. The fallback 3 equals
    // the value held before accepting, so a missing key reads as not accepted.
    double benvenutoSalvato() {
        const IniFile ini(app.dataDir() / global(app.engine()).IniPrincipale);
        return ini.readReal("InfoBase", "Benvenuto", 3);
    }
};

TEST(Welcome, SheetReadsItsFileAndLaysOutTheLinkRows) {
    Benvenuto s("es");
    const auto* b = s.app.first<MAIN_BENVENUTO>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->titolo(), "¡Bienvenido!");
    EXPECT_TRUE(s.app.canvas().drewText("ACEPTO Y CONTINUO"));
    const auto righe = s.app.engine().all<ITEM_SETTING>();
    ASSERT_EQ(righe.size(), 2u);
    const ShellGlobals& g = global(s.app.engine());
    EXPECT_EQ(righe[0]->x, g.Larghezza / 2 - g.GlobalMezzoOverlay + 25);
    // The Spanish title takes two lines within the sheet's rows; its band grows by one.
    const auto* titolo = s.app.first<ITEM_TITOLO_SOCIAL>();
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->LarghezzaTitolo, g.GlobalOverlayW - 50);
    EXPECT_EQ(titolo->AltezzaPlacca, 70 + 30);
    EXPECT_EQ(righe[0]->y, 410 + 70 + 30);
    EXPECT_EQ(righe[1]->y, righe[0]->y + righe[0]->rowHeight());
    EXPECT_EQ(s.app.engine().screenSize(s.app.engine().currentScreen()).h, 1024);
    EXPECT_FALSE(s.app.engine().exists<SCROLL_MAIN>());
    EXPECT_EQ(s.app.readFile("analytics.log").find("ROOM_MAIN_BENVENUTO"), std::string::npos);
    // The introduction moves at half the scroll.
    s.app.engine().view().y = 100;
    s.app.step();
    bool placca = false;
    // The recorded y is on screen: scrolled by 100, the plate moves from 90 to 140, and less the
    // view's 100 lands at 40.
    for (const auto& c : s.app.canvas().find("rect"))
        placca |= c.color == MAIN_BENVENUTO::kPlacca && c.y == 90 + 50 - 100;
    EXPECT_TRUE(placca);
}

// The plate's text keeps beside the trainer and inside the plate in every language, shrunk
// where its words do not fit the narrow phone's column.
TEST(Welcome, ThePlateTextKeepsBesideTheTrainer) {
    for (const char* lingua : {"en", "es", "it"}) {
        Benvenuto s(lingua);
        const auto* b = s.app.first<MAIN_BENVENUTO>();
        const auto drawn = s.app.canvas().find("text", b->testo());
        ASSERT_EQ(drawn.size(), 1u) << lingua;
        const ShellGlobals& g = global(s.app.engine());
        const double L = g.Larghezza / 2 - g.GlobalMezzoOverlay;
        const double P = s.app.canvas().pictureSize("TRAINER_BIG_BIG").w;
        const auto& t = drawn[0];
        EXPECT_LE(t.x + t.w, L + g.GlobalOverlayW - P - 40) << lingua;
        // The text is placed by its middle, so half its height each way must stay within the
        // plate, 90 to 390.
        EXPECT_GE(t.y - t.h / 2, 90) << lingua;
        EXPECT_LE(t.y + t.h / 2, 390) << lingua;
        EXPECT_GE(t.text.yscale * s.app.canvas().fontSize(t.text.font), 10 - 1e-9) << lingua;
        // Wrapped at its width on the screen, whatever the scale.
        EXPECT_NEAR(t.text.wrapWidth * t.text.xscale, g.GlobalOverlayW - P - 70, 1e-9) << lingua;
    }
}

TEST(Welcome, AcceptIsGatedThenStoresTheAnswerAndGoesHome) {
    Benvenuto s;
    ShellGlobals& g = global(s.app.engine());
    // Each pair breaks one condition alone: buttons not active, then active but disabled. Neither
    // tap may change the global or the file.
    for (auto [attivi, disattivato] : {std::pair{0, 0}, std::pair{1, 1}}) {
        g.PulsantiAttivi = attivi;
        g.Disattivato = disattivato;
        s.accetta();
        EXPECT_EQ(g.Benvenuto, 3);
        EXPECT_EQ(s.benvenutoSalvato(), 3);
    }
    g.PulsantiAttivi = 1;
    g.Disattivato = 0;
    s.accetta();
    // Both values must change within the single step of accetta, before the steps that lead to the
    // home screen.
    EXPECT_EQ(g.Benvenuto, 2);
    EXPECT_EQ(s.benvenutoSalvato(), 2);
    s.app.step(20);
    EXPECT_EQ(s.app.screenName(), "MAIN_HOME");
}

}  // namespace
}  // namespace fortivo
