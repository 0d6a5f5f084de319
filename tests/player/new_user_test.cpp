#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini_file.hpp"
#include "programmes/ITEM_GIORNO_PROGRAMMA.hpp"
#include "programmes/calendar_plan.hpp"
#include "platform/protected_store.hpp"
#include "player/BARRA_COMANDI.hpp"
#include "player/FINALE.hpp"
#include "player/PREPARATI.hpp"
#include "player/RIPETI_ALLENAMENTO.hpp"
#include "player/SKIP_ESERCIZIO.hpp"
#include "programmes/programmes.hpp"
#include "settings/PUSH_NOTIFICATION.hpp"
#include "shell/globals.hpp"
#include "support/data_listing.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// A new user on a phone plays P5's day from its home tile as a user would: START on each
// guide page, Skip on every rest and execution once its first cues have spoken, OK on the
// finish, STOP FOR NOW on the repeat, "no" to reminders and GOOD IDEA on the cool-down.
struct NewUser {
    explicit NewUser(const std::string& lang)
        : lang(lang),
          app(TestOptions{.system = SystemProfile::Android,
                          .language = lang,
                          .region = lang == "it" ? "IT" : lang == "es" ? "ES" : "GB",
                          .online = false,
                          .display = {1080, 2340},
                          .assetPictures = true}) {
        app.audio().setDefaultLength(1000);
    }
    ShellGlobals& g() { return global(app.engine()); }
    Screen screen() { return static_cast<Screen>(app.engine().currentScreen()); }

    // The app's own start, offline, then home as the tour goes there.
    void home() {
        app.step(60);
        app.engine().gotoScreen(Screen::MAIN_HOME);
        app.step(10);
    }
    // Taps at a point and steps until the next screen is built.
    void tapTo(Screen next, double x, double y) {
        app.tap(x, y);
        app.stepToScreen(next, 120);
        ASSERT_EQ(screen(), next) << screen_name(next);
        app.step(40);
    }
    ITEM_GIORNO_PROGRAMMA* row(int d) {
        for (auto* r : app.engine().all<ITEM_GIORNO_PROGRAMMA>())
            if (r->IdGiorno == d) return r;
        return nullptr;
    }
    StatoGiorno stato(int d) { return stato_giorno(row(d)->GiornoSbloccato, row(d)->IdGiorno); }

    // Acts on each screen 80 frames after it was built; notes every screen met.
    void playUntil(Screen last, int limit = 20000) {
        std::uint64_t run = app.engine().screenRun();
        int since = 0;
        for (int i = 0; i < limit; ++i) {
            if (app.engine().screenRun() != run) {
                run = app.engine().screenRun();
                seen.push_back(screen());
                since = 0;
                if (screen() == last) return;
            }
            if (++since == 80) act();
            app.step();
        }
    }
    void act() {
        const double w = g().Larghezza;
        switch (screen()) {
            case Screen::PREPARATI:
                if (app.first<PREPARATI>()->Attesa == -1) {
                    app.tap(app.first<BARRA_COMANDI>()->pausaX() + 20, 970);
                    break;
                }
                [[fallthrough]];
            case Screen::ESECUZIONE:
            case Screen::ESECUZIONE_DX:
            case Screen::ESECUZIONE_SX:
                app.tap(w - 60, SKIP_ESERCIZIO::kY + 30);
                break;
            case Screen::FINALE:
                app.tap(w / 2, 620);
                break;
            case Screen::RIPETI_ALLENAMENTO:
                app.tap(w / 2, app.first<RIPETI_ALLENAMENTO>()->bottoneB()->area.y1 + 40);
                break;
            case Screen::POST_ALLENAMENTO:
                if (auto* chooser = app.first<PUSH_NOTIFICATION>()) {
                    app.tap(w / 2, chooser->rigaY(4) + chooser->rigaH() / 2);
                    app.step(40);
                }
                app.tap(w / 2, app.first<POST_ALLENAMENTO>()->bottoneA()->area.y1 + 40);
                break;
            default:
                break;
        }
    }

