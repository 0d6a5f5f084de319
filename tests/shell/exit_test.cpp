#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/unopened/ADS_END.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/screens/USCITA.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct ExitApp {
    explicit ExitApp(double barra = 0, SystemProfile system = SystemProfile::Desktop)
        : app(TestOptions{.system = system, .startApp = false}) {
        global(app.engine()).BarraSottoH = barra;
        altrove = app.addTestScreen("ALTROVE", nullptr);
        app.startAt(Screen::USCITA);
        app.step();
    }
    int builds() {
        int n = 0;
        for (const auto& l : app.log().lines()) n += l == "ROOM >>> USCITA";
        return n;
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
    int altrove = 0;
};

TEST(Exit, ListRowsAndHeightBuiltTwiceOnTheFirstVisitOnly) {
    ExitApp x(0, SystemProfile::Android);
    x.app.services().analytics->start("test");
    EXPECT_EQ(x.builds(), 2);
    EXPECT_EQ(x.app.engine().screenSize(number_of(Screen::USCITA)).h, 1340);
    EXPECT_EQ(x.app.engine().count<SCROLL_MAIN>(), 1);

    std::vector<double> titoli;
    for (auto* t : x.app.engine().all<ITEM_TITOLO_SOCIAL>()) titoli.push_back(t->y);
    EXPECT_EQ(titoli, (std::vector<double>{350, 610}));

    const DataLinkEsterni l = DATA_LINK_ESTERNI(x.app.engine());
    struct Row {
        double y;
        const char* text;
        const char* kind;
        Color circle;
        std::string link;
    };
    const Row expected[] = {
        {410, "Share With Friends", "SHARE", {168, 211, 36}, "none"},
        {510, "Invite Friends", "SCRIPT", {80, 192, 233}, "none"},
        {670, "Youtube", "LINK", {224, 41, 39}, l.TxtLinkYoutube},
        {770, "Facebook", "LINK", {58, 87, 149}, l.TxtLinkFacebook},
        {870, "Google+", "LINK", {223, 74, 50}, l.TxtLinkGoogle},
        {970, "Twitter", "LINK", {85, 172, 238}, l.TxtLinkTwitter},
    };
    const auto rows = x.app.engine().all<ITEM_SOCIAL>();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ITEM_SOCIAL& r = *rows[i];
        EXPECT_EQ(r.x, 75);
        EXPECT_EQ(r.y, expected[i].y);
        EXPECT_EQ(r.LarghezzaItem, 426);
        EXPECT_EQ(r.AltezzaItem, 100);
        EXPECT_EQ(r.TestoItem, expected[i].text);
        EXPECT_EQ(r.TipoItem, expected[i].kind);
        EXPECT_EQ(r.ColoreCerchio, expected[i].circle) << r.TestoItem;
        EXPECT_EQ(r.ColoreIcona, kWhite);
        EXPECT_EQ(r.LinkItem, expected[i].link);
    }

    x.app.engine().gotoScreen(x.altrove);
    x.app.step();
    x.app.engine().gotoScreen(number_of(Screen::USCITA));
    x.app.step();
    EXPECT_EQ(x.builds(), 3);
    EXPECT_EQ(x.app.readFile("analytics.log").find("ROOM_USCITA"), std::string::npos);
}

TEST(Exit, TextsFollowTheLanguage) {
    struct Case {
        const char* lingua;
        const char* chiudi;
        const char* ritorna;
        const char* invita;
        const char* consiglia;
    };
    const Case cases[] = {
        {"it", "CHIUDI", "NON CHIUDERE", "Invita Amici", "Consiglia l'app"},
        {"es", "CIERRA", "NO CIERRES", "Invita Amigos", "Recomienda la aplicación"},
        {"de", "CLOSE", "DON'T CLOSE", "Invite Friends", "Share With Friends"},
    };
    for (const Case& c : cases) {
        ExitApp x;
        x.g().GlobalLingua = c.lingua;
        x.app.engine().gotoScreen(x.altrove);
        x.app.step();
        x.app.engine().gotoScreen(number_of(Screen::USCITA));
        x.app.step();
        const TxtUscita& t = x.app.first<USCITA>()->texts();
        EXPECT_EQ(t.TxtChiudi, c.chiudi);
        EXPECT_EQ(t.TxtRitorna, c.ritorna);
        EXPECT_EQ(t.TxtInvitaAmici, c.invita);
        EXPECT_EQ(t.TxtConsiglia, c.consiglia);
        EXPECT_TRUE(x.app.canvas().drewText(c.chiudi)) << c.lingua;
    }
}

