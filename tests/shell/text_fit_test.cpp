#include <gtest/gtest.h>

#include <string>

#include "platform/fake/recording_canvas.hpp"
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
    EXPECT_EQ(fit_line(c, "abcdefghij", piccolo, 19).scala, 0.4);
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
            ASSERT_EQ(app.screenName(), "USCITA") << p.name;
            const std::string where = std::string(p.name) + " " + lang;
            RecordingCanvas& c = app.canvas();

            for (const ITEM_SOCIAL* r : app.engine().all<ITEM_SOCIAL>()) {
                const RigaAdattata d = r->didascalia(c);
                const TextStyle st{.font = FontLista, .xscale = d.scala, .yscale = d.scala};
                EXPECT_LE(c.measureText(d.testo, st).w, r->larghezzaDidascalia(c) + 1e-9)
                    << where << ": " << r->TestoItem;
                EXPECT_GE(d.scala * c.fontSize(FontLista), TestoLeggibileH - 1e-9) << where;
                if (d.testo != r->TestoItem) {
                    EXPECT_TRUE(ends_with_ellipsis(d.testo)) << where;
                }
                EXPECT_TRUE(app.canvas().drewText(d.testo)) << where << ": " << d.testo;
            }
            const auto righe = app.engine().all<ITEM_SOCIAL>();
            ASSERT_FALSE(righe.empty());
            for (const ITEM_TITOLO_SOCIAL* t : app.engine().all<ITEM_TITOLO_SOCIAL>()) {
                EXPECT_EQ(t->LarghezzaTitolo, righe[0]->LarghezzaItem) << where;
                EXPECT_LE(c.measureText(t->TestoTitolo, t->stile()).w, t->LarghezzaTitolo) << where;
                EXPECT_EQ(t->AltezzaPlacca, 60 + 30 * (t->righe(c) - 1)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace fortivo
