/*
 * Pins how text is made to fit a limited space, first as one line and then as a wrapped block. A
 * line is shrunk down to a readable size and after that cut with an ellipsis, while a block is
 * shrunk to the same limit but keeps its whole text and says whether it fits. The line cases use
 * the recording canvas, whose widths can be worked out by hand, and the block cases measure with
 * the SDL canvas. The last test runs the exit screen on several displays and languages, and
 * compares what its rows report with what the canvas measured and drew.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fake/recording_canvas.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/screens/USCITA.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/widgets/text_fit.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// The three bytes are the ellipsis character in UTF-8. The size is tested first because the
// unsigned subtraction would wrap round on a shorter string.
bool ends_with_ellipsis(const std::string& s) {
    return s.size() >= 3 && s.compare(s.size() - 3, 3, "\xE2\x80\xA6") == 0;
}

// The recording canvas draws FontLista 20 high, each character 10 wide at scale 1.
TEST(FitLine, ShrinksToFitButNotBelowTheReadableSizeThenCuts) {
    struct Case {
        const char* text;
        double scale, width;
        const char* expected;
        double expectedScale;
    };
    // Ten characters are 100 wide at scale 1, so a width of 60 gives 0.6. Twenty in 80 would need
    // 0.4, under the limit of 0.5 for this font, so the scale stops there: at 5 a character 16
    // fit, 15 letters and the ellipsis.
    const Case cases[] = {
        {"abcd", 1, 100, "abcd", 1},
        {"abcdefghij", 1, 100, "abcdefghij", 1},
        {"abcdefghij", 1, 60, "abcdefghij", 0.6},
        {"abcdefghij", 1, 50, "abcdefghij", 0.5},
        {"abcdefghij", 0.8, 80, "abcdefghij", 0.8},
        {"abcdefghijklmnopqrst", 1, 80, "abcdefghijklmno\xE2\x80\xA6", 0.5},
        {"Share With Friends", 1, 45, "Share Wi\xE2\x80\xA6", 0.5},
        {"Recomienda la aplicación", 1, 60, "Recomienda\xE2\x80\xA6", 0.5},  // no blank before it
        {"aplicación", 1, 30, "aplic\xE2\x80\xA6", 0.5},
        {"añañañ", 1, 20, "aña\xE2\x80\xA6", 0.5},  // never cut inside a character
    };
    RecordingCanvas c;
    for (const Case& k : cases) {
        const TextStyle st{.font = FontLista, .xscale = k.scale, .yscale = k.scale};
        const RigaAdattata r = fit_line(c, k.text, st, k.width);
        EXPECT_EQ(r.testo, k.expected) << k.text << " in " << k.width;
        EXPECT_NEAR(r.scala, k.expectedScale, 1e-9) << k.text << " in " << k.width;
    }
    // A font already below the readable size is never enlarged, only cut.
    const TextStyle piccolo{.font = "OpenSans14bold", .xscale = 0.4, .yscale = 0.4};
    // Compared exactly, because the style's own scale has to come back untouched.
    EXPECT_EQ(fit_line(c, "abcdefghij", piccolo, 19).scala, 0.4);
}

// A body text in a box, measured with the real fonts: kept as it is when it fits, shrunk to the
// largest scale that fits, and at the readable size left whole and reported taller than its box.
TEST(FitBlock, ShrinksABodyToItsBoxButNeverBelowTheReadableSizeAndNeverCutsIt) {
    // Declared before the canvas that is given its path, so it is destroyed after it.
    test::TempDir assets;
    SdlCanvas c(assets.path(), [](const std::string&) {});
    c.beginFrame(kWhite, 576, 1024);
    const std::string corto = "Do you like the app?";
    const std::string lungo =
        "Would you like to share the app with your friends? They get the same workouts and "
        "you can follow each other's progress from the first day.";
    struct Case {
        const char* what;
        std::string text;
        double scale, lineSep, width, height;
        // AsIs keeps the style's scale, Shrunk ends strictly between the floor and that scale, and
        // AtFloor stops at the floor and still does not fit.
        enum { AsIs, Shrunk, AtFloor } outcome;
    };
    const Case cases[] = {
        {"short, roomy box", corto, 1, -1, 400, 100, Case::AsIs},
        {"long, exactly its own height", lungo, 1, -1, 300, -1, Case::AsIs},
        {"long, half its height", lungo, 1, -1, 300, 0.5, Case::Shrunk},
        {"long, own line spacing", lungo, 1, 36, 300, 0.6, Case::Shrunk},
        {"long, scaled style", lungo, 0.9, -1, 300, 0.7, Case::Shrunk},
        {"one word wider than the box", "Unterbrechungsfrei", 1, -1, 120, 100, Case::Shrunk},
        {"long, no room at all", lungo, 1, -1, 300, 30, Case::AtFloor},
        {"word too wide even at the floor", "Unterbrechungsfrei", 1, -1, 60, 100, Case::AtFloor},
        {"style below the readable size", lungo, 0.4, -1, 300, 10, Case::AtFloor},
    };
    for (const Case& k : cases) {
        const TextStyle st{.font = "FontTesto", .lineSep = k.lineSep, .xscale = k.scale,
                           .yscale = k.scale};
        TextStyle intero = st;
        // The wrap width is in units before scaling: for a box of 300 at scale 0.9 it is 333.3,
        // which is drawn 300 wide.
        intero.wrapWidth = k.width / k.scale;
        const double propria = c.measureText(k.text, intero).h;
        // A negative height is the text's own; under 1, that part of it; else units.
        const double h = k.height < 0 ? propria : k.height < 1 ? propria * k.height : k.height;

        const BloccoAdattato b = fit_block(c, k.text, st, k.width, h);
        const TextStyle drawn = b.stile(st);
        const Size s = c.measureText(k.text, drawn);
        EXPECT_DOUBLE_EQ(b.altezza, s.h) << k.what;
        // As the scale falls the wrap width has to grow, or the lines would break too early: a box
        // of 300 at 0.5 needs a wrap width of 600.
        EXPECT_DOUBLE_EQ(drawn.wrapWidth * drawn.xscale, k.width) << k.what;
        EXPECT_EQ(drawn.lineSep, k.lineSep) << k.what;
        EXPECT_EQ(drawn.halign, st.halign) << k.what;
        // The minimum makes a style that is already below the readable size its own floor, so 0.4
        // stays 0.4.
        const double floor = std::min(k.scale, TestoLeggibileH / c.fontSize("FontTesto"));
        switch (k.outcome) {
        case Case::AsIs:
            EXPECT_TRUE(b.entra) << k.what;
            EXPECT_EQ(b.scala, k.scale) << k.what;
            break;
        case Case::Shrunk: {
            EXPECT_TRUE(b.entra) << k.what;
            EXPECT_LT(b.scala, k.scale) << k.what;
            EXPECT_GT(b.scala, floor) << k.what;
            EXPECT_LE(s.h, h) << k.what;
            EXPECT_LE(s.w, k.width + 0.5) << k.what;
            // The largest scale that fits, within the halving's step.
            BloccoAdattato piu = b;
            // Eight halvings of the range from floor to style scale leave a step of 1/256 of it,
            // about 0.002 for a range of 0.5. One such step up must already overflow, in height or
            // in width.
            piu.scala = b.scala + (k.scale - floor) / 256;
            const Size grande = c.measureText(k.text, piu.stile(st));
            EXPECT_TRUE(grande.h > h || grande.w > k.width + 0.5) << k.what;
            break;
        }
        case Case::AtFloor:
            EXPECT_FALSE(b.entra) << k.what;
            EXPECT_DOUBLE_EQ(b.scala, floor) << k.what;
            // Either way of failing counts: too many lines for the height, or a single word that
            // cannot be broken to the width.
            EXPECT_TRUE(b.altezza > h || s.w > k.width + 0.5) << k.what;
            break;
        }
    }
}

// The exit screen on the three display profiles, in the three languages: every caption ends
// before the chevron at a readable size, and every title wraps inside its list.
TEST(FitLine, ExitScreenTextsStayInsideTheirListOnEveryProfile) {
    struct Profile {
        const char* name;
        SystemProfile system;
        Size display;
    };
    const Profile profiles[] = {{"desktop", SystemProfile::Desktop, {576, 1024}},
                                {"android 1080x1920", SystemProfile::Android, {1080, 1920}},
                                {"android 1080x2340", SystemProfile::Android, {1080, 2340}}};
    for (const Profile& p : profiles) {
        for (const char* lang : {"it", "es", "en"}) {
            TestApp app([&] {
                TestOptions o;
                o.system = p.system;
                o.display = p.display;
                o.language = lang;
                return o;
            }());
            app.step(5);
            app.engine().gotoScreen(Screen::USCITA);
            app.step(3);
            // Stops here if another screen is up, since the loops below would then find no rows
            // and pass without checking.
            ASSERT_EQ(app.screenName(), "USCITA") << p.name;
            const std::string where = std::string(p.name) + " " + lang;
            RecordingCanvas& c = app.canvas();

            for (ITEM_SOCIAL* r : app.engine().all<ITEM_SOCIAL>()) {
                const RigaAdattata d = r->didascalia(c);
                const TextStyle st{.font = FontLista, .xscale = d.scala, .yscale = d.scala};
                EXPECT_LE(c.measureText(d.testo, st).w, r->larghezzaDidascalia(c) + 1e-9)
                    << where << ": " << r->TestoItem;
                // Scale times font size is the drawn height, so this holds whatever size the font
                // has.
                EXPECT_GE(d.scala * c.fontSize(FontLista), TestoLeggibileH - 1e-9) << where;
                if (d.testo != r->TestoItem) {
                    EXPECT_TRUE(ends_with_ellipsis(d.testo)) << where;
                }
                // Ties the measured caption to the drawing: the text that was fitted is the one
                // that reached the canvas.
                EXPECT_TRUE(app.canvas().drewText(d.testo)) << where << ": " << d.testo;
            }
            const auto righe = app.engine().all<ITEM_SOCIAL>();
            // Guards righe[0] below, and shows that the caption loop above had rows to check.
            ASSERT_FALSE(righe.empty());
            for (const ITEM_TITOLO_SOCIAL* t : app.engine().all<ITEM_TITOLO_SOCIAL>()) {
                EXPECT_EQ(t->LarghezzaTitolo, righe[0]->LarghezzaItem) << where;
                EXPECT_LE(c.measureText(t->TestoTitolo, t->stile()).w, t->LarghezzaTitolo) << where;
                // A plate is 60 high for one line and 30 more for each further one, so a title of
                // three lines needs 120.
                EXPECT_EQ(t->AltezzaPlacca, 60 + 30 * (t->righe(c) - 1)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace fortivo
