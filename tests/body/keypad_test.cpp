/*
 * Checks the number keypads for weight, height and age, from the key rectangles to the values that
 * OK stores. KeypadScreen opens one keypad on a test screen and types by tapping the drawn keys,
 * so input takes the same way as a finger. An accepted OK writes the record, adds today's entry to
 * both weight histories when the field is the weight, and leaves the screen or builds it anew. A
 * refused one changes no file and keeps the same keypad. For this reason the tests look the keypad
 * up again after each accepted OK and keep a pointer just while the screen stands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"
#include "body/tastierino_layout.hpp"
#include "platform/protected_store.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// A screen controller that opens one keypad when it is built, as the body-data form does.
class Ospite : public Object, public OspiteTastierino {
public:
    Ospite(std::function<DIETA_TASTIERINO_NUMERICO*(Engine&)> apri, std::string cosa)
        : apri_(std::move(apri)), cosa_(std::move(cosa)) {}
    void create() override {
        PulsantiOff = 1;
        // The keypad is created without knowing its field, so the host names it here, before any
        // key can be tapped.
        apri_(engine())->CosaModifico = cosa_;
    }

private:
    std::function<DIETA_TASTIERINO_NUMERICO*(Engine&)> apri_;
    std::string cosa_;
};

// Makes the function that opens a keypad of type K. It returns the base pointer, so K must derive
// from DIETA_TASTIERINO_NUMERICO.
template <class K>
std::function<DIETA_TASTIERINO_NUMERICO*(Engine&)> keypad() {
    return [](Engine& e) { return e.create<K>(0, 0); };
}

struct KeypadScreen {
    TestApp app;
    int screen = -1;

    // The protected files are set up before the screen starts, so the record and today's zero
    // entries exist when the keypad opens. The date sets the key of the history entries, and a
    // height above 1024 gives the scroller something to move.
    KeypadScreen(std::function<DIETA_TASTIERINO_NUMERICO*(Engine&)> apri, std::string cosa,
                 DateTime when = {2016, 3, 5, 10, 0, 0}, double height = 1024)
        : app(options(when)) {
        INI_FILE_PROTETTI(app.engine());
        screen = app.addTestScreen(
            "KEYPAD_HOST",
            [apri, cosa](Engine& e) {
                e.create<Ospite>(0, 0, apri, cosa);
                e.create<SCROLL_MAIN>(0, 0);
            },
            576, height);
        app.engine().start(screen);
        app.step();
    }
    static TestOptions options(DateTime when) {
        TestOptions o;
        o.startApp = false;
        o.date = when;
        return o;
    }
    // Looks the keypad up at each call, so it also finds the new one after the screen was rebuilt.
    DIETA_TASTIERINO_NUMERICO* keypad() { return app.first<DIETA_TASTIERINO_NUMERICO>(); }
    DIETA_TASTIERINO_NUMERICO_FT_IN* ftIn() { return app.first<DIETA_TASTIERINO_NUMERICO_FT_IN>(); }
    void tapIn(const Rect& r) { app.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
    // Taps the key of each character in turn. A character without a key is skipped silently.
    void type(const std::string& text) {
        for (char ch : text)
            for (const TastoCifra& k : keypad()->layout().cifre)
                if (k.carattere == ch) tapIn(k.r);
    }
    void ok() { tapIn(keypad()->layout().OK); }
    StoreMap load(const std::string& name) { return ProtectedStore(app.dataDir()).load(name).map; }
    StoreMap record() { return load("IfModCrashMeta_01.dat"); }
    // std::get throws if the value is stored as text, so this also checks that the record holds
    // numbers.
    double number(const char* key) { return std::get<double>(record()[key]); }
};

TEST(KeypadLayout, NarrowFullWidthAndFeetAndInches) {
    // Three keys of 102.5 and two gaps of 10 take 327.5 of the 450, which leaves 61.25 on each
    // side. Four rows of 112.5 counted up from 1024 put the first row at 574.
    const LayoutTastierino n = layout_tastierino(450, true, 1024, 0);
    EXPECT_EQ(n.Tasto_W, 102.5);
    EXPECT_EQ(n.Tasto_H, 102.5);
    EXPECT_EQ(n.Margine_X, 61.25);
    const double rows[] = {574, 686.5, 799, 911.5};
    const char firstOfRow[] = {'7', '4', '1', '0'};
    for (int r = 0; r < 4; ++r)
        for (const TastoCifra& k : n.cifre)
            if (k.carattere == firstOfRow[r]) {
                EXPECT_EQ(k.r.y1, rows[r]);
                EXPECT_EQ(k.r.x1, 61.25);
            }
    for (const TastoCifra& k : n.cifre) {
        if (k.carattere == '0') {
            // The zero covers two columns and the gap between them, 215 in all, which puts the
            // point in the third column.
            EXPECT_EQ(k.r.x2 - k.r.x1, 2 * 102.5 + 10);
        } else if (k.carattere == '.') {
            EXPECT_EQ(k.r.x1, 61.25 + 2 * 112.5);
        } else if (k.carattere == '9') {
            EXPECT_EQ(k.r.x2, 388.75);
        }
    }
    // One row step above the digits: 574 - 112.5. OK and RESET share this row, each (327.5 - 10) /
    // 2 = 158.75 wide.
    EXPECT_EQ(n.y0, 461.5);
    EXPECT_EQ(n.OK.x1, 61.25);
    EXPECT_EQ(n.OK.x2, 220);
    EXPECT_EQ(n.RESET.x1, 230);
    EXPECT_EQ(n.RESET.x2, 388.75);
    EXPECT_EQ(n.numeroY, 411.5);
    EXPECT_EQ(n.testoY, 361.5);
    EXPECT_EQ(n.chiudi.x1, 338.75);
    EXPECT_EQ(n.chiudi.y1, 341.5);
    EXPECT_EQ(n.cambiaUnita.x1, 200);
    EXPECT_EQ(n.cambiaUnita.x2, 450);
    EXPECT_EQ(n.cambiaUnita.y1, 150);

    // On the full width the keys are wider than they are high. Rows are 102.4 + 10 = 112.4 apart,
    // so the digits begin at 1024 - 4 * 112.4 = 574.4 and the OK row at 462.
    const LayoutTastierino b = layout_tastierino(576, false, 1024, 0);
    EXPECT_EQ(b.Tasto_W, 134);
    EXPECT_DOUBLE_EQ(b.Tasto_H, 102.4);
    EXPECT_DOUBLE_EQ(b.Prima_Y, 574.4);
    EXPECT_DOUBLE_EQ(b.y0, 462);

    // Two fields of 100 with a gap of 10 stand centred on 225. The close box moves up by 30
    // compared with the plain keypad, while the keys stay in place.
    const LayoutTastierino f = layout_tastierino_ft_in(450, 1024, 0);
    EXPECT_EQ(f.campoFT.y1, 391.5);
    EXPECT_EQ(f.campoFT.y2, 441.5);
    EXPECT_EQ(f.campoFT.x1, 120);
    EXPECT_EQ(f.campoFT.x2, 220);
    EXPECT_EQ(f.campoIN.x1, 230);
    EXPECT_EQ(f.campoIN.x2, 330);
    EXPECT_EQ(f.campoIN.y1, 391.5);
    EXPECT_EQ(f.testoY, 361.5);
    EXPECT_EQ(f.chiudi.x1, 338.75);
    EXPECT_EQ(f.chiudi.y1, 311.5);
    EXPECT_EQ(f.chiudi.y2, 361.5);
    EXPECT_EQ(f.OK.y1, n.OK.y1);
}

TEST(Keypad, OkWritesTheRecordAndTodaysHistories) {
    using Open = std::function<DIETA_TASTIERINO_NUMERICO*(Engine&)>;
    // One entry and the complete record expected after it. Values that the entry does not touch
    // stay 0.
    struct Case {
        Open open;
        const char* cosa;
        const char* feet;    // typed, or on the feet-and-inches keypad the feet
        const char* inches;  // the inches field, nullptr elsewhere
        double kg, lb, cm, ft, in, age;
        const char* kgHistory;  // nullptr: the histories keep their seeded 0
    };
    const Open metric = keypad<DIETA_TASTIERINO_NUMERICO>();
    const Open imperial = keypad<DIETA_TASTIERINO_NUMERICO_ANGLO>();
    const Open ftIn = keypad<DIETA_TASTIERINO_NUMERICO_FT_IN>();
    // The typed value is kept and its counterpart rounded to a whole number: 72.5 kg gives 160 lb,
    // 160 lb gives 73 kg. 182 cm is 71.65 inches, which rounds to 72 and so to 6 ft 0, not 5 ft
    // 12. Feet and inches are stored as typed, so 5 and 14 stay and give 74 inches, or 188 cm.
    // Empty inches count as 0, and 5.5 feet give 168 cm.
    const Case cases[] = {
        {metric, "PesoInKg", "72.5", nullptr, 72.5, 160, 0, 0, 0, 0, "72.50"},
        {imperial, "PesoInKg", "160", nullptr, 73, 160, 0, 0, 0, 0, "73"},
        {metric, "AltezzaInCm", "180", nullptr, 0, 0, 180, 5, 11, 0, nullptr},
        {metric, "AltezzaInCm", "182", nullptr, 0, 0, 182, 6, 0, 0, nullptr},
        {ftIn, "AltezzaInCm", "5", "11", 0, 0, 180, 5, 11, 0, nullptr},
        {ftIn, "AltezzaInCm", "6", "0", 0, 0, 183, 6, 0, 0, nullptr},
        {ftIn, "AltezzaInCm", "5", "14", 0, 0, 188, 5, 14, 0, nullptr},
        {ftIn, "AltezzaInCm", "5.5", "", 0, 0, 168, 5.5, 0, 0, nullptr},
        {metric, "EtaInAnni", "30.5", nullptr, 0, 0, 0, 0, 0, 30.5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cosa) + " " + c.feet);
        KeypadScreen k(c.open, c.cosa);
        // Goes up with each screen start, so one more after OK proves the rebuild even though the
        // screen is the same.
        const std::uint64_t run = k.app.engine().screenRun();
        k.type(c.feet);
        if (c.inches) {
            k.tapIn(k.ftIn()->layout().campoIN);
            k.type(c.inches);
        }
        k.ok();
        EXPECT_EQ(k.app.engine().screenRun(), run + 1);  // the screen was rebuilt
        EXPECT_EQ(k.keypad()->Numero, "");
        EXPECT_EQ(k.number("PesoInKg"), c.kg);
        EXPECT_EQ(k.number("PesoInLb"), c.lb);
        EXPECT_EQ(k.number("AltezzaInCm"), c.cm);
        EXPECT_EQ(k.number("AltezzaFT"), c.ft);
        EXPECT_EQ(k.number("AltezzaIN"), c.in);
        EXPECT_EQ(k.number("EtaInAnni"), c.age);
        const StoreMap kg = k.load("IfModCrashTraPesoInKg_01.dat");
        const StoreMap lb = k.load("IfModCrashTraPesoInLb_01.dat");
        if (c.kgHistory) {
            // The kilogram history holds text and the pound history a number, so the two expected
            // maps differ in type.
            EXPECT_EQ(kg, (StoreMap{{"5-3-2016", std::string(c.kgHistory)}}));
            EXPECT_EQ(lb, (StoreMap{{"5-3-2016", c.lb}}));
        } else {
            EXPECT_EQ(kg, (StoreMap{{"5-3-2016", 0.0}}));
            EXPECT_EQ(lb, (StoreMap{{"5-3-2016", 0.0}}));
        }
    }
}

TEST(Keypad, ASecondWeightOfTheDayReplacesItsEntryAndLeavesOtherDays) {
    // 12 November, a date whose day and month differ, shows that the history key puts the day
    // first.
    KeypadScreen k(keypad<DIETA_TASTIERINO_NUMERICO>(), "PesoInKg", {2016, 11, 12, 8, 0, 0});
    ProtectedStore store(k.app.dataDir());
    store.save("IfModCrashTraPesoInKg_01.dat", {{"5-3-2016", std::string("80")}});
    store.save("IfModCrashTraPesoInLb_01.dat", {{"5-3-2016", 176.0}});
    k.type("72.5");
    k.ok();
    // Goes to the keypad of the rebuilt screen, which starts empty; the 72.5 typed before is not
    // extended.
    k.type("71");
    k.ok();
    EXPECT_EQ(k.load("IfModCrashTraPesoInKg_01.dat"),
              (StoreMap{{"5-3-2016", std::string("80")}, {"12-11-2016", std::string("71")}}));
    EXPECT_EQ(k.load("IfModCrashTraPesoInLb_01.dat"),
              (StoreMap{{"5-3-2016", 176.0}, {"12-11-2016", 157.0}}));
    EXPECT_EQ(k.number("PesoInKg"), 71);
}

TEST(Keypad, ATextThatIsNoNumberChangesNothingAndShowsRed) {
    const std::string files[] = {"IfModCrashMeta_01.dat", "IfModCrashTraPesoInKg_01.dat",
                                 "IfModCrashTraPesoInLb_01.dat"};
    // Four kinds of refused text: nothing, a lone point, two points, and 400 nines, a value far
    // beyond the largest double.
    for (const std::string& text : {std::string(), std::string("."), std::string("1.2.3"),
                                   std::string(400, '9')}) {
        SCOPED_TRACE(text.substr(0, 8));
        KeypadScreen k(keypad<DIETA_TASTIERINO_NUMERICO>(), "PesoInKg");
        std::vector<std::string> before;
        for (const auto& f : files) before.push_back(k.app.readFile(f));
        DIETA_TASTIERINO_NUMERICO* pad = k.keypad();
        const std::uint64_t run = k.app.engine().screenRun();
        // Set directly, to spare 400 taps.
        if (text.size() > 20) pad->Numero = text;
        else k.type(text);
        k.ok();
        EXPECT_EQ(k.app.engine().screenRun(), run);
        // The same object as before OK: a refusal does not rebuild the screen, so the typed text
        // stays for correction.
        ASSERT_EQ(k.keypad(), pad);
        EXPECT_EQ(pad->Numero, text);
        EXPECT_TRUE(pad->rifiutato());
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(k.app.readFile(files[i]), before[i]) << files[i];
        if (!text.empty()) {  // the typed number, not the point key's label
            bool red = false;
            for (const auto& call : k.app.canvas().find("text", text))
                red = red || (call.color == Color{255, 0, 0} && call.y < pad->layout().y0);
            EXPECT_TRUE(red);
        }
        // The next key clears the refusal, although the text with the added 7 is still no number
        // in some of these cases.
        k.type("7");
        EXPECT_FALSE(pad->rifiutato());
    }

    KeypadScreen f(keypad<DIETA_TASTIERINO_NUMERICO_FT_IN>(), "AltezzaInCm");
    const std::string record = f.app.readFile(files[0]);
    f.tapIn(f.ftIn()->layout().campoIN);
    f.type("11");
    // Missing feet are refused, while missing inches count as 0. Just the feet are marked, and the
    // inches stay as typed.
    f.ok();  // no feet
    EXPECT_TRUE(f.ftIn()->rifiutatoFT());
    EXPECT_FALSE(f.ftIn()->rifiutatoIN());
    EXPECT_EQ(f.app.readFile(files[0]), record);
    EXPECT_EQ(f.ftIn()->NumeroIN, "11");
}

TEST(Keypad, KeysFieldsResetAndEdges) {
    KeypadScreen k(keypad<DIETA_TASTIERINO_NUMERICO_FT_IN>(), "AltezzaInCm");
    auto* pad = k.ftIn();
    EXPECT_EQ(pad->QualeCampo, "FT");
    EXPECT_EQ(pad->opacitaFT(), 0.9);
    EXPECT_EQ(pad->opacitaIN(), 0.4);
    k.type("5");
    k.tapIn(pad->layout().campoIN);
    EXPECT_EQ(pad->opacitaIN(), 0.9);
    k.type("1.1");
    // RESET empties the active field alone, so the feet typed before remain.
    k.tapIn(pad->layout().RESET);
    EXPECT_EQ(pad->NumeroIN, "");
    EXPECT_EQ(pad->NumeroFT, "5");
    // Going back to a field continues its text: the 0 is added to the 5.
    k.tapIn(pad->layout().campoFT);
    k.type("0");
    EXPECT_EQ(pad->NumeroFT, "50");

    // Exactly on an edge is outside; just inside acts.
    const Rect seven = pad->layout().cifre[0].r;
    k.app.tap(seven.x1, (seven.y1 + seven.y2) / 2);
    k.app.tap((seven.x1 + seven.x2) / 2, seven.y2);
    EXPECT_EQ(pad->NumeroFT, "50");
    k.app.tap(seven.x1 + 0.01, seven.y1 + 0.01);
    EXPECT_EQ(pad->NumeroFT, "507");
    k.app.tap(20, 300);  // the veil
    EXPECT_EQ(pad->NumeroFT, "507");
}

TEST(Keypad, IgnoresTheTapGatesAndLeavesTheScreenLive) {
    KeypadScreen k(keypad<DIETA_TASTIERINO_NUMERICO>(), "EtaInAnni", {2016, 3, 5, 10, 0, 0}, 2000);
    ShellGlobals& g = global(k.app.engine());
    // Each gate is closed on its own, so a keypad that obeyed either of them would lose one of the
    // two digits.
    g.PulsantiAttivi = 0;
    k.type("3");
    g.PulsantiAttivi = 1;
    g.Disattivato = 1;
    k.type("0");
    EXPECT_EQ(k.keypad()->Numero, "30");
    g.Disattivato = 0;

    // The scroller beneath still drags the view; the keys stay where they are drawn.
    k.app.drag(20, 900, 20, 500, 8);
    // Gives the scroll time to run on after the release before its position is read.
    k.app.step(30);
    const double scrolled = k.app.engine().view().y;
    EXPECT_GT(scrolled, 0);
    // The taps use the same layout coordinates as before the scroll, so a digit that arrives
    // proves the keys are fixed to the display.
    k.type("1");
    EXPECT_EQ(k.keypad()->Numero, "301");

    // The close box rebuilds the screen: a fresh, empty keypad.
    const std::uint64_t run = k.app.engine().screenRun();
    k.tapIn(k.keypad()->layout().chiudi);
    EXPECT_EQ(k.app.engine().screenRun(), run + 1);
    EXPECT_EQ(k.keypad()->Numero, "");

    g.StanzaPrecedente = number_of(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO);
    k.tapIn(k.keypad()->layout().cambiaUnita);
    EXPECT_TRUE(k.app.engine().onScreen(Screen::CAMBIA_UNITA));
    // Opening the unit screen keeps the stored previous screen, so the way back to the form is not
    // lost.
    EXPECT_EQ(g.StanzaPrecedente, number_of(Screen::DIETA_CALCOLO_FABBISOGNO_CALORICO));
}

TEST(Keypad, OkOnTheWeightUpdateOpensTheWeightChart) {
    KeypadScreen k(keypad<DIETA_TASTIERINO_NUMERICO>(), "PesoInKg");
    // Copies the host screen and registers it under the number of the weight update, since OK
    // chooses its next screen by the one it is on.
    ScreenDef d = *k.app.engine().screen(k.screen);
    d.number = number_of(Screen::AGGIORNA_PESO);
    d.name = "AGGIORNA_PESO";
    k.app.engine().addScreen(d);
    k.app.engine().gotoScreen(Screen::AGGIORNA_PESO);
    k.app.step();
    k.type("80");
    k.ok();
    EXPECT_TRUE(k.app.engine().onScreen(Screen::MAIN_TRACK_PESO));
    // The record is written before the screen changes: 80 kg is stored with 176 lb.
    EXPECT_EQ(k.number("PesoInLb"), 176);
}

TEST(Keypad, TheWeightChartActionOpensTheFullWidthKeypadOfTheUnits) {
    struct Case {
        const char* units;
        const char* language;
        bool imperial;
        const char* caption;
    };
    // With units "none" the language decides, and Italian gives kilograms. The other two name
    // their units, and those select the keypad type and the caption's unit, while the caption's
    // wording follows the language.
    for (const Case& c : {Case{"none", "it", false, "Peso in Kg:"},
                          Case{"KgCmTemp", "es", false, "Peso (Kg):"},
                          Case{"LbFtInTemp", "en", true, "Weight (Lb):"}}) {
        TestOptions o;
        o.startApp = false;
        TestApp app(o);
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = c.language;
        g.QualeUnita = c.units;
        OspiteTastierino host;
        CREA_TASTIERINO_BIG(app.engine(), host);
        EXPECT_EQ(host.PulsantiOff, 1);
        auto* pad = app.first<DIETA_TASTIERINO_NUMERICO>();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->imperiale(), c.imperial) << c.units;
        EXPECT_EQ(app.engine().exists<DIETA_TASTIERINO_NUMERICO_ANGLO_BIG>(), c.imperial);
        // The field keeps its kilogram name on both keypads.
        EXPECT_EQ(pad->CosaModifico, "PesoInKg");
        EXPECT_EQ(pad->Testo, c.caption);
        EXPECT_EQ(pad->SpazioDisponibile, 576);
    }
}

}  // namespace
}  // namespace fortivo
