#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/button.hpp"
#include "social/COACH_INCASSA_PUNTI.hpp"
#include "social/coach_prompts.hpp"
#include "support/loopback_social.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::coach_list_test {
namespace {

using json = nlohmann::json;

// Ada asks her coaches, Bruno and Carla, her friends; Dario is nobody she knows.
constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-a", "first_name": "Ada", "last_name": "Rossi"},
    {"id": "10002", "password": "pw-b", "first_name": "Bruno", "last_name": "Conti"},
    {"id": "10003", "password": "pw-c", "first_name": "Carla"},
    {"id": "10004", "password": "pw-d", "first_name": "Dario"}
  ],
  "friendships": [["10001", "10002"], ["10001", "10003"]]
})";

struct CoachList : ::testing::Test {
    test::LocalSocialServer server{kSeed};
    std::unique_ptr<test::LoopbackUser> ada;

    void start(TextList coaches, int workouts, int first,
               SystemProfile system = SystemProfile::Desktop) {
        test::TestOptions o;
        o.system = system;
        ada = std::make_unique<test::LoopbackUser>(server, "10001", "pw-a", o);
        ShellGlobals& gl = g();
        gl.ListaCoach = std::move(coaches);
        gl.RaccoltaPunti = workouts;
        gl.PrimaRaccoltaPunti = first;
        gl.StanzaPrecedente = number_of(Screen::MAIN_HOME);
        ada->app().startAt(Screen::COACH_INCASSA_PUNTI);
        ada->frame();
    }
    ShellGlobals& g() { return global(ada->engine()); }
    bool on(Screen s) { return ada->engine().onScreen(s); }
    Button* request() { return ada->engine().all<Button>().back(); }
    void tapRequest() {
        const ShellGlobals& gl = g();
        ada->app().tap(gl.Larghezza * 3 / 4, gl.Altezza - gl.BarraSottoH - 50);
        ada->frame();
    }
    int saved(const char* key) {
        IniFile ini(ada->app().dataDir() / g().IniPrincipale);
        return static_cast<int>(ini.readReal("InfoBase", key, -1));
    }
    json received(const char* account, const char* password) {
        return json::parse(server.inbox(server.token(account, password)));
    }
};

TEST_F(CoachList, WhoIsNotReadyGoesElsewhere) {
    start({}, 12, 0);
    EXPECT_TRUE(on(Screen::NESSUN_COACH));
    start({"10002"}, 12, 0);
    g().Auth = 0;
    ada->engine().gotoScreen(Screen::COACH_INCASSA_PUNTI);
    ada->frame();
    EXPECT_TRUE(on(Screen::CONNETTI_FACEBOOK));
    EXPECT_EQ(g().RoomRitorno, number_of(Screen::COACH_INCASSA_PUNTI));
}

TEST_F(CoachList, NineWorkoutsAreNotEnough) {
    start({"10002"}, 9, 0);
    ASSERT_TRUE(on(Screen::COACH_INCASSA_PUNTI));
    EXPECT_TRUE(ada->app().canvas().drewText(
        "You have to train a little more in order to request your rewards!"));
    EXPECT_FALSE(request()->visible);
    EXPECT_FALSE(ada->app().canvas().drewText("REQUEST"));
    tapRequest();
    ada->frames(10);
    EXPECT_EQ(g().RaccoltaPunti, 9);
    EXPECT_EQ(server.handled("POST", "/apprequests", "10001"), 0);
}

