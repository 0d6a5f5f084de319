/*
 * Opens the two pages of a privacy reader on page files written to a temporary folder, and checks
 * the text shown, the scrolling, the fixed bands and the button bar. The fixture prepares files,
 * paths and globals while the app is still stopped; open() then starts it on a screen. The checks
 * read the draw calls recorded by the canvas, or the screen reached after a tap or drag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>
#include <string>

#include "consent/PRIVACY.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Yields one line of n words, so the reader, which shows a file's first line only, takes it whole:
// parole(3) is "Privacy words words". Any n below 2 gives just "Privacy".
std::string parole(int n) {
    std::string s = "Privacy";
    for (int i = 1; i < n; ++i) s += " words";
    return s;
}

// The reader over page files of the test's own: page 1 short, page 2 as given.
struct Privacy {
    // Declared before app and so destroyed after it, which keeps the folder in place for the app's
    // whole life.
    test::TempDir content;
    TestApp app;
    explicit Privacy(const std::string& pagina2, SystemProfile system = SystemProfile::Android)
        : app(TestOptions{.system = system, .startApp = false, .display = {1080, 2340}}) {
        std::ofstream(content.path() / "TXT_PRIVACY_A_en.txt") << "A short page.\nA second line never shown.\n";
        std::ofstream(content.path() / "TXT_PRIVACY_B_en.txt") << pagina2 << "\n";
        // Must be set before open(), because the page is looked up under this path.
        app.services().paths.content = content.path();
        INI_GEOMETRIA(app.engine());
        global(app.engine()).BarraSottoH = system == SystemProfile::Desktop ? 90 : 0;  // as start-up sets it
        global(app.engine()).GlobalLingua = "en";
        // The bar test expects its third button to lead to this screen.
        global(app.engine()).StanzaPrecedente = number_of(Screen::MAIN_OBIETTIVI);
    }
    void open(Screen s) {
        app.startAt(s);
        app.step(2);
    }
    PaginaPrivacy* pagina() { return app.first<PaginaPrivacy>(); }
    // Measures with the font, wrap width and line spacing expected of the reader; a long page's
    // screen must be this height plus 371.
    double altezza(const std::string& t) {
        return app.canvas().measureText(t, TextStyle{.font = FontCorpo, .wrapWidth = 430, .lineSep = 27}).h;
    }
};

TEST(PrivacyReader, AShortPageHasNoScrollerAndShowsItsFirstLineOnly) {
    Privacy p("B");
    p.open(Screen::PRIVACY);
    EXPECT_EQ(p.pagina()->testo(), "A short page.");
    EXPECT_EQ(p.app.engine().screenSize(Screen::PRIVACY).h, 1024);
    EXPECT_EQ(p.app.engine().count<SCROLL_MAIN>(), 0);
    EXPECT_TRUE(p.app.canvas().drewText("Privacy Policy:"));
    EXPECT_TRUE(p.app.canvas().drewText("PAGINA 2"));
}

TEST(PrivacyReader, ALongPageGrowsOnceAndScrollsUnderTheFixedBands) {
    const std::string lunga = parole(400);
    Privacy p(lunga);
    p.open(Screen::PRIVACY_B);
    const double h = p.altezza(lunga);
    // Guards the premise: if 400 words fitted into 1024, the growth and the scroller would not be
    // tested.
    ASSERT_GT(h + 371, 1024);
    EXPECT_EQ(p.app.engine().screenSize(Screen::PRIVACY_B).h, h + 371);
    EXPECT_EQ(p.app.engine().count<SCROLL_MAIN>(), 1);
    p.app.drag(200, 800, 200, 200, 8);
    p.app.step(40);
    EXPECT_GT(p.app.engine().view().y, 0);
    const auto titolo = p.app.canvas().find("text", "Privacy Policy:");
    ASSERT_EQ(titolo.size(), 1u);
    // The view has moved by now, yet the title stays at 99 and the button text at 974, so the
    // bands do not travel with the page.
    EXPECT_EQ(titolo[0].y, 99);
    const auto chiudi = p.app.canvas().find("text", "CLOSE");
    ASSERT_EQ(chiudi.size(), 1u);
    EXPECT_EQ(chiudi[0].y, 1024 - 50);
}

// The page text shows only between the title band and the button bar: everything above the
// band's bottom and below the bar's top is covered by opaque full-width shapes drawn after it,
// the bands in the grey that black at 0.8 gives over the white ground.
TEST(PrivacyReader, ThePageTextNeverShowsThroughOrAroundTheFixedBands) {
    for (SystemProfile sys : {SystemProfile::Android, SystemProfile::Desktop}) {
        const std::string lunga = parole(400);
        Privacy p(lunga, sys);
        p.open(Screen::PRIVACY_B);
        p.app.drag(200, 800, 200, 200, 8);
        p.app.step(40);
        const ShellGlobals& g = global(p.app.engine());
        const auto& calls = p.app.canvas().calls();
        std::size_t testo = calls.size();
        // Keeps the last match, so that only shapes drawn after the final drawing of the text
        // count as cover; calls.size() means it was not found.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == "text" && calls[i].name == lunga) testo = i;
        ASSERT_LT(testo, calls.size());
        // What opaque full-width shapes drawn after the text cover, top to bottom.
        std::vector<std::pair<double, double>> coperto;
        for (std::size_t i = testo + 1; i < calls.size(); ++i) {
            const auto& c = calls[i];
            if (c.kind == "rect" && !c.outline && c.alpha == 1 && c.x <= 0 && c.x2 >= g.Larghezza)
                coperto.emplace_back(c.y, c.y2);
        }
        std::sort(coperto.begin(), coperto.end());
        // Extends the covered reach from da through each shape that starts at or before it, which
        // relies on the sort by top edge. Spans 0..79 and 79..119 reach 119, whereas 0..79 and
        // 80..119 stop at 79 because of the gap.
        const auto copre = [&](double da, double a) {
            double fin = da;
            for (const auto& [y1, y2] : coperto)
                if (y1 <= fin) fin = std::max(fin, y2);
            return fin >= a;
        };
        const double bar = g.Altezza - 100 - g.BarraSottoH;
        EXPECT_TRUE(copre(0, 119)) << static_cast<int>(sys);
        EXPECT_TRUE(copre(bar, g.Altezza)) << static_cast<int>(sys);
        // Without this check, a shape hiding the whole page would satisfy the two above.
        EXPECT_FALSE(copre(119, bar)) << static_cast<int>(sys);
        bool grigio = false;
        // The band must be drawn as a solid colour: black at 0.8 over white leaves 255 * 0.2 = 51
        // in each channel.
        for (std::size_t i = testo + 1; i < calls.size(); ++i)
            grigio = grigio || (calls[i].kind == "rect" && calls[i].y == 79 && calls[i].color == (Color{51, 51, 51}));
        EXPECT_TRUE(grigio) << static_cast<int>(sys);
    }
}

// The bar of three buttons: w = (L - 60) / 3 from x 20, 10 between them, 60 high from
// 1024 - 80 - B; releases act strictly inside a button, wherever the view is.
TEST(PrivacyReader, TheBarsButtonsAndItsGaps) {
    struct Case {
        SystemProfile system;
        double dx, y;  // from a button's left edge: dx < 0 picks a gap after button 1
        int button;    // 0, 1, 2, or -1 for none
        const char* to;
    };
    // On the phone the buttons span y 944 to 1004, so 974 hits, 939 is just above and 1009 just
    // below. The desktop's lower bar of 90 moves them to 854..914, where 884 hits and 974 misses.
    const Case kCases[] = {
        {SystemProfile::Android, 5, 1024 - 50, 0, "PRIVACY"},
        {SystemProfile::Android, 5, 1024 - 50, 1, "PRIVACY_B"},
        {SystemProfile::Android, 5, 1024 - 50, 2, "MAIN_OBIETTIVI"},
        {SystemProfile::Android, -5, 1024 - 50, -1, "PRIVACY_B"},
        {SystemProfile::Android, 5, 1024 - 85, 1, "PRIVACY_B"},  // above the band
        {SystemProfile::Android, 5, 1024 - 15, 0, "PRIVACY_B"},  // below it
        {SystemProfile::Desktop, 5, 1024 - 90 - 50, 0, "PRIVACY"},
        {SystemProfile::Desktop, 5, 1024 - 50, 0, "PRIVACY_B"},  // where the phone's bar is
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.y));
        Privacy p("B", c.system);
        p.open(Screen::PRIVACY_B);
        const auto b = p.pagina()->barra();
        // A gap tap goes 5 past the first button's right edge, the middle of the 10-wide gap; with
        // L 576, w is 172 and the tap lands at 197.
        const double x = c.button >= 0 ? b.x[c.button] + c.dx : b.x[0] + b.w + 5;
        p.app.tap(x, c.y);
        p.app.step(2);
        // The test starts on PRIVACY_B, so that name is also the expected result when no button
        // acts.
        EXPECT_EQ(p.app.screenName(), c.to);
    }
}

TEST(PrivacyReader, ADragEndingOnTheBarActsAndPageOneReloadsFromItsTop) {
    const std::string lunga = parole(400);
    Privacy p(lunga);
    p.open(Screen::PRIVACY_B);
    const auto b = p.pagina()->barra();
    // The press begins on the page at y 500 and ends at 974 inside the first button: where the
    // release falls decides, not where the press began.
    p.app.drag(b.x[0] + 20, 500, b.x[0] + 20, 1024 - 50, 6);
    p.app.step(2);
    EXPECT_EQ(p.app.screenName(), "PRIVACY");
    EXPECT_EQ(p.app.engine().view().y, 0);
}

TEST(PrivacyReader, AMissingPageShowsTheTitleAndTheButtons) {
    Privacy p("B");
    std::filesystem::remove(p.content.path() / "TXT_PRIVACY_A_en.txt");
    // No page file exists for this language, and the English page 1 was removed above, so neither
    // can supply a text.
    global(p.app.engine()).GlobalLingua = "xx";
    p.open(Screen::PRIVACY);
    EXPECT_EQ(p.pagina()->testo(), "");
    EXPECT_TRUE(p.app.canvas().drewText("Privacy Policy:"));
    EXPECT_TRUE(p.app.canvas().drewText("PAGINA 1"));
}

}  // namespace
}  // namespace fortivo