    std::string lang;
    TestApp app;
    std::vector<Screen> seen;
};

TEST(NewUser, PlaysP5FromItsTileToTheCoolDownDayInEveryLanguage) {
    for (const std::string lang : {"it", "es", "en"}) {
        SCOPED_TRACE(lang);
        NewUser u(lang);
        u.home();
        u.app.tap(200, 580);  // the P5 tile
        u.app.step(40);
        ASSERT_EQ(u.screen(), Screen::MAIN_GIORNO_SINGOLO);
        ASSERT_EQ(u.g().GlobalProgrammaCorrente, "P5");
        u.app.tap(200, 930);  // START
        u.playUntil(Screen::MAIN_GIORNO_SINGOLO);
        ASSERT_EQ(u.screen(), Screen::MAIN_GIORNO_SINGOLO);
        EXPECT_EQ(u.g().GlobalProgrammaCorrente, "P67");
        EXPECT_EQ(u.g().GlobalGiornoCorrente, 1);

        // Two cycles of eight entries: the guide page, rests, the split's two sides and the
        // last entry without a rest; then the finish and the two proposals.
        using S = Screen;
        std::vector<S> cycle{S::PREPARATI, S::ESECUZIONE};
        for (int e = 2; e <= 7; ++e) {
            cycle.push_back(S::PREPARATI);
            if (e == 5) cycle.insert(cycle.end(), {S::ESECUZIONE_DX, S::ESECUZIONE_SX});
            else cycle.push_back(S::ESECUZIONE);
        }
        cycle.push_back(S::ESECUZIONE);  // entry 8 has no rest: its get-ready screen is never seen
        std::vector<S> expected = cycle;
        expected.insert(expected.end(), cycle.begin(), cycle.end());
        expected.insert(expected.end(), {S::FINALE, S::RIPETI_ALLENAMENTO, S::POST_ALLENAMENTO,
                                         S::MAIN_GIORNO_SINGOLO});
        EXPECT_EQ(u.seen, expected);

        // Every voice clip spoken is one of the language set.
        int voce = 0;
        for (const auto& p : u.app.audio().plays()) {
            const auto at = p.clip.rfind('_');
            const std::string tail = at == std::string::npos ? "" : p.clip.substr(at + 1);
            if (tail == "it" || tail == "es" || tail == "en") {
                EXPECT_EQ(tail, lang) << p.clip;
                ++voce;
            }
        }
        EXPECT_GT(voce, 0);
        EXPECT_TRUE(u.app.audio().played(shared_clip("PROSSIMO_ESERCIZIO", lang)));
        EXPECT_TRUE(u.app.audio().played("E4_NOME_" + lang));  // entry 2, after its rest

        // The record of the one workout finished.
        IniFile ini(main_settings_file(u.app.engine()));
        for (const auto& [section, key, value] :
             std::vector<std::tuple<std::string, std::string, double>>{{"InfoBase", "NumeroAllenamenti", 1},
                                                                        {"InfoBase", "RaccoltaPunti", 1},
                                                                        {"InfoBase", "MinutiAllenamento", 15},
                                                                        {"InfoBase", "CalorieTotali", 120},
                                                                        {"InfoContatori", "ContatoreP5", 1},
                                                                        {"InfoContatori", "ContatoreTotP5", 1},
                                                                        {"InfoAvanzatori", "AvanzareP5", 1},
                                                                        {"InfoProgrammi", "GiornoProgrammaP5", 2}})
            EXPECT_EQ(ini.readReal(section, key, -1), value) << section << " " << key;
        EXPECT_EQ(ini.readReal("InfoBase", "GlobalStatoNotifiche", -1), 0);
        EXPECT_EQ(ProtectedStore(u.app.dataDir()).load(u.g().NomeFileTrackCalorie).map,
                  (StoreMap{{"2-3-2026", 120.0}}));
    }
}

