/*
 * Runs two start-up screens on their own and checks where they lead: the gate that looks at the
 * stored consents, and the check that replaces an older identity. Each test builds an app that has
 * not started, plants keys in Data_1.ini, enters the screen with startAt() and counts frames. The
 * results are read from the screen changes in the log, from the globals OGGETTO_MAGICO and
 * StanzaPrecedente, and from the file itself.
 */
#include <gtest/gtest.h>

#include "consent/consent.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// With startApp off no screen runs during construction, so a test can plant its records before any
// code reads them.
test::TestOptions unstarted(bool online) {
    test::TestOptions o;
    o.startApp = false;
    o.online = online;
    return o;
}

void write(test::TestApp& app, const char* section, const Keys& keys) {
    IniFile ini(app.dataDir() / "Data_1.ini");
    // Pairs are written in order, so a later pair with the same key replaces the earlier one. The
    // gate cases depend on this.
    for (const auto& [k, v] : keys) ini.writeString(section, k, v);
    ini.close();
}

// Runs the gate in its own screen and returns the screens it passed through.
std::vector<std::string> run_gate(test::TestApp& app, int frames) {
    // Drops the lines logged so far, so that the first screen found is the gate's own.
    app.log().clear();
    app.startAt(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE);
    app.step(frames);
    std::vector<std::string> rooms;
    // The prefix is nine characters long, hence substr(9) for the bare screen name.
    for (const auto& l : app.log().lines())
        if (l.rfind("ROOM >>> ", 0) == 0) rooms.push_back(l.substr(9));
    return rooms;
}

