/*
 * Drives the consent dialogs with simulated taps and checks where an answer leads, how many frames
 * it takes, and what it leaves in the analytics log and the settings file. DialogApp puts the
 * opener, language and dialog number into the globals, opens the host screen, and offers helpers
 * that tap a button and read the results back. A yes can keep the host up behind a loading cover
 * while recorders run, so the tests tell apart answers that leave at once from those that wait.
 */
#include <gtest/gtest.h>

#include "consent/consent.hpp"
#include "consent/dialogs/consent_dialogs.hpp"
#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

constexpr int kHome = number_of(Screen::MAIN_HOME);
constexpr int kSetting = number_of(Screen::SETTING);
constexpr int kStats = number_of(Screen::MAIN_STATISTICHE);
constexpr int kTips = number_of(Screen::TIPS);
constexpr int kGate = number_of(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE);

// The app with one dialog open in the host, set up and taking taps.
struct DialogApp {
    // The globals are filled before the engine starts, so the host screen finds its dialog, opener
    // and language from its first frame. Analytics is started before that too, so that logged()
    // can see events from the answer. The two steps give the card time to exist and accept taps
    // before a test uses dialog().
    DialogApp(Dialog d, int previous, std::string lang = "en", bool online = true)
        : app(options(online)) {
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = std::move(lang);
        g.StanzaPrecedente = previous;
        g.OGGETTO_MAGICO = number_of(d);
        app.services().analytics->start("test");
        app.engine().start(number_of(Screen::MAGICA));
        app.step(2);
    }
    // Static because its result builds the app member, before the rest of the constructor runs.
    // With startApp off, the constructor picks the first screen itself.
    static test::TestOptions options(bool online) {
        test::TestOptions o;
        o.startApp = false;
        o.online = online;
        return o;
    }
    ConsentDialog* dialog() { return app.first<ConsentDialog>(); }
    // Taps a button's middle and counts the frames until the host is left (-1: it stays).
    int answer(int button, int limit = 200) {
        // The host must still be open here, since the card is used without a null check. The
        // button's rectangle is read before the tap, which may already close the card. The tap
        // lands 20 left of the centre: edges at 100 and 300 give x = 180.
        const auto& g = dialog()->geometry();
        const auto& r = button == 1 ? g.primo : g.secondo;
        app.tap((r.x1 + r.x2) / 2 - 20, (r.y1 + r.y2) / 2);
        // The check comes before the step, so 0 means the host was already left, or the app ended,
        // when tap() returned. A limit of 0 still runs one step before giving -1, and a limit of
        // 100 runs 101.
        for (int k = 0; k <= limit; ++k) {
            if (app.engine().ended() || app.engine().currentScreen() != number_of(Screen::MAGICA))
                return k;
            app.step();
        }
        return -1;
    }
    // A new IniFile is opened on each call, so the value comes from the saved file. The default
    // "none" tells a key that was never written from one holding "0".
    std::string record(const char* key) {
        return IniFile(app.dataDir() / "Data_1.ini").readString("AUTORIZZAZIONI", key, "none");
    }
    bool logged(const std::string& action) {
        return app.readFile("analytics.log").find(action) != std::string::npos;
    }
    test::TestApp app;
};