// P41's first day from its calendar to the cool-down proposal, NOT NOW, and home by the
// phrase and resources screens; the calendar then shows day 1 done and day 2 to play, and
// the data folder holds exactly the records of the golden listing.
TEST(NewUser, PlaysP41sFirstDayAndItsCalendarMovesOn) {
    for (const std::string lang : {"it", "es", "en"}) {
        SCOPED_TRACE(lang);
        NewUser u(lang);
        u.home();
        u.tapTo(Screen::MAIN_PROGRAMMA, 200, 760);  // the P41 tile
        ASSERT_EQ(u.g().GlobalProgrammaCorrente, "P41");
        EXPECT_EQ(u.stato(1), StatoGiorno::Corrente);
        EXPECT_EQ(u.stato(2), StatoGiorno::Bloccato);
        ITEM_GIORNO_PROGRAMMA* day1 = u.row(1);
        u.tapTo(Screen::MAIN_GIORNO_PROGRAMMA, 200, day1->y + day1->altezza() / 2 - u.app.engine().view().y);
        ASSERT_EQ(u.g().GlobalGiornoCorrente, 1);
        u.app.tap(200, 1024 - u.g().BarraSottoH - 50);  // START
        u.playUntil(Screen::POST_ALLENAMENTO);

        // The guide page, entry 2 without a rest, four entries after their rests; no repeat
        // proposal on P41, so the cool-down follows the finish.
        using S = Screen;
        EXPECT_EQ(u.seen, (std::vector<S>{S::PREPARATI, S::ESECUZIONE, S::ESECUZIONE, S::PREPARATI,
                                          S::ESECUZIONE, S::PREPARATI, S::ESECUZIONE, S::PREPARATI,
                                          S::ESECUZIONE, S::PREPARATI, S::ESECUZIONE, S::FINALE,
                                          S::POST_ALLENAMENTO}));
        ASSERT_EQ(u.screen(), S::POST_ALLENAMENTO);
        EXPECT_EQ(u.g().GlobalProgrammaCorrente, "P67");
        u.app.step(80);
        auto* chooser = u.app.first<PUSH_NOTIFICATION>();
        ASSERT_NE(chooser, nullptr);
        u.app.tap(u.g().Larghezza / 2, chooser->rigaY(4) + chooser->rigaH() / 2);  // no reminders
        u.app.step(40);
        u.tapTo(S::FRASI_DA_CONDIVIDERE, u.g().Larghezza / 2,
                u.app.first<POST_ALLENAMENTO>()->bottoneB()->area.y1 + 40);  // NOT NOW
        u.app.back();
        u.app.step();
        u.app.stepToScreen(S::MAIN_RISORSE, 120);
        ASSERT_EQ(u.screen(), S::MAIN_RISORSE);
        u.app.step(40);
        u.app.back();
        // Home asks for a vote after the first workout; its back key stays home.
        u.app.stepToScreen(S::VOTA_APP, 120);
        ASSERT_EQ(u.screen(), S::VOTA_APP);
        u.app.step(40);
        u.app.back();
        u.app.stepToScreen(S::MAIN_HOME, 120);
        ASSERT_EQ(u.screen(), S::MAIN_HOME);
        u.app.step(60);

        u.tapTo(S::MAIN_PROGRAMMA, 200, 760);
        EXPECT_EQ(u.stato(1), StatoGiorno::Fatto);
        EXPECT_EQ(u.stato(2), StatoGiorno::Corrente);
        EXPECT_EQ(u.stato(3), StatoGiorno::Bloccato);
        EXPECT_EQ(u.app.canvas().find("stretched", "ICONA_CHECK").size(), 1u);

        test::expect_golden(test::data_listing(u.app.dataDir()), "player/golden/p41_day1_" + lang + ".txt");
    }
}

}  // namespace
}  // namespace fortivo