TEST(ConsentGate, ExitsByRecordAndNetwork) {
    struct Case {
        bool online;
        Keys records;
        int flag;
        const char* firstScreen;
        int dialog;    // OGGETTO_MAGICO afterwards
        int previous;  // StanzaPrecedente afterwards
    };
    const Keys accepted = {{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"},
                           {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_PRIVACY", "4"},
                           {"AUTORIZZAZIONE_TERMINI_PRIVACY_VERSIONE_TERMINI", "6"},
                           {"ULTIMA_VERSIONE_PRIVACY", "4"},
                           {"ULTIMA_VERSIONE_TERMINI", "6"}};
    // Appends to the accepted record rather than editing it: {"ULTIMA_VERSIONE_TERMINI", "7"}
    // comes after the "6" and wins when written.
    auto with = [&](Keys more) {
        Keys k = accepted;
        for (auto& p : more) k.push_back(p);
        return k;
    };
    // Offline, the acceptance alone decides between the two exits. Online, a missing acceptance or
    // a newer document opens dialog 253: terms 6 accepted against 7 known. If one known version is
    // "NOONE" the comparison is skipped and the push question, dialog 247, comes next. A push
    // answer of "1" or "-1" counts as given and leads on, while "0" still asks. A terms state of
    // "2" passes as accepted.
    const Case cases[] = {
        {false, {}, 0, "NESSUNA_CONNESSIONE", kNone, 85},
        {false, with({{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "0"}}), 0, "MAIN_HOME", kNone, 85},
        {true, {}, 0, "MAGICA", 253, 85},
        {true, with({{"ULTIMA_VERSIONE_TERMINI", "7"}}), 1, "MAGICA", 253, 85},
        {true, with({{"ULTIMA_VERSIONE_PRIVACY", "NOONE"}, {"ULTIMA_VERSIONE_TERMINI", "7"}}), 1,
         "MAGICA", 247, 7},
        {true, with({{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "0"}}), 1, "MAGICA", 247, 7},
        {true, with({{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "-1"}}), 1, "INI_FACEBOOK", kNone, 85},
        {true, with({{"AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"}, {"AUTORIZZAZIONE_TERMINI_PRIVACY", "2"}}),
         1, "INI_FACEBOOK", kNone, 85},
        // No fetch ran in this start: nothing to compare.
        {true, with({{"ULTIMA_VERSIONE_TERMINI", "7"}, {"AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"}}), 0,
         "INI_FACEBOOK", kNone, 85},
    };
    int i = 0;
    for (const Case& c : cases) {
        test::TestApp app(unstarted(c.online));
        write(app, "AUTORIZZAZIONI", c.records);
        global(app.engine()).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = c.flag;
        // Five frames cover the poll in frame 1 and the push step after it. The target may itself
        // move on in that time, so the check uses the second screen logged, not the current one.
        auto rooms = run_gate(app, 5);
        ASSERT_GE(rooms.size(), 2u) << i;  // the gate's own screen, then where it leads
        EXPECT_EQ(rooms[1], c.firstScreen) << i;
        EXPECT_EQ(global(app.engine()).OGGETTO_MAGICO, c.dialog) << i;
        EXPECT_EQ(global(app.engine()).StanzaPrecedente, c.previous) << i;
        // The row number is printed with each failure, as the cases have no names.
        ++i;
    }
}

TEST(ConsentGate, PollsOnceASecondWhileTheFetchRuns) {
    test::TestApp app(unstarted(true));
    write(app, "AUTORIZZAZIONI",
          {{"AUTORIZZAZIONE_TERMINI_PRIVACY", "1"}, {"AUTORIZZAZIONE_NOTIFICHE_PUSH", "1"}});
    // This object makes the gate wait while the flag is 0. Without it, a flag of 0 lets the gate
    // go on with nothing to compare.
    app.engine().create<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>(0, 0);
    app.startAt(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE);
    app.step(1 + 30 + 10);  // first poll on frame 1, second on frame 31
    EXPECT_EQ(app.engine().currentScreen(), number_of(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE));
    // Set by hand in place of a server reply. The gate must not notice it before its next poll.
    global(app.engine()).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = 1;
    app.step(19);  // frame 60: not yet polled again
    EXPECT_EQ(app.engine().currentScreen(), number_of(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE));
    app.step(2);  // the poll at frame 61, then the push step one frame later
    EXPECT_EQ(app.screenName(), "INI_FACEBOOK");
}

TEST(IdentityCheck, ReplacesAnOlderIdentityAndMarksItsCorrection) {
    struct Case {
        std::size_t length;
        bool replaced;
    };
    // The length alone decides: 36 characters are replaced, while one fewer or one more is kept.
    // The text is just repeated letters, so its format plays no part.
    for (const Case c : {Case{36, true}, Case{35, false}, Case{37, false}}) {
        test::TestApp app(unstarted(false));
        const std::string old(c.length, 'A');
        write(app, "InfoBase", {{"UUID", old}});
        credential_write(app.engine(), "PASSWORD", "OLD-PASS");
        app.startAt(Screen::GDPR_CORREGGI_UUID_PASSWORD_VALUTA);
        app.step(2);
        IniFile ini(app.dataDir() / "Data_1.ini");
        if (c.replaced) {
            EXPECT_EQ(ini.readString("InfoBase", "UUID_VECCHIO", ""), old);
            // The new value is longer than 36, so the same check will not replace it again at the
            // next start.
            EXPECT_GT(ini.readString("InfoBase", "UUID", "").size(), 36u);
            EXPECT_EQ(credential_read(app.engine(), "PASSWORD_VECCHIA"), "OLD-PASS");
            EXPECT_NE(credential_read(app.engine(), "PASSWORD"), "OLD-PASS");
            EXPECT_EQ(ini.readString("InfoBase", "CORREGGERE_UUID_PASSWORD_IN_DATABASE", ""), "1");
            EXPECT_EQ(
                ini.readString("InfoBase", "CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE", ""),
                "1");
            // "loading..." for one second, then the gate.
            app.step(28);
            // Two frames and then 28 make 30, and the screen still shows; frame 31 opens dialog
            // 268.
            EXPECT_EQ(app.screenName(), "GDPR_CORREGGI_UUID_PASSWORD_VALUTA");
            app.step(1);
            EXPECT_EQ(global(app.engine()).OGGETTO_MAGICO, 268);
        } else {
            EXPECT_EQ(ini.readString("InfoBase", "UUID", ""), old);
            EXPECT_FALSE(ini.keyExists("InfoBase", "UUID_VECCHIO"));
            // With nothing to replace there is no waiting second, so the dialog is there within
            // the first two frames.
            EXPECT_EQ(global(app.engine()).OGGETTO_MAGICO, 268);
        }
        // The old password is moved to another entry, and no log line may show it on the way.
        for (const auto& l : app.log().lines()) EXPECT_EQ(l.find("OLD-PASS"), std::string::npos);
    }
}

TEST(IdentityCheck, WithNothingPendingOpensTheGateOnTheNextFrame) {
    test::TestApp app(unstarted(false));
    write(app, "InfoBase", {{"UUID", std::string(60, 'B')}});
    app.startAt(Screen::GDPR_CORREGGI_UUID_PASSWORD_VALUTA);
    // Entering the screen decides nothing; the check runs in the first frame.
    EXPECT_EQ(global(app.engine()).OGGETTO_MAGICO, kNone);
    app.step();
    EXPECT_EQ(global(app.engine()).OGGETTO_MAGICO, 268);
}

}  // namespace
}  // namespace fortivo
