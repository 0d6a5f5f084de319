/*
 * Puts one list row on a screen of its own, taps it at chosen display positions and checks what
 * the row did: a link opened, a screen changed, a setting saved, a message shown or nothing at
 * all. RowApp builds the screen and runs its first frame, and the test then changes the row or the
 * globals, taps, and steps the frames that the row waits before it acts. Results are read from the
 * test app's recorded links, messages, notifications and drawing calls, or from the files on disk.
 * A table test makes a new RowApp for each case, so no case inherits globals from another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "shell/rows/ITEM_DRAW_GUI.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

constexpr const char* kLink = "https://rows.example/";

// One test screen of the given height, built by `build`, with BarraSottoH set first.
struct RowApp {
    // The screen's builder keeps a pointer to this RowApp and its own copy of `build`, because the
    // engine runs it again when the screen is rebuilt. The object must therefore stay where it was
    // made for as long as the app runs.
    explicit RowApp(std::function<void(Engine&)> build, double altezza = 1024, double barra = 0)
        : app(TestOptions{.startApp = false}) {
        global(app.engine()).BarraSottoH = barra;
        screen = app.addTestScreen("RIGHE", [this, build](Engine& e) {
            ++builds;
            build(e);
        }, 576, altezza);
        app.engine().start(screen);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
    int screen = 0;
    int builds = 0;
};

// A text row that opens kLink, covering the whole screen.
ITEM_SETTING* link_row(Engine& e, double altezza) {
    auto* r = e.create<ITEM_SETTING>(0, 0);
    r->TestoItem = "Link";
    r->AltezzaTesto = altezza - 50;
    r->LarghezzaItem = 576;
    r->ScriptDaEseguire = "URL_OPEN";
    r->QualeUrlAprire = kLink;
    return r;
}

TEST(Rows, SettingRowTakesReleasesOnlyInsideTheListBand) {
    struct Case {
        double barra, viewY, y;  // y on the display
        bool acts;
    };
    // The two ends of the band are measured differently. The upper one is in content units, so
    // with the view at 500 a touch at display y 10 is content y 510 and acts. The lower one is on
    // the display: 1024 - 140 = 884 is refused wherever the view stands, and a bar of 90 moves
    // that limit to 794.
    const Case cases[] = {
        {0, 0, 50, false},   {0, 0, 51, true},     {0, 0, 883, true},  {0, 0, 884, false},
        {90, 0, 793, true},  {90, 0, 794, false},  // 140 above the bottom band
        {0, 500, 10, true},  {0, 500, 883, true},  {0, 500, 884, false},  // content y > 50
    };
    for (const Case& c : cases) {
        RowApp r([](Engine& e) { link_row(e, 2048); }, 2048, c.barra);
        r.app.engine().view().y = c.viewY;
        r.app.tap(200, c.y);
        // The action waits two frames after the release, so a check made sooner would find no link
        // even for a row that acts.
        r.app.step(2);
        EXPECT_EQ(r.app.links().opened.size(), c.acts ? 1u : 0u)
            << "barra " << c.barra << " view " << c.viewY << " y " << c.y;
    }
}

TEST(Rows, ActionRunsTwoFramesAfterTheLastReleaseAndOnlyOnce) {
    RowApp r([](Engine& e) { link_row(e, 1024); });
    auto* row = r.app.first<ITEM_SETTING>();
    r.app.press(200, 300);
    r.app.release(200, 300);
    EXPECT_DOUBLE_EQ(row->highlight(), 0.3);
    // A second release in the next frame raises the highlight and starts the wait again.
    r.app.release(200, 300);
    EXPECT_DOUBLE_EQ(row->highlight(), 0.6);
    r.app.step();
    // This is already the second frame after the first release; an empty list shows that the
    // second release restarted the wait instead of leaving the first one running.
    EXPECT_TRUE(r.app.links().opened.empty());
    r.app.step();
    ASSERT_EQ(r.app.links().opened.size(), 1u);
    EXPECT_EQ(r.app.links().opened[0], kLink);
    EXPECT_EQ(row->highlight(), 0);
    // More frames than the wait itself, so a countdown that started over would open the link a
    // second time.
    r.app.step(5);
    EXPECT_EQ(r.app.links().opened.size(), 1u);
}

TEST(Rows, RowsThatTakeNoTaps) {
    struct Case {
        const char* what;
        std::function<void(ITEM_SETTING&, ShellGlobals&)> set;
    };
    const Case cases[] = {
        {"TAP off", [](ITEM_SETTING& r, ShellGlobals&) { r.TAP = "OFF"; }},
        {"no text: 1 unit high", [](ITEM_SETTING& r, ShellGlobals&) { r.TestoItem = "none"; }},
        {"dialog open", [](ITEM_SETTING&, ShellGlobals& g) { g.Disattivato = 1; }},
        {"taps suspended", [](ITEM_SETTING&, ShellGlobals& g) { g.PulsantiAttivi = 0; }},
    };
    for (const Case& c : cases) {
        RowApp r([](Engine& e) { link_row(e, 1024); });
        // Applied after the row exists, because creating a setting row puts PulsantiAttivi back to
        // 1 and would undo the last case.
        c.set(*r.app.first<ITEM_SETTING>(), r.g());
        r.app.release(200, 300);
        r.app.step(3);
        EXPECT_TRUE(r.app.links().opened.empty()) << c.what;
    }
}

TEST(Rows, CreatingASettingRowSwitchesTapsBackOn) {
    RowApp r([](Engine&) {});
    r.g().PulsantiAttivi = 0;
    r.app.engine().create<ITEM_SETTING>(0, 0);
    EXPECT_EQ(r.g().PulsantiAttivi, 1);
}

TEST(Rows, DialogNumberIsSetOnlyForTheDialogHost) {
    struct Case {
        int room;
        int expected;
    };
    // Both rows ask for dialog 253; only the target screen differs, so it alone decides whether
    // the number is passed on.
    for (const Case c : {Case{number_of(Screen::MAGICA), 253}, Case{number_of(Screen::MAIN_HOME), kNone}}) {
        RowApp r([c](Engine& e) {
            auto* row = link_row(e, 1024);
            row->ScriptDaEseguire = "GO_ROOM";
            row->RoomGoto = c.room;
            row->ISTANZA_DA_CREARE = 253;
        });
        r.app.tap(200, 300);
        r.app.step();
        // Still unset one frame after the tap: the number is written together with the delayed
        // action, not at the touch.
        EXPECT_EQ(r.g().OGGETTO_MAGICO, kNone);
        r.app.step();
        EXPECT_EQ(r.g().OGGETTO_MAGICO, c.expected) << c.room;
    }
}

TEST(Rows, MessageRowShowsItsTextAndStays) {
    RowApp r([](Engine& e) {
        auto* row = link_row(e, 1024);
        row->ScriptDaEseguire = "MESSAGGIO";
        row->TXT_MESSAGGIO = "Ciao";
        row->VariabileTemporanea = "PAROLA";
    });
    r.app.tap(200, 300);
    // Checked before any further step: the row hands over its word at the tap, while the message
    // itself waits the usual two frames.
    EXPECT_EQ(r.g().VariabileTemporanea, "PAROLA");
    r.app.step(2);
    ASSERT_EQ(r.app.messageBox().shown.size(), 1u);
    EXPECT_EQ(r.app.messageBox().shown[0], "Ciao");
    EXPECT_EQ(r.app.screenName(), "RIGHE");
    EXPECT_TRUE(r.app.links().opened.empty());
}

TEST(Rows, SettingsActionsSaveTheirKeyAndRebuildAtTheScrollPosition) {
    struct Case {
        const char* action;
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {"MUSICA_OFF", "StatoMusica", "0"},         {"VOCE_OFF", "StatoVoce", "0"},
        {"RESPIRO_OFF", "StatoRespiro", "0"},       {"LINGUA_SPAGNOLO", "GlobalLingua", "es"},
        {"UNITA_ANGLO", "QualeUnita", "LbFtIn"},    {"NOTIFICHE_OFF", "GlobalStatoNotifiche", "0"},
    };
    for (const Case& c : cases) {
        RowApp r([&c](Engine& e) { link_row(e, 2048)->ScriptDaEseguire = c.action; }, 2048);
        // Two notifications that differ only in their tag: switching notifications off must cancel
        // "daily_workout" and leave "other", which is why one remains in that case and two in the
        // rest.
        r.app.notifications().schedule({2026, 3, 3, 8, 0, 0, 2}, "t", "b", "daily_workout");
        r.app.notifications().schedule({2026, 3, 3, 8, 0, 0, 2}, "t", "b", "other");
        // The screen is 2048 high so that the view can really stand at 300; the row must note this
        // position before the rebuild.
        r.app.engine().view().y = 300;
        r.app.tap(200, 400);
        r.app.step(2);
        IniFile ini(r.app.dataDir() / "Data_1.ini");
        EXPECT_EQ(ini.readString("InfoBase", c.key, "absent"), c.stored) << c.action;
        EXPECT_EQ(r.g().GlobalYviewSetting, 300) << c.action;
        // One build from the start and one from the rebuild; a third would mean that the action
        // restarted the screen twice.
        EXPECT_EQ(r.builds, 2) << c.action;
        const bool off = std::string(c.action) == "NOTIFICHE_OFF";
        EXPECT_EQ(r.app.notifications().scheduled().size(), off ? 1u : 2u) << c.action;
    }
}

TEST(Rows, DeveloperToolsWriteWithoutRebuilding) {
    struct Case {
        const char* action;
        std::function<void(RowApp&)> check;
    };
    const Case cases[] = {
        {"DEBUG_RICHIEDI_NOTIFICHE",
         [](RowApp& r) {
             IniFile ini(r.app.dataDir() / "Data_1.ini");
             EXPECT_EQ(ini.readString("InfoBase", "GlobalStatoNotifiche", "absent"), "2");
             EXPECT_EQ(r.g().GlobalStatoNotifiche, 2);
         }},
        // Two minutes after the current minute, whatever its seconds.
        {"NOTIFICA_DEBUG",
         [](RowApp& r) {
             const auto v = r.app.notifications().scheduled();
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].tag, "daily_workout");
             EXPECT_EQ(v[0].title, "Come on!");
             EXPECT_EQ(v[0].body, "Don’t be lazy, Train!");
             EXPECT_EQ(v[0].when.hour, 9);
             EXPECT_EQ(v[0].when.minute, 32);
             EXPECT_EQ(v[0].when.second, 0);
         }},
        {"DEBUG_SETTA_PESO_ANTICO",
         [](RowApp& r) {
             ProtectedStore store(r.app.dataDir());
             const StoreMap kg = store.load(r.g().NomeFileTrackPesoInKg).map;
             const StoreMap lb = store.load(r.g().NomeFileTrackPesoInLb).map;
             // The assertion leaves only this lambda, and it keeps `at` below from throwing when
             // the day is missing.
             ASSERT_TRUE(kg.count("7-7-2026") && lb.count("7-7-2026"));
             // The same day is held as text in the kilogram file and as a number in the pound
             // file, and comparing whole StoreValue objects checks the type as well as the value.
             EXPECT_EQ(kg.at("7-7-2026"), StoreValue(std::string("117")));
             EXPECT_EQ(lb.at("7-7-2026"), StoreValue(258.0));
         }},
    };
    for (const Case& c : cases) {
        RowApp r([&c](Engine& e) { link_row(e, 1024)->ScriptDaEseguire = c.action; });
        // The seconds are not zero on purpose: 9:30:45 must give 9:32:00, whereas adding 120
        // seconds would give 9:32:45. The 15 seconds left in the minute also leave room for the
        // frames that follow.
        r.app.clock().set({2026, 3, 2, 9, 30, 45, 1});
        r.app.tap(200, 300);
        r.app.step(2);
        c.check(r);
        EXPECT_EQ(r.builds, 1) << c.action;
    }
}

TEST(Rows, SocialRowKindsChangeScreenRunTheirScriptOrDoNothing) {
    struct Case {
        const char* kind;
        const char* screen;
        bool scriptRuns;
    };
    const Case cases[] = {
        {"ROOM", "MAIN_HOME", false}, {"SCRIPT", "RIGHE", true}, {"none", "RIGHE", false}};
    for (const Case& c : cases) {
        // Declared before the RowApp so that it outlives the screen whose script writes to it.
        bool ran = false;
        RowApp r([&c, &ran](Engine& e) {
            auto* row = e.create<ITEM_SOCIAL>(0, 200);
            // The row gets a target and a script in each case, so what happens depends on TipoItem
            // alone.
            row->TipoItem = c.kind;
            row->LinkItem = "7";
            row->Script = [&ran](Engine&) { ran = true; };
        });
        r.app.tap(100, 250);
        r.app.step(2);
        EXPECT_EQ(r.app.screenName(), c.screen) << c.kind;
        EXPECT_EQ(ran, c.scriptRuns) << c.kind;
        EXPECT_TRUE(r.app.links().opened.empty()) << c.kind;
    }
}

TEST(Rows, DragCancelsTheHighlight) {
    // A release between y 50 and 119 highlights a link row without making it act.
    RowApp r([](Engine& e) {
        auto* row = e.create<ITEM_SOCIAL>(0, 60);
        row->TestoItem = "Link";
        row->TipoItem = "LINK";
        row->LinkItem = kLink;
        e.create<SCROLL_MAIN>(0, 0);
    }, 2048);
    auto* row = r.app.first<ITEM_SOCIAL>();
    r.app.tap(200, 100);
    EXPECT_DOUBLE_EQ(row->highlight(), 0.3);
    // A move of 100 units within one frame is fast enough to suspend taps, and that suspension is
    // what clears the highlight left by the tap above.
    r.app.press(200, 600);
    r.app.move(200, 500);
    r.app.step();
    EXPECT_EQ(r.g().PulsantiAttivi, 0);
    EXPECT_EQ(row->highlight(), 0);
    r.app.release(200, 500);
    r.app.step(3);
    EXPECT_TRUE(r.app.links().opened.empty());
}

TEST(Rows, SocialRowCentresItsCircleAndCaption) {
    RowApp r([](Engine& e) {
        auto* row = e.create<ITEM_SOCIAL>(25, 200);
        row->TestoItem = "Sessanta";
        row->AltezzaItem = 60;
        row->ColoreCerchio = Color{1, 2, 3};
    });
    const auto texts = r.app.canvas().find("text", "Sessanta");
    ASSERT_EQ(texts.size(), 1u);
    // The row stands at x 25, y 200 and is 60 high. Its middle is at 200 + 60 / 2 = 230, the
    // circle's centre lies half a height in, at 25 + 30, and the caption starts 70 in.
    EXPECT_EQ(texts[0].x, 25 + 70);
    EXPECT_EQ(texts[0].y, 230);
    // The circle has no text to search by, so the loop looks through the drawing calls for its
    // unusual colour at the expected centre.
    bool disc = false;
    for (const auto& call : r.app.canvas().calls())
        disc = disc || (call.color == Color{1, 2, 3} && call.x == 25 + 30 && call.y == 230);
    EXPECT_TRUE(disc);
}

TEST(Rows, OverlayRowLaysItselfOutOneFrameLaterAndTakesTapsWithoutText) {
    RowApp r([](Engine& e) {
        auto* row = e.create<ITEM_DRAW_GUI>(0, 100);
        row->TestoItem = "none";
        row->ALTEZZA_ETERODEFINITA = 300;
        row->LarghezzaItem = 576;
        row->ScriptDaEseguire = "URL_OPEN";
        row->QualeUrlAprire = kLink;
    });
    auto* row = r.app.first<ITEM_DRAW_GUI>();
    // The frame that RowApp steps after the start is the one in which the row lays itself out.
    EXPECT_TRUE(row->laidOut());
    EXPECT_EQ(row->rowHeight(), 300);
    // With a height of 300 from y 100 the row reaches down to 400, so 350 hits it although it has
    // no text.
    r.app.tap(200, 350);
    r.app.step(2);
    EXPECT_EQ(r.app.links().opened.size(), 1u);
}

}  // namespace
}  // namespace fortivo