TEST(ConsentDialogs, AnswersLeadWhereTheirOpenerAsks) {
    struct Case {
        Dialog d;
        int opener, button;
        const char* event;  // "" none
        const char* key;    // a refusal written at once, or "" none
        int target, frames;
    };
    using D = Dialog;
    // The target is often not the opener: refusing data processing from the statistics screen
    // leads home, while declining its revocation from home leads to the settings. An opener of
    // kNone, or the host itself, ends at home. The frame count also depends on the opener:
    // accepting push takes 30 frames from home but 60 from the settings.
    const Case cases[] = {
        {D::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, kHome, 1, "NOTIFICHE_PUSH_AUTORIZZATE", "", kHome, 30},
        {D::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, kSetting, 1, "NOTIFICHE_PUSH_AUTORIZZATE", "", kSetting, 60},
        {D::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, kSetting, 2, "NOTIFICHE_PUSH_RIFIUTATE",
         "AUTORIZZAZIONE_NOTIFICHE_PUSH", kSetting, 0},
        {D::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, kNone, 1, "NOTIFICHE_PUSH_AUTORIZZATE", "", kHome, 30},
        {D::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI, kSetting, 1, "NOTIFICHE_PUSH_REVOCATE", "", kSetting, 90},
        {D::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI, kSetting, 2, "", "", kSetting, 0},
        {D::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI, number_of(Screen::MAGICA), 2, "", "", kHome, 0},
        {D::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI, kSetting, 2, "TRATTAMENTO_DATI_RIFIUTATO",
         "AUTORIZZAZIONE_TRATTAMENTO_DATI", kHome, 0},
        {D::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI, kStats, 2, "TRATTAMENTO_DATI_RIFIUTATO",
         "AUTORIZZAZIONE_TRATTAMENTO_DATI", kHome, 0},
        {D::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI, kTips, 2, "TRATTAMENTO_DATI_RIFIUTATO",
         "AUTORIZZAZIONE_TRATTAMENTO_DATI", kHome, 0},
        {D::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI, kStats, 1, "TRATTAMENTO_DATI_ACCETTATO", "",
         number_of(Screen::CONNETTI_FACEBOOK), 30},
        {D::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI, kSetting, 1, "TRATTAMENTO_DATI_REVOCATO", "", kSetting, 90},
        {D::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI, kHome, 2, "", "", kSetting, 0},
        {D::GDPR_RESETTA_APP_CHIEDI, kSetting, 2, "", "", kSetting, 1},
    };
    int i = 0;
    for (const Case& c : cases) {
        DialogApp x(c.d, c.opener);
        global(x.app.engine()).Auth = 1;
        const int frames = x.answer(c.button);
        // The count is compared exactly, so a wait that grows or shrinks by one frame fails the
        // row. A host that never closes shows up as -1.
        EXPECT_EQ(frames, c.frames) << i;
        EXPECT_EQ(x.app.engine().currentScreen(), c.target) << i;
        if (*c.event) {
            EXPECT_TRUE(x.logged(c.event)) << i;
        }
        const std::string log = x.app.readFile("analytics.log");
        // Counting lines catches an event logged twice, and also one logged by a row that expects
        // none, which the search for the event name would miss.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), *c.event ? 1 : 0) << i << log;
        if (*c.key) {
            EXPECT_EQ(x.record(c.key), "-1") << i;
        }
        ++i;
    }
}

TEST(ConsentDialogs, YesStartsTheRecordersOfItsKind) {
    struct Case {
        Dialog d;
        std::vector<std::string> recorders;
    };
    const Case cases[] = {
        {Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, {"GDPR_ATTIVA_NOTIFICHE_PUSH_WRITE_INI"}},
        {Dialog::GDPR_DISATTIVA_NOTIFICHE_PUSH_CHIEDI, {"GDPR_DISATTIVA_NOTIFICHE_PUSH_WRITE_INI"}},
        {Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI,
         {"GDPR_ACCETTA_TERMINI_PRIVACY_WRITE_INI", "GDPR_CREO_USER_ACCOUNT_WRITE_INI"}},
        {Dialog::GDPR_ACCETTA_TRATTAMENTO_DATI_CHIEDI, {"GDPR_ACCETTA_TRATTAMENTO_DATI_WRITE_INI"}},
        {Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI,
         {"GDPR_REVOCA_TRATTAMENTO_DATI_WRITE_INI", "GDPR_CANCELLA_DATI_USER_WRITE_INI"}},
    };
    for (const Case& c : cases) {
        DialogApp x(c.d, kSetting);
        // Auth starts at 1 so that the 0 expected after the data revocation proves that the answer
        // reset it.
        global(x.app.engine()).Auth = 1;
        // With a limit of 0 the app runs a single step after the tap, which is enough for the
        // recorders to exist while the cover is still up.
        x.answer(1, 0);
        std::vector<std::string> made;
        for (ConsentRecorder* r : x.app.engine().all<ConsentRecorder>()) made.push_back(r->kindName());
        // Comparing the vectors checks order as well as content: for the terms, the acceptance
        // recorder has to come before the account one.
        EXPECT_EQ(made, c.recorders) << number_of(c.d);
        if (c.d == Dialog::GDPR_REVOCA_TRATTAMENTO_DATI_CHIEDI) {
            EXPECT_EQ(global(x.app.engine()).Auth, 0);
        }
        // Under the cover a second tap anywhere, also on the other button, does nothing.
        EXPECT_EQ(x.dialog()->Loading, 1);
        EXPECT_TRUE(x.dialog()->linkRows().empty());
        const auto& g = x.dialog()->geometry();
        x.app.tap(200, (g.secondo.y1 + g.secondo.y2) / 2);
        x.app.tap(200, (g.primo.y1 + g.primo.y2) / 2);
        // The number of recorders must be unchanged after both extra taps; a larger one would mean
        // that an answer was taken twice.
        EXPECT_EQ(x.app.engine().all<ConsentRecorder>().size(), c.recorders.size());
        EXPECT_EQ(x.app.engine().currentScreen(), number_of(Screen::MAGICA));
    }
}

