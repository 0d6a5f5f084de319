#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/button.hpp"
#include "social/COACH_INCASSA_PUNTI.hpp"
#include "social/RICHIESTE.hpp"
#include "social/SCEGLI_AMICI.hpp"
#include "social/request_actions.hpp"
#include "support/loopback_social.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::coach_cycle_test {
namespace {

using json = nlohmann::json;

constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-a", "first_name": "Ada", "last_name": "Rossi"},
    {"id": "10002", "password": "pw-b", "first_name": "Bruno", "last_name": "Conti"}
  ],
  "friendships": [["10001", "10002"]]
})";

// One user's app in the exchange, each on its own data folder.
struct User {
    test::LoopbackUser u;
    User(test::LocalSocialServer& s, const char* account, const char* password)
        : u(s, account, password, options()) {
        u.app().startAt(u.app().addTestScreen("START", [](Engine&) {}));
        u.frame();
    }
    static test::TestOptions options() {
        test::TestOptions o;
        o.assetPictures = true;  // the friend rows take taps on their picture
        return o;
    }
    ShellGlobals& g() { return global(u.engine()); }
    bool on(Screen s) { return u.engine().onScreen(s); }
    // The inbox through its loader, until the band of that kind is on its card.
    template <class Band>
    Band* inbox() {
        g().StanzaPrecedente = number_of(Screen::MAIN_HOME);
        u.engine().gotoScreen(Screen::RICHIESTE_LOAD);
        u.frame();
        if (!u.runUntil([&] { return u.app().first<Band>() != nullptr; })) return nullptr;
        return u.app().first<Band>();
    }
    void tap(ActionBand& b, int k) {
        const auto& t = b.tasti()[k];
        u.app().tap((t.x1 + t.x2) / 2, b.y + 30 - u.engine().view().y);
        u.frame();
    }
    // Leaves a handled card: its read band is there.
    bool handled() {
        return u.runUntil([&] { return u.app().first<LETTO>() != nullptr; });
    }
    int saved(const char* key) {
        IniFile ini(u.app().dataDir() / g().IniPrincipale);
        return static_cast<int>(ini.readReal("InfoBase", key, -1));
    }
};

// A invites B, B accepts, A confirms B as coach, A asks for points after ten workouts, B gives 2
// and A earns them; every handled request is deleted.
TEST(CoachCycle, TwoUsersRunTheWholeExchange) {
    test::LocalSocialServer server{kSeed};
    User a{server, "10001", "pw-a"}, b{server, "10002", "pw-b"};
    const ShellGlobals& ga = a.g();
    const std::string aToken = server.token("10001", "pw-a"), bToken = server.token("10002", "pw-b");
    auto pending = [&](const std::string& tok) { return json::parse(server.inbox(tok)).size(); };
    // Both apps run while the server catches up with them.
    auto settle = [&](const std::function<bool()>& pred) {
        return a.u.runUntil([&] {
            b.u.frame();
            return pred();
        });
    };

    // A picks B among the friends and invites: one "vuoi" reaches B.
    a.u.engine().gotoScreen(Screen::SCEGLI_AMICI_LOAD);
    ASSERT_TRUE(a.u.runUntil([&] { return a.u.app().first<PULSANTE_SCELGO>() != nullptr; }));
    PULSANTE_SCELGO* row = a.u.app().first<PULSANTE_SCELGO>();
    EXPECT_EQ(row->AmicoCliccato, "10002");
    a.u.frames(5);
    a.u.app().tap(row->x, row->y - a.u.engine().view().y);
    a.u.frames(2);
    ASSERT_EQ(a.g().ListaAmiciSelezionati, TextList{"10002"});
    a.u.app().tap(ga.Larghezza * 3 / 4, a.u.app().first<SCEGLI_AMICI>()->barTop() + 40);
    ASSERT_TRUE(settle([&] { return pending(bToken) == 1; }));
    VUOI* invite = b.inbox<VUOI>();
    ASSERT_NE(invite, nullptr);
    b.tap(*invite, 0);
    ASSERT_TRUE(b.handled());
    ASSERT_TRUE(settle([&] { return pending(aToken) == 1 && pending(bToken) == 0; }));

    ACCETTATO* accepted = a.inbox<ACCETTATO>();
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->IdMittente, "10002");
    a.tap(*accepted, 0);
    ASSERT_TRUE(a.handled());
    EXPECT_EQ(a.g().ListaCoach, TextList{"10002"});
    IniFile coaches(a.u.app().dataDir() / a.g().File_Ini_Lista_Coach);
    EXPECT_NE(coaches.readString("Lists", "0", "").find("10002"), std::string::npos);

    // Ten workouts done and the first collection prompt answered, as A's file holds them.
    a.g().RaccoltaPunti = 10;
    a.g().PrimaRaccoltaPunti = 0;
    a.u.engine().gotoScreen(Screen::COACH_INCASSA_PUNTI);
    a.u.frames(3);
    ASSERT_TRUE(a.on(Screen::COACH_INCASSA_PUNTI));
    a.u.app().tap(ga.Larghezza * 3 / 4, ga.Altezza - ga.BarraSottoH - 50);
    a.u.frame();
    EXPECT_EQ(a.saved("RaccoltaPunti"), 0);
    ASSERT_TRUE(settle([&] { return pending(bToken) == 1 && pending(aToken) == 0; }));

    VALUTA* rating = b.inbox<VALUTA>();
    ASSERT_NE(rating, nullptr);
    b.tap(*rating, 1);
    ASSERT_TRUE(b.handled());
    ASSERT_TRUE(settle([&] { return pending(aToken) == 1 && pending(bToken) == 0; }));

    PUNTI* points = a.inbox<PUNTI>();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->Punti, 2);
    a.tap(*points, 0);
    ASSERT_TRUE(a.handled());
    EXPECT_EQ(a.g().PuntiUP, 2);
    EXPECT_EQ(a.saved("PuntiUP"), 2);
    ASSERT_TRUE(settle([&] { return pending(aToken) == 0; }));
    EXPECT_EQ(pending(bToken), 0u);
    int deletes = 0;
    for (const auto& r : server.server().requests()) deletes += r.method == "DELETE";
    EXPECT_EQ(deletes, 4);
}

}  // namespace
}  // namespace fortivo::coach_cycle_test
