#include <gtest/gtest.h>

#include "home/MAIN_BENVENUTO.hpp"
#include "platform/ini_file.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct Benvenuto {
    TestApp app;
    explicit Benvenuto(const std::string& lingua = "en") : app(opzioni()) {
        ShellGlobals& g = global(app.engine());
        INI_GEOMETRIA(app.engine());
        g.GlobalLingua = lingua;
        ANALYTICS_INI(app.engine());
        app.startAt(Screen::MAIN_BENVENUTO);
        app.step(2);
    }
    static TestOptions opzioni() {
        TestOptions o;
        o.startApp = false;
        o.system = SystemProfile::Android;
        o.display = {1080, 2340};
        return o;
    }
    void accetta() {
        const ShellGlobals& g = global(app.engine());
        app.tap(g.Larghezza / 2, 1024 - 90);
        app.step();
    }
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
    EXPECT_EQ(righe[0]->y, 410 + 70);
    EXPECT_EQ(righe[1]->y, righe[0]->y + righe[0]->rowHeight());
    EXPECT_EQ(s.app.engine().screenSize(s.app.engine().currentScreen()).h, 1024);
    EXPECT_FALSE(s.app.engine().exists<SCROLL_MAIN>());
    EXPECT_EQ(s.app.readFile("analytics.log").find("ROOM_MAIN_BENVENUTO"), std::string::npos);
    // The introduction moves at half the scroll.
    s.app.engine().view().y = 100;
    s.app.step();
    bool placca = false;
    for (const auto& c : s.app.canvas().find("rect"))
        placca |= c.color == MAIN_BENVENUTO::kPlacca && c.y == 90 + 50 - 100;
    EXPECT_TRUE(placca);
}

TEST(Welcome, AcceptIsGatedThenStoresTheAnswerAndGoesHome) {
    Benvenuto s;
    ShellGlobals& g = global(s.app.engine());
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
    EXPECT_EQ(g.Benvenuto, 2);
    EXPECT_EQ(s.benvenutoSalvato(), 2);
    s.app.step(20);
    EXPECT_EQ(s.app.screenName(), "MAIN_HOME");
}

}  // namespace
}  // namespace fortivo
