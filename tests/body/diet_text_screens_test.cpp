/*
 * Opens the diet disclaimer and the terms screen on text files that each test writes, and checks
 * their height, drawn text, buttons and exits. A SchermoTesto holds a temporary content folder and
 * an app whose content path points at it. A text has to be written before apri, because the
 * screens take it while they open; the checks then read the controller, the canvas calls and the
 * logs. A short text keeps the 1024 canvas, while a long one makes the screen taller and brings in
 * a SCROLL_MAIN.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "body/DIETA_INFO.hpp"
#include "body/SCRIPT_AVVERTENZE.hpp"
#include "shell/analytics.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// Each word carries its own trailing blank, so parole(400) is 2000 characters that can wrap after
// any word.
std::string parole(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "word ";
    return s;
}

// A text screen over a content folder of the test's own.
struct SchermoTesto {
    // Declared before app and so destroyed after it: the folder outlives the app that reads from
    // it.
    TempDir contenuto;
    TestApp app;

    explicit SchermoTesto(SystemProfile sistema = SystemProfile::Desktop) : app(opzioni(sistema)) {
        app.services().paths.content = contenuto.path();
        ShellGlobals& g = global(app.engine());
        INI_GEOMETRIA(app.engine());
        g.BarraSottoH = sistema == SystemProfile::Desktop ? 90 : 0;
        g.GlobalLingua = "en";
        // CLOSE returns to the screen stored here, which is why the tests look for the week
        // afterwards.
        g.StanzaPrecedente = number_of(Screen::DIETA_PERSONALIZZATA_SETTIMANA);
        ANALYTICS_INI(app.engine());
    }
    static TestOptions opzioni(SystemProfile s) {
        TestOptions o;
        o.startApp = false;
        o.system = s;
        return o;
    }
    void scrivi(const std::string& nome, const std::string& testo) {
        std::filesystem::create_directories((contenuto.path() / nome).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a screen reads it.
        std::ofstream(contenuto.path() / nome) << testo;
    }
    void disclaimer(const std::string& info) {
        scrivi("DIETE/INI_DIETA_ProgDietaNormale_INFO.ini", "[en]\nInfo = \"" + info + "\"\n");
    }
    void apri(Screen s) {
        app.startAt(s);
        app.step(2);
    }
    double altezza() { return app.engine().screenSize(app.engine().currentScreen()).h; }
    // Gives the expected text height. Wrap and line spacing must equal the ones the screen draws
    // with, or the height checks compare two different layouts.
    double misura(const std::string& s, double wrap, double interlinea) {
        TextStyle st;
        st.wrapWidth = wrap;
        st.lineSep = interlinea;
        return app.canvas().measureText(s, st).h;
    }
};

TEST(DietDisclaimer, ShortTextFitsTheCanvasLongTextGrowsOnceAndScrolls) {
    SchermoTesto corto;
    corto.disclaimer("A sample plan.");
    corto.apri(Screen::DIETA_INFO);
    EXPECT_EQ(corto.app.first<DIETA_INFO>()->info(), "A sample plan.");
    EXPECT_EQ(corto.altezza(), 1024);
    EXPECT_FALSE(corto.app.engine().exists<SCROLL_MAIN>());

    SchermoTesto lungo(SystemProfile::Android);
    const std::string info = parole(400);
    lungo.disclaimer(info);
    lungo.apri(Screen::DIETA_INFO);
    const double t = lungo.misura(info, global(lungo.app.engine()).GlobalOverlayW - 50, 35);
    // The measured text plus a fixed 382 for everything around it.
    EXPECT_EQ(lungo.altezza(), t + 382);
    EXPECT_EQ(lungo.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(lungo.app.readFile("analytics.log").find("ROOM_DIETA_INFO"), std::string::npos);
    // The buttons stay where they are while the text scrolls under them.
    lungo.app.engine().view().y = 500;
    lungo.app.step();
    const auto chiudi = lungo.app.canvas().find("text", "CLOSE");
    ASSERT_EQ(chiudi.size(), 1u);
    // 934 on the display, although the view has moved down by 500.
    EXPECT_EQ(chiudi[0].y, 1024 - 125 + 35);
}

TEST(DietDisclaimer, ScrolledToItsEndTheLastLineStandsAboveTheButtonPanel) {
    for (SystemProfile sistema : {SystemProfile::Desktop, SystemProfile::Android}) {
        SCOPED_TRACE(sistema == SystemProfile::Desktop ? "desktop" : "phone");
        SchermoTesto s(sistema);
        const std::string info = parole(400) + "last";
        s.disclaimer(info);
        s.apri(Screen::DIETA_INFO);
        ASSERT_GT(s.altezza(), 1024);
        // The lowest view position: the bottom of the 1024 display meets the bottom of the screen.
        s.app.engine().view().y = s.altezza() - 1024;
        s.app.step();
        const auto testi = s.app.canvas().find("text", info);
        ASSERT_EQ(testi.size(), 1u);
        const double fine = testi[0].y + testi[0].h;
        // The white panel behind the buttons, drawn on the overlay down to 40 above the band.
        const double B = 1024 - global(s.app.engine()).BarraSottoH;
        // Stays -1 when no white rectangle ends at B - 40 (894 on the desktop, 984 on the phone),
        // and the assertion below then stops the test.
        double pannello = -1;
        for (const auto& c : s.app.canvas().find("rect"))
            if (c.color == kWhite && c.y2 == B - 40) pannello = c.y;
        ASSERT_GT(pannello, 0);
        EXPECT_LE(fine, pannello);
        EXPECT_GT(fine, pannello - 60);  // the end of the text, not a text scrolled short
    }
}

TEST(DietDisclaimer, ButtonsActOnEveryReleaseAndTheTermsButtonStays) {
    SchermoTesto s;
    s.disclaimer(parole(400));
    s.apri(Screen::DIETA_INFO);
    const ShellGlobals& g = global(s.app.engine());
    const double B = 1024 - 90, cx = g.Larghezza / 2;
    s.app.tap(cx, B - 165);
    s.app.step(2);
    ASSERT_EQ(s.app.links().opened.size(), 1u);
    EXPECT_EQ(s.app.links().opened[0], account_server_address() + "terms.php?lan=EN");
    EXPECT_EQ(s.app.screenName(), "DIETA_INFO");
    // A drag of the text that ends over CLOSE still closes.
    s.app.drag(cx, 600, cx, B - 90, 8);
    s.app.step(2);
    // Read from the log and not from the current screen: without a body record the week moves
    // straight on to the calculator.
    EXPECT_TRUE(s.app.log().contains("ROOM >>> DIETA_PERSONALIZZATA_SETTIMANA"));
}

TEST(DietDisclaimer, MissingFileShowsNoDescription) {
    SchermoTesto s;
    s.apri(Screen::DIETA_INFO);
    EXPECT_EQ(s.app.first<DIETA_INFO>()->info(), "NessunaDescrizione");
    EXPECT_TRUE(s.app.canvas().drewText("DISCLAIMER"));
    EXPECT_TRUE(s.app.canvas().drewText("Terms of Service"));
}

TEST(TermsText, FirstLineByTableLanguageMissingFileEmpty) {
    SchermoTesto s(SystemProfile::Android);
    s.scrivi("CONDIZIONI_TESTO_en.txt", "First line.\r\nSecond line.\n");
    // No German file exists here, so the English one has to be found.
    global(s.app.engine()).GlobalLingua = "de";
    s.apri(Screen::SCRIPT_AVVERTENZE);
    // The text stops at the first line break, and the carriage return before it is dropped too.
    EXPECT_EQ(s.app.first<SCRIPT_AVVERTENZE>()->testo(), "First line.");
    EXPECT_EQ(s.altezza(), 1024);
    EXPECT_TRUE(s.app.canvas().drewText("Terms and conditions:"));
    EXPECT_EQ(s.app.readFile("analytics.log").find("ROOM_SCRIPT_AVVERTENZE"), std::string::npos);

    SchermoTesto lungo;
    const std::string testo = parole(600);
    lungo.scrivi("CONDIZIONI_TESTO_en.txt", testo);
    lungo.apri(Screen::SCRIPT_AVVERTENZE);
    EXPECT_EQ(lungo.altezza(), lungo.misura(testo, 430, 27) + 371);
    EXPECT_EQ(lungo.app.engine().count<SCROLL_MAIN>(), 1);
    lungo.app.tap(300, 1024 - 90 - 50);
    lungo.app.step(2);
    EXPECT_TRUE(lungo.app.log().contains("ROOM >>> DIETA_PERSONALIZZATA_SETTIMANA"));

    // Without a file the terms stay empty, unlike the disclaimer with its placeholder, and CLOSE
    // is still drawn as a way out.
    SchermoTesto vuoto;
    vuoto.apri(Screen::SCRIPT_AVVERTENZE);
    EXPECT_EQ(vuoto.app.first<SCRIPT_AVVERTENZE>()->testo(), "");
    EXPECT_TRUE(vuoto.app.canvas().drewText("CLOSE"));
}

}  // namespace
}  // namespace fortivo