// Ten workouts while the first collection prompt is due: the prompt first, and its GOOD IDEA
// comes back with REQUEST.
TEST_F(CoachList, TheFirstCollectionPromptComesFirst) {
    start({"10002"}, 10, 1);
    ASSERT_TRUE(on(Screen::PRIMA_RACCOLTA_PUNTI));
    auto* prompt = ada->app().first<PRIMA_RACCOLTA_PUNTI>();
    const auto& b = prompt->geometry().primo;
    ada->app().tap(b.x1 + 30, (b.y1 + b.y2) / 2);
    ada->frame();
    ASSERT_TRUE(on(Screen::COACH_INCASSA_PUNTI));
    EXPECT_EQ(saved("PrimaRaccoltaPunti"), 0);
    ada->frame();
    EXPECT_TRUE(request()->visible);
    EXPECT_TRUE(ada->app().canvas().drewText("REQUEST"));
    EXPECT_TRUE(ada->app().canvas().drewText(
        "Ask your coaches how many points you deserve! Are you ready?"));
}

// REQUEST spends the workouts at the tap and, 5 frames later, sends one "valuta" to all.
TEST_F(CoachList, OneRequestGoesToEveryCoach) {
    start({"10002", "10003"}, 12, 0);
    EXPECT_EQ(g().StringaCoach, "10002,10003,");
    tapRequest();
    EXPECT_EQ(g().RaccoltaPunti, 0);
    EXPECT_EQ(saved("RaccoltaPunti"), 0);
    ada->frames(3);
    EXPECT_EQ(server.handled("POST", "/apprequests", "10001"), 0);
    ASSERT_TRUE(ada->runUntil([&] { return server.handled("POST", "/apprequests", "10001") == 1; }));
    EXPECT_FALSE(request()->visible);
    tapRequest();
    ada->frames(20);
    EXPECT_EQ(server.handled("POST", "/apprequests", "10001"), 1);
    for (const auto& [account, password] : {std::pair{"10002", "pw-b"}, {"10003", "pw-c"}}) {
        const json got = received(account, password);
        ASSERT_EQ(got.size(), 1u) << account;
        EXPECT_EQ(got[0]["data"], "valuta");
        EXPECT_EQ(got[0]["from"]["id"], "10001");
        EXPECT_EQ(got[0]["message"], "From 1 to 3 how many points do you give my progress?");
    }
}

// Eight plates on a phone, the eighth at 805 under the panel; each name is read 3 frames after
// the plate's first frame and looked for every 30 frames; a user the server will not name
// leaves the plate showing the id.
TEST_F(CoachList, PlatesReadTheirNames) {
    TextList coaches = {"10002", "10003", "10004"};
    for (int i = 5; i <= 9; ++i) coaches.push_back("1000" + std::to_string(i) + "0");
    start(coaches, 0, 0, SystemProfile::Android);
    const auto plates = ada->engine().all<PLACCA_COACH>();
    const auto photos = ada->engine().all<FOTO_PROFILO>();
    ASSERT_EQ(plates.size(), 8u);
    ASSERT_EQ(photos.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(plates[i]->x, 30);
        EXPECT_EQ(plates[i]->y, 175 + 90 * i);
        EXPECT_EQ(photos[i]->x, 45);
        EXPECT_EQ(photos[i]->y, 190 + 90 * i);
        EXPECT_EQ(photos[i]->friendID, coaches[i]);
    }
    EXPECT_EQ(plates[7]->y, 805);
    EXPECT_EQ(plates[0]->reads(), 0);
    ada->frames(2);
    EXPECT_EQ(plates[0]->reads(), 0);
    ada->frame();
    EXPECT_EQ(plates[0]->reads(), 1);
    ada->frames(29);
    EXPECT_EQ(plates[0]->NomeCoach, "loading...");
    // The first look, or a later one on a slow machine.
    ASSERT_TRUE(ada->runUntil([&] { 
        for (int i = 0; i < 3; ++i)
            if (plates[i]->NomeCoach == "loading...") return false;
        return true;
    }));
    EXPECT_EQ(plates[0]->NomeCoach, "Bruno Conti");
    EXPECT_EQ(plates[1]->NomeCoach, "Carla");
    EXPECT_EQ(plates[2]->NomeCoach, "10004");
    ada->frames(90);
    EXPECT_EQ(plates[0]->reads(), 1);
}

}  // namespace
}  // namespace fortivo::coach_list_test
