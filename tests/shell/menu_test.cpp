/*
 * Covers the side menu from its list of entries to what a tap on one of them starts, and the diet
 * screen that one entry leads to. MenuApp puts language, region and developer mode in place,
 * starts a screen holding only BARRA_LATO and runs one frame; the tests then read the entries, tap
 * at computed positions and look for the ripple or sheet that appears. The label tests measure
 * text with the real fonts to check how names are broken and scaled in narrow columns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "body/MENU_DIETA.hpp"
#include "shell/transitions/ANIMA_MENU.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/SOLO_MENU_SETTING.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/text_fit.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct MenuApp {
    explicit MenuApp(const std::string& lingua = "en", const std::string& region = "IT",
                     int debug = 0)
        : app(TestOptions{.region = region, .startApp = false}) {
        // The globals are set before start, so the menu finds them when it is created. BarraSottoH
        // is part of the layout: the entries share 1024 - 79 - 90 = 855 units.
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = lingua;
        g.GlobalDebug = debug;
        g.BarraSottoH = 90;
        screen = app.addTestScreen("MENU", [](Engine& e) { e.create<BARRA_LATO>(0, 0); });
        app.engine().start(screen);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    // Needs a live BARRA_LATO, as the result of first is dereferenced unchecked. The reference
    // must not be kept beyond the menu's life.
    const BARRA_LATO& menu() { return *app.first<BARRA_LATO>(); }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& v : menu().voci()) out.push_back(v.Etichetta);
        return out;
    }
    TestApp app;
    int screen = 0;
};

using Labels = std::vector<std::string>;

TEST(SideMenu, EntriesFollowLanguageRegionAndDeveloperMode) {
    struct Case {
        const char* lingua;
        const char* region;
        int debug;
        Labels labels;
    };
    const Labels en{"HOME", "TIPS", "SOCIAL", "DIET", "STATISTICS", "RESOURCES", "VIDEO"};
    Labels enShirts = en;
    enShirts.push_back("SHIRTS");
    // Italian and Spanish keep seven entries even with region and developer mode set in favour of
    // the eighth. Otherwise SHIRTS appears for the listed regions, in two- or three-letter form,
    // or in developer mode. French falls back to the English labels.
    const Case cases[] = {
        {"it", "GB", 1, {"HOME", "CONSIGLI", "SOCIAL", "DIETA", "ARTICOLI", "RISORSE", "VIDEO"}},
        {"es", "US", 1, {"INICIO", "CONSEJOS", "SOCIAL", "DIETA", "ESTAD", "RECURSOS", "VIDEO"}},
        {"en", "IT", 0, en},       {"en", "GB", 0, enShirts}, {"en", "GBR", 0, enShirts},
        {"en", "DEU", 0, enShirts}, {"en", "USA", 0, enShirts}, {"en", "IT", 1, enShirts},
        {"fr", "FR", 0, en},
    };
    for (const Case& c : cases) {
        MenuApp m(c.lingua, c.region, c.debug);
        EXPECT_EQ(m.labels(), c.labels) << c.lingua << " " << c.region << " " << c.debug;
    }
}

TEST(SideMenu, TargetsAndHeights) {
    struct Case {
        const char* lingua;
        std::size_t index;
        int stanza;
        double altezza;
    };
    // Indices count from 0, so 4 is the fifth entry. Its target and height both depend on the
    // language: English and Spanish lead to 20 but only English asks for 1071, while Italian leads
    // to 24. Index 7 exists only with SHIRTS, hence the GB region.
    for (const Case& c : {Case{"en", 4, 20, 1071}, Case{"es", 4, 20, 1024}, Case{"it", 4, 24, 1024},
                          Case{"en", 7, 69, 1024}, Case{"it", 1, 63, 1024}}) {
        MenuApp m(c.lingua, "GB");
        const VoceMenu& v = m.menu().voci().at(c.index);
        EXPECT_EQ(v.Stanza, c.stanza) << c.lingua << " " << c.index;
        EXPECT_EQ(v.Altezza, c.altezza) << c.lingua << " " << c.index;
        EXPECT_EQ(v.Azione, nullptr);
    }
    // The diet entry is the one checked here to carry an action of its own; the entries above have
    // none and work from Stanza and Altezza.
    for (const char* lingua : {"it", "es", "en"})
        EXPECT_EQ(MenuApp(lingua).menu().voci().at(3).Azione, &MENU_DIETA) << lingua;
}

TEST(SideMenu, EntryZonesHaveStrictEdgesAndNothingBelowTheLast) {
    // Seven entries over 1024 - 79 - 90: each 122.142... high.
    const double h = (1024.0 - 79 - 90) / 7;
    struct Case {
        double x, y;
        int target;  // -1: nothing fires
    };
    // The first entry runs from 79 to about 201.1 and the second to about 323.3, so 79 + h * 1.5,
    // about 262.2, hits the middle of the second. A point exactly on the border of two entries
    // belongs to neither, x must be above 450, and the last entry ends at 934.
    const Case cases[] = {
        {500, 79 + h * 1.5, 63},  {450.5, 79.5, 7},     {575, 79 + h * 7 - 0.5, 68},
        {450, 79 + h * 1.5, -1},  {500, 79 + h, -1},    {500, 79 + h * 7 + 0.5, -1},
        {500, 79 + h * 7 + 60, -1}, {300, 79 + h * 1.5, -1},
    };
    for (const Case& c : cases) {
        MenuApp m;
        // Any value but 0 will do: it lets the last check see that a tap on an entry resets the
        // view position.
        m.g().GlobalYview = 300;
        m.app.tap(c.x, c.y);
        const auto ripples = m.app.engine().all<ANIMA_MENU>();
        ASSERT_EQ(ripples.size(), c.target < 0 ? 0u : 1u) << c.x << "," << c.y;
        // For a miss, the absence of a ripple is all there is to check.
        if (c.target < 0) continue;
        EXPECT_EQ(ripples[0]->Stanza, c.target);
        EXPECT_EQ(ripples[0]->ColoreCerchio, (Color{88, 193, 182}));
        EXPECT_EQ(m.g().GlobalYview, 0);
    }
}

TEST(SideMenu, EntriesGiveTheirHeightAndTheDietEntryGivesNone) {
    MenuApp stats("en");
    // 4.5 entry heights below the top bar is the middle of the fifth entry, STATISTICS, which has
    // to give screen 20 its height of 1071 at the tap.
    stats.app.tap(500, 79 + (1024.0 - 79 - 90) / 7 * 4.5);
    EXPECT_EQ(stats.app.engine().screenSize(20).h, 1071);

    MenuApp diet("it");
    // The heights of all screens are recorded before and after the tap, so a change to any of them
    // shows, not just one to the target.
    std::vector<double> before;
    for (const ScreenDef* s : diet.app.engine().screens()) before.push_back(s->height);
    diet.app.tap(500, 79 + (1024.0 - 79 - 90) / 7 * 3.5);
    std::vector<double> after;
    for (const ScreenDef* s : diet.app.engine().screens()) after.push_back(s->height);
    EXPECT_EQ(after, before);
    const auto ripples = diet.app.engine().all<ANIMA_MENU>();
    ASSERT_EQ(ripples.size(), 1u);
    EXPECT_EQ(ripples[0]->Stanza, 51);
    EXPECT_EQ(ripples[0]->ColoreCerchio, (Color{216, 215, 72}));
}

TEST(SideMenu, EightEntriesShareTheColumn) {
    MenuApp m("en", "GB");
    // 855 / 8 = 106.875 for each entry, against about 122.1 with seven. The tap at 7.5 heights
    // then falls in the middle of the eighth.
    EXPECT_DOUBLE_EQ(m.menu().entryHeight(), (1024.0 - 79 - 90) / 8);
    m.app.tap(500, 79 + (1024.0 - 79 - 90) / 8 * 7.5);
    ASSERT_EQ(m.app.engine().count<ANIMA_MENU>(), 1);
    EXPECT_EQ(m.app.first<ANIMA_MENU>()->Stanza, 69);
}

TEST(SideMenu, SettingsCornerOpensTheSettingsSheetWhileTapsAreOn) {
    struct Case {
        double x, y;
        int attivi, disattivato;
        bool opens;
    };
    // Both limits are strict: x must be above 521 and y below 75. The last two cases tap a good
    // point with one of the two gates closed.
    const Case cases[] = {{570, 10, 1, 0, true},  {521.5, 74.5, 1, 0, true}, {521, 10, 1, 0, false},
                          {570, 75, 1, 0, false}, {570, 10, 0, 0, false},    {570, 10, 1, 1, false}};
    // The corner must behave the same whether it comes with the whole menu or from
    // SOLO_MENU_SETTING alone.
    for (bool alone : {false, true}) {
        for (const Case& c : cases) {
            TestOptions o;
            o.startApp = false;
            TestApp app(o);
            const int s = app.addTestScreen("S", [alone](Engine& e) {
                if (alone) e.create<SOLO_MENU_SETTING>(0, 0);
                else e.create<BARRA_LATO>(0, 0);
            });
            app.engine().start(s);
            app.step();
            // Set after the screen has started and run a frame, so that the tap meets exactly
            // these values.
            global(app.engine()).PulsantiAttivi = c.attivi;
            global(app.engine()).Disattivato = c.disattivato;
            app.tap(c.x, c.y);
            const auto sheets = app.engine().all<ANIMA_OVERLAY>();
            ASSERT_EQ(sheets.size(), c.opens ? 1u : 0u) << alone << " " << c.x << "," << c.y;
            if (c.opens) {
                EXPECT_EQ(sheets[0]->Stanza, 74);
                EXPECT_EQ(sheets[0]->ColoreOverlay, (Color{88, 193, 182}));
            }
        }
    }
}

TEST(SideMenu, EntriesIgnoreReleasesWhileTapsAreOff) {
    for (auto [attivi, disattivato] : {std::pair{0, 0}, std::pair{1, 1}}) {
        MenuApp m;
        m.g().PulsantiAttivi = attivi;
        m.g().Disattivato = disattivato;
        // y 200 is inside the first entry, which ends at about 201.1, so only the gates can keep
        // the ripple away.
        m.app.tap(500, 200);
        EXPECT_EQ(m.app.engine().count<ANIMA_MENU>(), 0);
    }
}

TEST(SideMenu, LabelScaleDependsOnTheCanvasWidth) {
    // The narrow column's 0.5 would draw the menu font below the readable size.
    for (auto [larghezza, scala] : {std::pair{530.0, 10.0 / 19}, std::pair{531.0, 0.7}}) {
        MenuApp m;
        // The width is changed on a running app, and the next step draws the labels again with the
        // scale that follows from it.
        m.g().Larghezza = larghezza;
        m.app.step();
        const auto labels = m.app.canvas().find("text", "HOME");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_DOUBLE_EQ(labels[0].text.xscale, scala) << larghezza;
        EXPECT_DOUBLE_EQ(labels[0].text.yscale, scala) << larghezza;
    }
}

TEST(SideMenu, LabelsBreakBetweenWordsOrSyllables) {
    struct Case {
        const char* label;
        std::vector<std::size_t> at;  // where a second line may start
    };
    // Each number is the index of the first letter of the second line: 3 and 6 split STATISTICS as
    // STA-TISTICS or STATIS-TICS. In PRIMO PASSO the 6 skips the space. An empty list means that
    // the label cannot be broken.
    const Case cases[] = {
        {"STATISTICS", {3, 6}}, {"RESOURCES", {2, 6}}, {"CONSIGLI", {3, 5}}, {"RECURSOS", {2, 5}},
        {"ARTICOLI", {2, 4, 6}}, {"ESTAD", {2}}, {"TIPS", {}}, {"DIET", {}}, {"PRIMO PASSO", {6}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> at;
        for (const LabelBreak& b : label_breaks(c.label)) at.push_back(b.at);
        EXPECT_EQ(at, c.at) << c.label;
    }
    // The flag tells a break inside a word from one at a space.
    EXPECT_FALSE(label_breaks("PRIMO PASSO")[0].syllable);
    EXPECT_TRUE(label_breaks("ESTAD")[0].syllable);
}

// Every label of the three menus on the desktop, a 9:16 phone and a 9:19.5 phone, laid out
// with the real fonts in the column the app gives it.
TEST(SideMenu, LabelsStayReadableOnEveryDisplay) {
    struct Profile {
        SystemProfile system;
        Size display;
        double scale;  // the menu's own
    };
    // A real canvas is needed here because the widths must come from the real fonts; its messages
    // are dropped.
    SdlCanvas canvas(FORTIVO_ASSETS_DIR, [](const std::string&) {});
    // Stays 0 if the table has no entry for FontTitolo, in which case the check for readable
    // letters below fails.
    double fontSize = 0;
    for (const FontDef& f : fontTable())
        if (std::string_view(f.name) == FontTitolo) fontSize = f.size;
    std::vector<std::string> wrapped;
    for (const Profile& p : {Profile{SystemProfile::Desktop, {1080, 1920}, 0.7},
                             Profile{SystemProfile::Android, {1080, 1920}, 0.7},
                             Profile{SystemProfile::Android, {1080, 2340}, 10.0 / 19}}) {
        TestOptions o;
        o.system = p.system;
        o.display = p.display;
        o.startApp = false;
        // This app serves only to work out the geometry for the display; the menu itself runs in a
        // separate MenuApp.
        TestApp geometry(o);
        INI_GEOMETRIA(geometry.engine());
        const ShellGlobals& g = global(geometry.engine());
        const double colonna = g.Larghezza - g.AreaSinistra;
        for (const char* lingua : {"it", "es", "en"}) {
            // GB gives the English menu its eighth entry, so SHIRTS is measured as well.
            MenuApp m(lingua, "GB");
            // Copied from the geometry app because labelScale depends on it; without this the
            // narrow phone would be tested at the scale of the wide one.
            m.g().Larghezza = g.Larghezza;
            TextStyle st;
            st.font = FontTitolo;
            st.xscale = st.yscale = m.menu().labelScale();
            ASSERT_DOUBLE_EQ(st.xscale, p.scale);
            for (const VoceMenu& v : m.menu().voci()) {
                const std::string where = std::string(lingua) + " " + v.Etichetta + " at " +
                                          std::to_string(static_cast<int>(p.display.h));
                // The label may use the column less 6 units, and the checks below measure against
                // the same limit.
                const MenuLabelLayout l = menu_label_layout(canvas, st, v.Etichetta, colonna - 6,
                                                            BARRA_LATO::readableScale(canvas));
                // Letters 10 units high or more, never above the menu's own scale.
                EXPECT_GE(fontSize * l.scale, TestoLeggibileH - 1e-9) << where;
                // Wrapping may shrink a label down to the readable size but must not enlarge it.
                EXPECT_LE(l.scale, st.xscale) << where;
                ASSERT_LE(l.lines.size(), 3u) << where;
                TextStyle drawn = st;
                drawn.xscale = drawn.yscale = l.scale;
                for (const std::string& line : l.lines)
                    EXPECT_LE(canvas.measureText(line, drawn).w, colonna - 6) << where << " " << line;
                // The menu's own scale stays wherever the label fits at it.
                if (canvas.measureText(v.Etichetta, st).w <= colonna - 6) {
                    EXPECT_EQ(l.lines, std::vector<std::string>{v.Etichetta}) << where;
                    EXPECT_EQ(l.scale, st.xscale) << where;
                }
                // Every line but the last ends in a hyphen. Taking the hyphens off and joining the
                // lines must give back the label, so no letter is lost or doubled.
                if (l.lines.size() > 1) {
                    wrapped.push_back(where);
                    std::string joined;
                    for (std::size_t k = 0; k + 1 < l.lines.size(); ++k) {
                        EXPECT_EQ(l.lines[k].back(), '-') << where;
                        joined += l.lines[k].substr(0, l.lines[k].size() - 1);
                    }
                    EXPECT_EQ(joined + l.lines.back(), v.Etichetta);
                    // A third line only where every two-line break would still be too wide.
                    if (l.lines.size() == 3) {
                        TextStyle leggibile = st;
                        // The smallest permitted scale, where letters are exactly TestoLeggibileH
                        // high. If the wider half of a break is too wide even here, no allowed
                        // scale could make that break fit.
                        leggibile.xscale = leggibile.yscale = TestoLeggibileH / fontSize;
                        for (const LabelBreak& b : label_breaks(v.Etichetta)) {
                            const double w =
                                std::max(canvas.measureText(v.Etichetta.substr(0, b.at) + "-", leggibile).w,
                                         canvas.measureText(v.Etichetta.substr(b.at), leggibile).w);
                            EXPECT_GT(w, colonna - 6) << where;
                        }
                    }
                }
            }
        }
    }
    // Only the narrow phone wraps, and there the long labels of every language.
    for (const std::string& w : wrapped) EXPECT_NE(w.find("at 2340"), std::string::npos) << w;
    // These four labels must have wrapped; others may have done so too without failing the test.
    for (const char* label : {"it ARTICOLI", "es CONSEJOS", "en STATISTICS", "en RESOURCES"})
        EXPECT_NE(std::find(wrapped.begin(), wrapped.end(), std::string(label) + " at 2340"),
                  wrapped.end())
            << label;
}

// A label too long for a narrow column takes two lines, or three in a narrower one, centred
// together in its band.
TEST(SideMenu, AWrappedLabelIsCentredInItsBand) {
    // With a canvas about 472.6 wide, an area starting at 430 leaves about 42.6 units and one at
    // 440 only about 32.6, which forces the third line.
    for (auto [area, lines] : {std::pair{430.0, 2u}, std::pair{440.0, 3u}}) {
        MenuApp m("en", "GB");
        m.g().Larghezza = 1024.0 * 1080 / 2340;
        m.g().AreaSinistra = area;
        m.app.step();
        const double h = m.menu().entryHeight();
        const double top = 79 + h * 4;  // "STATISTICS", the fifth band of eight
        // Only text whose y lies strictly inside the fifth band is kept, so the labels of the
        // neighbouring entries are left out.
        std::vector<RecordingCanvas::Call> righe;
        for (const auto& c : m.app.canvas().find("text"))
            if (c.y > top && c.y < top + h) righe.push_back(c);
        ASSERT_EQ(righe.size(), lines) << area;
        std::string joined;
        double mean = 0;
        for (std::size_t k = 0; k < righe.size(); ++k) {
            if (k + 1 < righe.size()) {
                EXPECT_EQ(righe[k].name.back(), '-') << area;
                joined += righe[k].name.substr(0, righe[k].name.size() - 1);
                EXPECT_GT(righe[k + 1].y, righe[k].y) << area;
            } else {
                joined += righe[k].name;
            }
            // Adds up the average y of the lines. Each line is anchored at its middle, so the
            // block is centred when this average equals the middle of the band, about 559.9.
            mean += righe[k].y / static_cast<double>(righe.size());
            EXPECT_DOUBLE_EQ(righe[k].x, area + (m.g().Larghezza - area) / 2) << area;
            EXPECT_EQ(righe[k].text.valign, VAlign::Middle);
            EXPECT_GE(righe[k].text.yscale * m.app.canvas().fontSize(FontTitolo),
                      TestoLeggibileH - 1e-9);
        }
        EXPECT_EQ(joined, "STATISTICS") << area;
        EXPECT_NEAR(mean, top + h / 2, 1e-9) << area;
    }
}

TEST(DietEntry, SetsTheDietAndTheWayHomeThenOpensTheWeekAtItsHeight) {
    TestOptions o;
    o.startApp = false;
    TestApp app(o);
    ShellGlobals& g = global(app.engine());
    // Both start with values that the diet entry must replace, so the checks at the end cannot
    // pass by leaving them untouched.
    g.StanzaPrecedente = 85;
    g.GlobalProgrammaCorrente = "P41";
    // 51 is the screen the menu's diet ripple leads to. Without a further step, this call passes
    // through it and the week screen, and ends at 55.
    app.engine().start(51);
    EXPECT_TRUE(app.log().contains("ROOM >>> DIETA_PERSONALIZZATA_SETTIMANA"));
    EXPECT_EQ(app.engine().screenSize(50).h, 1030);
    // Without body data the week hands on to the calculator.
    EXPECT_EQ(app.engine().currentScreen(), 55);
    EXPECT_EQ(g.GlobalProgrammaCorrente, "ProgDietaNormale");
    EXPECT_EQ(g.StanzaPrecedente, 7);
}

}  // namespace
}  // namespace fortivo