// The terms wait leaves for the gate's screen only once the record reads "1" and the
// start-up documents check is over; the fake server never answers the recorders.
TEST(ConsentDialogs, TermsWaitHoldsForTheRecordAndTheFetch) {
    DialogApp x(Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI, kGate);
    Engine& e = x.app.engine();
    e.create<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>(0, 0);  // a start-up fetch still running
    // The result -1 means the host was still open after 101 steps, held by the missing record as
    // well as by the running fetch.
    EXPECT_EQ(x.answer(1, 100), -1);
    // The value is "0" and not "none": accepting has already written a blank record, which stays
    // unanswered while the server is silent.
    EXPECT_EQ(x.record("AUTORIZZAZIONE_TERMINI_PRIVACY"), "0");
    // The record becomes "1", the fetch still runs: the wait goes on.
    IniFile ini(x.app.dataDir() / "Data_1.ini");
    ini.writeString("AUTORIZZAZIONI", "AUTORIZZAZIONE_TERMINI_PRIVACY", "1");
    ini.close();
    // Checks are about 30 frames apart, so 60 steps span about two of them. The host staying open
    // shows that the record alone does not end the wait.
    x.app.step(60);
    EXPECT_EQ(e.currentScreen(), number_of(Screen::MAGICA));
    EXPECT_EQ(x.dialog()->Loading, 1);
    global(e).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = 1;
    int k = 0;
    x.app.stepUntil([&] { return e.currentScreen() != number_of(Screen::MAGICA); }, 40, [&] { ++k; });
    EXPECT_LE(k, 31);  // the next check, a second apart
    EXPECT_EQ(e.currentScreen(), kGate);
}

TEST(ConsentDialogs, TermsRefusalEndsTheAppAndRecordsNothing) {
    DialogApp x(Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI, kGate);
    x.answer(2, 0);
    EXPECT_TRUE(x.app.engine().ended());
    EXPECT_TRUE(x.logged("TERMINI_PRIVACI_RIFIUTATI"));
    EXPECT_TRUE(x.app.engine().all<ConsentRecorder>().empty());
    // "none" means the key was never written. Unlike the refusals of push and data processing,
    // this one stores no "-1".
    EXPECT_EQ(x.record("AUTORIZZAZIONE_TERMINI_PRIVACY"), "none");
}

TEST(ConsentDialogs, ResetDeletesTheSettingsAndRestarts) {
    DialogApp x(Dialog::GDPR_RESETTA_APP_CHIEDI, kSetting);
    IniFile ini(x.app.dataDir() / "Data_1.ini");
    ini.writeString("InfoBase", "UUID", "X");
    ini.close();
    // Clearing the log first ensures that the start-up line found below comes from the restart and
    // not from the constructor.
    x.app.log().clear();
    x.answer(1, 3);
    EXPECT_TRUE(x.logged("APP_RESETTATA"));
    EXPECT_NE(x.app.log().lines().end(),
              std::find(x.app.log().lines().begin(), x.app.log().lines().end(), "ROOM >>> FB_ROOM_SIZE"));
    // The UUID was saved before the answer, so getting the default back shows that the stored
    // value went with the reset.
    EXPECT_EQ(IniFile(x.app.dataDir() / "Data_1.ini").readString("InfoBase", "UUID", "gone"), "gone");
    // Its back key goes home.
    DialogApp y(Dialog::GDPR_RESETTA_APP_CHIEDI, kSetting);
    y.app.back();
    y.app.step();
    EXPECT_EQ(y.app.engine().currentScreen(), kHome);
}

TEST(ConsentDialogs, TextsByLanguage) {
    struct Case {
        const char* lang;
        const char* first;
        const char* link;
    };
    // German stands for a language without texts of its own here: it is expected to show the
    // English ones.
    for (const Case c : {Case{"it", "SI, CERTO", "TERMINI E CONDIZIONI"},
                         Case{"es", "SÍ, SEGURO", "TERMINOS Y CONDICIONES"},
                         Case{"de", "YES, SURE", "TERMS AND CONDITIONS"}}) {
        DialogApp x(Dialog::GDPR_ATTIVA_NOTIFICHE_PUSH_CHIEDI, kHome, c.lang);
        x.app.step();
        EXPECT_TRUE(x.app.canvas().drewText(c.first)) << c.lang;
        EXPECT_TRUE(x.app.canvas().drewText(c.link)) << c.lang;
    }
}

}  // namespace
}  // namespace fortivo
