/*
 * Checks the home tiles as a family: how their texts fit, when a tap counts, and what a tap leads
 * to. TileScreen puts one tile on a tall screen scrolled by 500, so content positions are 500 more
 * than screen positions throughout. The tap rules shared by the family run over the kMembers
 * table, where each entry can build its tile and tell from outside whether it acted. Text checks
 * instead read the calls recorded by the canvas and turn them into boxes with riquadro. The
 * remaining tests take one kind of tile each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "body/dati_metab.hpp"
#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"
#include "home/ITEM_HOME_FANPAGE.hpp"
#include "home/ITEM_HOME_GOLINK.hpp"
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"
#include "home/ITEM_HOME_SPECIALE.hpp"
#include "home/ITEM_HOME_TESTATA.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/text_fit.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

constexpr double kBarraSotto = 60;

// One tile on a tall scrolling screen, the view scrolled by 500.
struct TileScreen {
    // The setup stores the tile it makes in the tile member, so the pointer is usable once the
    // constructor returns. Tests that pass their own options must turn startApp off themselves,
    // since the default argument is then replaced whole.
    explicit TileScreen(std::function<HomeTile*(Engine&)> make, TestOptions o = {.startApp = false})
        : app(o) {
        const int s = app.addTestScreen(
            "TILES",
            [this, make](Engine& e) {
                tile = make(e);
                e.create<SCROLL_MAIN>(0, 0);
            },
            576, 3000);
        // Set before start, so the tile is built with this bar height.
        global(app.engine()).BarraSottoH = kBarraSotto;
        app.engine().start(s);
        // From here a tile made at y 700 has its top at 200 on the screen, and a tap at 300 lands
        // 100 below that.
        app.engine().view().y = 500;
        app.step(2);
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
    HomeTile* tile = nullptr;
};

// What each member does on a tap, seen from outside.
struct Member {
    const char* name;
    std::function<HomeTile*(Engine&, double y)> make;
    std::function<bool(TileScreen&)> acted;
};

// Tests also pick entries by index: 0 is the diet tile, 1 the link, 2 the half-width tile and 3
// the old card. Some cast the result to the concrete type, so a new entry belongs at the end.
const Member kMembers[] = {
    {"diet",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_SPECIALE>(25, y);
         t->IdProgramma = "ProgDietaNormale";
         t->ColoreRettangolo = {170, 71, 187};
         return t;
     },
     [](TileScreen& s) { return s.app.engine().count<ANIMA_AREA_SINISTRA>() == 1; }},
    {"link",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_GOLINK>(25, y);
         t->IdLink = "https://example.org/a";
         return t;
     },
     [](TileScreen& s) { return s.app.links().opened.size() == 1; }},
    {"half-width",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_MEZZI_GOLINK>(25, y);
         t->LinkGoTo = "https://example.org/b";
         return t;
     },
     [](TileScreen& s) { return s.app.links().opened.size() == 1; }},
    {"old card",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_FANPAGE>(25, y);
         t->IdProgramma = "P7";
         // Has to be the number of MAIN_PROGRAMMA, which the check below expects to find open.
         t->IdRoom = 12;
         return t;
     },
     [](TileScreen& s) { return s.app.screenName() == "MAIN_PROGRAMMA"; }},
};

// A text call's box on the screen, from its anchor and alignment.
struct Riquadro {
    double x1, y1, x2, y2;
};
// Left and top anchors are the box's own corner, centred ones lie half a size in, and the others a
// full size in. A centred text at x 100 with width 40 covers 80 to 120.
Riquadro riquadro(const RecordingCanvas::Call& c) {
    const TextStyle& st = c.text;
    const double x1 = st.halign == HAlign::Left ? c.x : st.halign == HAlign::Center ? c.x - c.w / 2 : c.x - c.w;
    const double y1 = st.valign == VAlign::Top ? c.y : st.valign == VAlign::Middle ? c.y - c.h / 2 : c.y - c.h;
    return {x1, y1, x1 + c.w, y1 + c.h};
}

// The phone's column, where the longer titles and subtitles of the other languages do not fit
// the tiles at their own size.
constexpr double kColonnaTelefono = 430;
const std::string kLungo = "Un entrenamiento largo para el tren inferior";

TEST(HomeFamily, ProgrammeTilesFitTheirLinesInsideTheTileAndKeepThoseThatFit) {
    // scalaSotto is the scale a subtitle keeps when it already fits.
    struct Tile {
        const char* name;
        std::function<HomeTile*(Engine&)> make;
        double scalaSotto;
    };
    const Tile tiles[] = {
        {"big", [](Engine& e) -> HomeTile* { return e.create<ITEM_HOME_ALLENAMENTO>(25, 600); }, 0.8},
        {"small", [](Engine& e) -> HomeTile* { return e.create<ITEM_HOME_ALLENAMENTO_SMALL>(25, 600); }, 0.8},
    };
    struct Texts {
        std::string titolo, sotto;
        bool whole;  // both drawn as given: shrunk at most, never cut
    };
    // The middle row needs shrinking but no cutting; the last is too long even at the smallest
    // size. Its title begins with "Titulo" and its subtitle does not, so that a cut version of one
    // can't be taken for the other when the drawn calls are matched.
    const Texts texts[] = {
        {"Short", "Sub", true},
        {"Principiantes 14 dias largo", kLungo, true},
        {"Titulo " + kLungo + " " + kLungo, kLungo + " " + kLungo + " " + kLungo, false},
    };
    for (const Tile& k : tiles)
        for (const Texts& t : texts) {
            TileScreen s([&](Engine& e) {
                // Narrows the column before the tile exists, so that it is built and drawn at
                // phone width.
                global(e).AreaSinistra = kColonnaTelefono;
                HomeTile* tile = k.make(e);
                tile->IdProgramma = "P5";
                tile->TestoPrincipale = t.titolo;
                tile->SottoTesto = t.sotto;
                return tile;
            });
            // Only the left and right edges are compared, so the bottom is left at 0.
            const Riquadro tile{s.tile->x, s.tile->y - 500, s.tile->x + s.tile->larghezza(), 0};
            for (const std::string& testo : {t.titolo, t.sotto}) {
                std::vector<RecordingCanvas::Call> drawn;
                // A call belongs to this text if it shows it whole or shows its beginning followed
                // by "…". That sign is 3 bytes in UTF-8, hence the size minus 3: "Titulo Un…" is
                // compared as "Titulo Un". The ends_with test comes first and guarantees that
                // those 3 bytes exist.
                for (const auto& c : s.app.canvas().find("text"))
                    if (c.name == testo || (c.name.ends_with("\u2026") &&
                                            testo.starts_with(c.name.substr(0, c.name.size() - 3))))
                        drawn.push_back(c);
                ASSERT_EQ(drawn.size(), 1u) << k.name << ": " << testo;
                const Riquadro r = riquadro(drawn[0]);
                EXPECT_GE(r.x1, tile.x1) << k.name << ": " << testo;
                EXPECT_LE(r.x2, tile.x2) << k.name << ": " << testo;
                // The scale times the font's size is the height on the screen, which may shrink to
                // the legible minimum but no further. The 1e-9 absorbs rounding when the text sits
                // exactly at that limit.
                EXPECT_GE(drawn[0].text.yscale * s.app.canvas().fontSize(FontCorpo), TestoLeggibileH - 1e-9);
                EXPECT_EQ(drawn[0].name == testo, t.whole) << k.name << ": " << testo;
                // Texts that fit must keep their own scale, 1 for the title and scalaSotto for the
                // subtitle.
                if (testo == "Short") {
                    EXPECT_EQ(drawn[0].text.yscale, 1);
                } else if (testo == "Sub") {
                    EXPECT_EQ(drawn[0].text.yscale, k.scalaSotto);
                }
            }
        }
}

// A half-width tile's title wraps and shrinks into the room between its icon and the store
// badge; one that cannot fit at the smallest size loses its last words for a "…".
TEST(HomeFamily, AHalfWidthTileKeepsItsTitleAboveTheStoreBadge) {
    // whole means that no word was lost, shrunk that the scale went below the title's usual 0.8. A
    // title that loses words must be shrunk as well, since cutting is the last resort.
    struct Case {
        std::string titolo;
        bool whole;
        bool shrunk;
    };
    const Case cases[] = {
        {"Dieta Sana", true, false},
        {"Entrenamiento con Mancuernas", true, true},
        {kLungo + " " + kLungo + " " + kLungo + " " + kLungo + " " + kLungo, false, true},
    };
    for (const Case& k : cases) {
        TileScreen s(
            [&](Engine& e) {
                global(e).AreaSinistra = kColonnaTelefono;
                auto* t = e.create<ITEM_HOME_MEZZI_GOLINK>(25, 600);
                t->TestoPrincipale = k.titolo;
                t->SpriteIcona = "ICONA_App_A";
                return t;
            },
            TestOptions{.startApp = false, .assetPictures = true});
        auto* tile = static_cast<ITEM_HOME_MEZZI_GOLINK*>(s.tile);
        // The badge's width serves as its side, so the title has to end that far above the tile's
        // bottom edge.
        const double lato = s.app.canvas().pictureSize(tile->badge()).w;
        // With a badge of size 0 the height check below would hold for a title running down to the
        // tile's edge.
        ASSERT_GT(lato, 0);
        std::vector<RecordingCanvas::Call> drawn;
        // A wrapped title is still one recorded call carrying the full text, so exactly one match
        // is expected however many rows it takes.
        for (const auto& c : s.app.canvas().find("text"))
            if (k.titolo.starts_with(c.name) || c.name.ends_with("\u2026")) drawn.push_back(c);
        ASSERT_EQ(drawn.size(), 1u) << k.titolo;
        const Riquadro r = riquadro(drawn[0]);
        const double top = tile->y - 500;
        EXPECT_LE(r.y2, top + tile->altezza - lato) << k.titolo;
        EXPECT_LE(r.x2, tile->x + tile->larghezza()) << k.titolo;
        EXPECT_EQ(drawn[0].name == k.titolo, k.whole) << k.titolo;
        EXPECT_EQ(drawn[0].text.yscale < 0.8, k.shrunk) << k.titolo;
        EXPECT_GE(drawn[0].text.yscale * s.app.canvas().fontSize(FontCorpo), TestoLeggibileH - 1e-9);
    }
}

TEST(HomeFamily, EveryMemberActsOnlyInsideTheBandWithTapsOn) {
    // The band is open at both ends: a lift at exactly 119 or 964 is refused, and one half a unit
    // inside is taken.
    struct Case {
        const char* what;
        double tileTop;  // on the screen
        double sy;       // the lift, on the screen
        int attivi, disattivato;
        bool acts;
    };
    // For the bottom cases the tile starts at 814 on the screen, which puts the lift over the tile
    // and leaves the band as the only thing that can refuse it. The last two cases lift at 200,
    // well inside the band, so that only the flags matter.
    const Case cases[] = {
        {"on the top edge", 100, 119, 1, 0, false},
        {"just under it", 100, 119.5, 1, 0, true},
        {"on the bottom band's edge", 964 - 150, 964, 1, 0, false},
        {"just above it", 964 - 150, 963.5, 1, 0, true},
        {"taps off", 100, 200, 0, 0, false},
        {"screen disabled", 100, 200, 1, 1, false},
    };
    for (const Member& m : kMembers)
        for (const Case& c : cases) {
            // Adding the scroll of 500 turns the case's screen position into a content position.
            TileScreen s([&](Engine& e) { return m.make(e, 500 + c.tileTop); });
            s.g().PulsantiAttivi = c.attivi;
            s.g().Disattivato = c.disattivato;
            s.app.release(60, c.sy);
            EXPECT_EQ(m.acted(s), c.acts) << m.name << ", " << c.what;
        }
}

TEST(HomeFamily, ALiftThatEndsAFlickDoesNothing) {
    // Both drags end over the tile (content 900 to 1150); only the slow one keeps taps on.
    struct Case {
        double to;
        int frames;
        bool acts;
    };
    // The flick covers 200 in 3 frames, about 67 a frame, the slow drag 20 in 10 frames, 2 a
    // frame. Both lifts are inside the band from 119 to 964, so speed alone decides.
    for (const Member& m : kMembers)
        for (const Case c : {Case{400, 3, false}, Case{580, 10, true}}) {
            TileScreen s([&](Engine& e) { return m.make(e, 900); });
            s.app.drag(60, 600, 60, c.to, c.frames);
            EXPECT_EQ(m.acted(s), c.acts) << m.name << ", " << c.frames;
        }
}

TEST(HomeFamily, TheDietTileColoursTheHeaderAtOnceAndEndsOnTheDietWeek) {
    TileScreen s([](Engine& e) { return kMembers[0].make(e, 700); });
    // Starts from another programme, so the final check proves that the tap changed it.
    s.g().GlobalProgrammaCorrente = "P5";
    // Complete body data and a goal: otherwise the week hands on to the calculator.
    INI_FILE_PROTETTI(s.app.engine());
    CambioDatiMetab dati;
    dati.Genere = "Donna";
    dati.LivelloEsercizi = "Esercizio_Leggero";
    dati.PesoInKg = 60;
    dati.AltezzaInCm = 165;
    dati.EtaInAnni = 40;
    dati.TipoDieta = "IpoCalorica";
    ASSERT_TRUE(cambia_dati_metab(s.app.engine(), dati));
    s.app.tap(60, 300);
    // Read straight after the tap, while the transition is still running: the colour does not wait
    // for the new screen.
    EXPECT_EQ(s.g().ColoreHeader, (Color{170, 71, 187}));
    EXPECT_EQ(s.app.engine().count<ANIMA_AREA_SINISTRA>(), 1);
    s.app.stepToScreen("DIETA_PERSONALIZZATA_SETTIMANA", 90);
    EXPECT_EQ(s.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
    EXPECT_EQ(s.g().GlobalProgrammaCorrente, "ProgDietaNormale");
}

TEST(HomeFamily, AHalfWidthTileOpensItsLinkOnTheSameFrameEachTimeAndLightsForThreeFrames) {
    TileScreen s([](Engine& e) { return kMembers[2].make(e, 700); });
    auto* t = static_cast<ITEM_HOME_MEZZI_GOLINK*>(s.tile);
    // No step follows before the link is checked, which is what shows that it opens on the frame
    // of the lift.
    s.app.release(60, 300);
    EXPECT_EQ(s.app.links().opened, std::vector<std::string>{"https://example.org/b"});
    EXPECT_TRUE(t->acceso());
    s.app.release(60, 300);  // again within 3 frames
    EXPECT_EQ(s.app.links().opened.size(), 2u);
    // Counted from the second lift, two more steps leave the tile lit and the third puts it out.
    s.app.step(2);
    EXPECT_TRUE(t->acceso());
    s.app.step();
    EXPECT_FALSE(t->acceso());
}

TEST(HomeFamily, AnEmptyLinkOpensNothing) {
    // The link tile and the half-width tile, the two that open a link.
    for (int i : {1, 2}) {
        TileScreen s([&](Engine& e) {
            auto* t = kMembers[i].make(e, 700);
            // The two types keep their link in different fields, so each cast clears its own and
            // gives null for the other.
            if (auto* l = dynamic_cast<ITEM_HOME_GOLINK*>(t)) l->IdLink.clear();
            if (auto* l = dynamic_cast<ITEM_HOME_MEZZI_GOLINK*>(t)) l->LinkGoTo.clear();
            return t;
        });
        s.app.tap(60, 300);
        EXPECT_TRUE(s.app.links().opened.empty()) << kMembers[i].name;
    }
}

TEST(HomeFamily, TheHalfWidthTilesBadgeFollowsTheSystemAndItsIconLiesOverIt) {
    struct Case {
        SystemProfile system;
        const char* badge;
    };
    // Desktop shares the Android badge; only iOS has its own.
    for (const Case c : {Case{SystemProfile::Desktop, "BADGE_STORE_ANDROID"},
                         Case{SystemProfile::Android, "BADGE_STORE_ANDROID"},
                         Case{SystemProfile::Ios, "BADGE_STORE_IOS"}}) {
        TileScreen s(
            [](Engine& e) {
                auto* t = e.create<ITEM_HOME_MEZZI_GOLINK>(25, 700);
                t->SpriteIcona = "ICONA_PORTALE";
                return t;
            },
            TestOptions{.system = c.system, .startApp = false});
        auto* t = static_cast<ITEM_HOME_MEZZI_GOLINK*>(s.tile);
        EXPECT_EQ(t->badge(), c.badge);
        // The 75 is three gaps of 25: left of the pair, between the two tiles and right of them.
        EXPECT_EQ(t->larghezza(), (s.g().AreaSinistra - 75) / 2);
        auto* icona = s.app.first<ITEM_HOME_MEZZI_SPRITE>();
        ASSERT_NE(icona, nullptr);
        const double h = s.app.canvas().pictureSize("ICONA_PORTALE").h;
        // The icon is placed by its centre: halfway across the tile, with its upper edge 20 below
        // the tile's top.
        EXPECT_EQ(icona->x, 25 + t->larghezza() / 2);
        EXPECT_EQ(icona->y, 700 + 20 + h / 2);
    }
}

TEST(HomeFamily, TheOldCardSelectsItsProgrammeAndOpensItsScreenAtOnceAtItsHeight) {
    TileScreen s([](Engine& e) { return kMembers[3].make(e, 700); });
    auto* t = static_cast<ITEM_HOME_FANPAGE*>(s.tile);
    // Replaces the room set by the table with a screen made here, so the tap proves that the field
    // is followed.
    t->IdRoom = s.app.addTestScreen("TARGET", [](Engine&) {});
    t->AltezzaRoom = 1500;
    s.app.tap(60, 300);
    EXPECT_EQ(s.app.screenName(), "TARGET");
    EXPECT_EQ(s.app.engine().current().height, 1500);
    EXPECT_EQ(s.g().GlobalProgrammaCorrente, "P7");
    // Unlike the diet tile, this one changes screen without a transition.
    EXPECT_EQ(s.app.engine().count<ANIMA_AREA_SINISTRA>(), 0);
}

TEST(HomeFamily, TheHeaderTileTakesNoTap) {
    TileScreen s([](Engine& e) {
        auto* t = e.create<ITEM_HOME_TESTATA>(25, 700);
        t->TestoPrincipale = "MAIN";
        return t;
    });
    // At content y 800 the tap is inside the tile, which spans 700 to 900, so a miss can't explain
    // the lack of effect.
    s.app.tap(60, 300);
    EXPECT_EQ(s.tile->altezza, 200);
    EXPECT_EQ(s.app.engine().count<ANIMA_AREA_SINISTRA>(), 0);
    EXPECT_EQ(s.app.screenName(), "TILES");
}

}  // namespace
}  // namespace fortivo