TEST(Exit, ShareVeilsTheScreenForExactly30Frames) {
    ExitApp x;
    auto* share = x.app.engine().all<ITEM_SOCIAL>()[0];
    x.app.tap(200, 460);
    x.app.step();
    EXPECT_FALSE(share->veiled());
    x.app.step();  // the action: two frames after the release
    ASSERT_TRUE(share->veiled());
    ASSERT_EQ(x.app.social().calls.size(), 1u);
    EXPECT_EQ(x.app.social().calls[0].what, "feed");
    EXPECT_EQ(x.app.social().calls[0].a, "picture,link,name,caption,description");
    EXPECT_EQ(x.g().PulsantiAttivi, 0);
    x.app.step(29);
    EXPECT_TRUE(share->veiled());
    EXPECT_TRUE(x.app.canvas().drewText("loading..."));
    EXPECT_EQ(x.g().PulsantiAttivi, 0);
    x.app.step();
    EXPECT_FALSE(share->veiled());
    EXPECT_FALSE(x.app.canvas().drewText("loading..."));
    EXPECT_EQ(x.g().PulsantiAttivi, 1);
    EXPECT_EQ(share->depth, 0);
}

TEST(Exit, InviteRowOpensTheInviteDialog) {
    ExitApp x;
    x.app.tap(200, 560);
    x.app.step(2);
    ASSERT_EQ(x.app.social().calls.size(), 1u);
    EXPECT_EQ(x.app.social().calls[0].what, "invite");
    EXPECT_EQ(x.app.social().calls[0].a, "Fortivo");
    EXPECT_EQ(x.app.social().calls[0].b, "Help me get in shape, becomes my SocialCoach!");
}

TEST(Exit, LinkRowsAreInertFromTheViewsTopPlus889MinusTheBand) {
    struct Case {
        double barra, viewY, y;  // y on the display
        bool opens;
    };
    const Case cases[] = {
        {0, 0, 888, true},   {0, 0, 889, false},  {40, 0, 848, true},
        {40, 0, 849, false}, {0, 100, 888, true}, {0, 100, 889, false},
    };
    for (const Case& c : cases) {
        ExitApp x(c.barra);
        x.app.engine().view().y = c.viewY;
        x.app.tap(200, c.y);
        x.app.step(2);
        EXPECT_EQ(x.app.links().opened.size(), c.opens ? 1u : 0u)
            << "barra " << c.barra << " view " << c.viewY << " y " << c.y;
    }
}

TEST(Exit, BackKeyEndsTheApp) {
    ExitApp x;
    x.app.back();
    EXPECT_TRUE(x.app.engine().ended());
}

TEST(Exit, ButtonsCloseOrGoHomeAndTheGapDoesNothing) {
    // Buttons 218 wide from x 65 and from x 293, y 899 to 969 on the display.
    struct Case {
        double x, y;
        bool disattivato;
        bool ends;
        const char* screen;
    };
    const Case cases[] = {
        {66, 934, false, true, "USCITA"},     {282, 934, false, true, "USCITA"},
        {288, 934, false, false, "USCITA"},   {294, 934, false, false, "MAIN_HOME"},
        {510, 934, false, false, "MAIN_HOME"}, {174, 899, false, false, "USCITA"},
        {174, 968, false, true, "USCITA"},    {174, 934, true, false, "USCITA"},
    };
    for (const Case& c : cases) {
        ExitApp x;
        x.g().Disattivato = c.disattivato ? 1 : 0;
        x.app.tap(c.x, c.y);
        EXPECT_EQ(x.app.engine().ended(), c.ends) << c.x << "," << c.y;
        EXPECT_EQ(x.app.screenName(), c.screen) << c.x << "," << c.y;
    }
}

// The older end screen's buttons answer whatever the tap gates say; its links run 71 apart.
TEST(Exit, OlderEndScreenButtonsIgnoreTheTapGates) {
    struct Case {
        double x;
        bool ends;
        const char* screen;
    };
    // Buttons from x 10 to 283 and from 293 to 566, y 924 to 1014.
    const Case cases[] = {
        {100, true, "FINE"}, {288, false, "FINE"}, {400, false, "MAIN_HOME"}};
    for (const Case& c : cases) {
        ExitApp x;
        const int fine = x.app.addTestScreen("FINE", [](Engine& e) { e.create<ADS_END>(0, 0); });
        x.app.engine().gotoScreen(fine);
        x.app.step();
        std::vector<double> righe;
        std::vector<std::string> link;
        for (auto* r : x.app.engine().all<ITEM_SOCIAL>()) {
            righe.push_back(r->y);
            link.push_back(r->LinkItem);
        }
        EXPECT_EQ(righe, (std::vector<double>{125, 196, 267, 338, 409, 551}));
        const DataLinkEsterni l = DATA_LINK_ESTERNI(x.app.engine());
        EXPECT_EQ(link, (std::vector<std::string>{l.TxtLinkPortale, l.TxtLinkYoutube, l.TxtLinkGoogle,
                                                  l.TxtLinkFacebook, l.TxtLinkTwitter, "none"}));

        x.g().Disattivato = 1;
        x.g().PulsantiAttivi = 0;
        x.app.tap(c.x, 970);
        EXPECT_EQ(x.app.engine().ended(), c.ends) << c.x;
        EXPECT_EQ(x.app.screenName(), c.screen) << c.x;
    }
}

}  // namespace
}  // namespace fortivo
