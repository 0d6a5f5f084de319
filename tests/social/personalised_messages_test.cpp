/*
 * Checks the screen that asks for consent to personalised messages. On opening it queries the
 * account server, and until a usable reply arrives it shows a loading text and its buttons do
 * nothing. The reply gives an IP address and the versions of the texts, which the login tap stores
 * with a flag and the time before the app moves on to the connection screen; refusing, going back
 * or closing stores nothing. Most tests answer the query by hand, and the last one runs a real
 * local account server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "account/account_server.hpp"
#include "consent/consent_records.hpp"
#include "consent/consent_test_support.hpp"
#include "platform/curl_http.hpp"
#include "platform/ini_file.hpp"
#include "platform/layout_check.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "social/RICHIEDE_FACEBOOK_LOGIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// The tests pick these by position: flag, versions, address, time. Changing the order changes what
// they compare.
const char* const kChiavi[] = {"TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI",
                               "VERSIONE_INFORMATIVA_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI",
                               "IP_USER_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI",
                               "MOMENTO_AUTORIZZAZIONE_TRATTAMENTO_DATI_MESSAGGI_PERSONALIZZATI"};

// Screen 75 opened from the settings screen, with the settings list's saved position.
struct Schermo {
    TestApp app;
    // The previous screen is the settings screen, where refuse, back and close are expected to
    // return. The query goes out during the opening, so a test can answer it as soon as this is
    // built.
    explicit Schermo(double v = 0, const char* lingua = "en", bool online = true)
        : app(TestOptions{.online = online, .startApp = false}) {
        INI_GEOMETRIA(app.engine());
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = lingua;
        g.GlobalYviewSetting = v;
        g.StanzaPrecedente = number_of(Screen::SETTING);
        app.startAt(Screen::RICHIEDE_FACEBOOK_LOGIN);
        app.step();
    }
    RICHIEDE_FACEBOOK_LOGIN* s() { return app.first<RICHIEDE_FACEBOOK_LOGIN>(); }
    // Returns whether a query was there to be answered. The frame after it lets the screen take
    // the reply in.
    bool reply(int code, const std::string& body) {
        const bool ok = app.http().answerMatching("DATI.php", code, body);
        app.step();
        return ok;
    }
    void tapIn(const Rect& r) { app.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
    // The default text tells a key that was not written from one that was written empty.
    std::string key(const char* k) {
        return IniFile(app.dataDir() / "Data_1.ini").readString("AUTORIZZAZIONI", k, "<absent>");
    }
    bool on(Screen sc) { return app.engine().currentScreen() == number_of(sc); }
};

TEST(PersonalisedMessages, TheRepliesTextsShowAndTheLoginTapStoresThem) {
    Schermo t;
    ASSERT_EQ(t.app.http().requests().size(), 1u);
    EXPECT_TRUE(t.app.canvas().drewText("Loading..."));
    // Readable on the sheet's grey it waits on.
    const auto attesa = t.app.canvas().find("text", "Loading...");
    ASSERT_EQ(attesa.size(), 1u);
    EXPECT_GE(contrast_ratio(attesa[0].color, {229, 229, 229}), kLeastContrast);
    // The reply is split at its first bar: the address comes before it, and the rest, "4|6", is
    // kept whole as the version.
    ASSERT_TRUE(t.reply(200, "203.0.113.7|4|6"));
    EXPECT_EQ(t.s()->ipText(), "203.0.113.7");
    EXPECT_EQ(t.s()->versionText(), "4|6");
    EXPECT_FALSE(t.app.canvas().drewText("Loading..."));
    EXPECT_TRUE(t.app.canvas().drewText("Would you like to receive personalized tips"));

    // Taken from the app's own clock just before the tap, so the stored time can be compared as an
    // exact text.
    const std::string momento = consent_timestamp(t.app.clock());
    t.tapIn(t.s()->loginArea());
    EXPECT_EQ(t.key(kChiavi[0]), "1");
    EXPECT_EQ(t.key(kChiavi[1]), "4|6");
    EXPECT_EQ(t.key(kChiavi[2]), "203.0.113.7");
    EXPECT_EQ(t.key(kChiavi[3]), momento);
    // The connection screen three frames after the tap, with the return screen unchanged.
    t.app.step(2);
    EXPECT_TRUE(t.on(Screen::RICHIEDE_FACEBOOK_LOGIN));
    t.app.step();
    EXPECT_TRUE(t.on(Screen::CONNETTI_FACEBOOK));
    EXPECT_EQ(global(t.app.engine()).RoomRitorno, number_of(Screen::MAIN_HOME));
}

TEST(PersonalisedMessages, OnlyADeliveredReplyCounts) {
    struct Case {
        int code;
        const char* body;
        const char* ip;  // nullptr: still loading
        const char* versione;
    };
    // Without a bar the whole body is the address and the version is empty; "a|b|c|d" gives "a"
    // and "b|c|d". The 500 and the 302 carry a well-formed body and are still not accepted: the
    // status decides first.
    for (const Case c : {Case{200, "1.2.3.4", "1.2.3.4", ""}, Case{204, "a|b|c|d", "a", "b|c|d"},
                         Case{500, "203.0.113.7|4|6", nullptr, nullptr},
                         Case{302, "203.0.113.7|4|6", nullptr, nullptr}}) {
        Schermo t;
        ASSERT_TRUE(t.reply(c.code, c.body));
        // "null" is the text both fields hold until a reply is accepted, so it stands for "still
        // loading".
        EXPECT_EQ(t.s()->ipText(), c.ip ? c.ip : "null") << c.code << c.body;
        EXPECT_EQ(t.s()->versionText(), c.versione ? c.versione : "null") << c.code << c.body;
        EXPECT_EQ(t.app.canvas().drewText("Loading..."), c.ip == nullptr) << c.code << c.body;
    }
}

TEST(PersonalisedMessages, BeforeTheReplyNoButtonActsButBackAndCloseLeave) {
    for (const char* via : {"tap", "back", "close"}) {
        Schermo t;
        // The query ends without a reply, which leaves the screen loading; no later answer can
        // change the result.
        ASSERT_TRUE(t.app.http().fail(t.app.http().requests().front().id));
        t.app.step();
        // Where the login and refuse buttons would be.
        const Rect login = t.s()->loginArea(), refuse = t.s()->refuseArea();
        t.tapIn(login);
        t.tapIn(refuse);
        // Login changes the screen three frames after a tap, so five frames are enough to show
        // that these taps did nothing.
        t.app.step(5);
        EXPECT_TRUE(t.on(Screen::RICHIEDE_FACEBOOK_LOGIN)) << via;
        for (const char* k : kChiavi) EXPECT_EQ(t.key(k), "<absent>") << k;
        EXPECT_TRUE(t.app.canvas().drewText("Loading..."));
        if (std::string(via) == "back") t.app.back();
        if (std::string(via) == "close") t.app.tap(global(t.app.engine()).Larghezza / 2 + 200, 45);
        t.app.step(3);
        // The "tap" round presses neither back nor close, and so must still be on this screen.
        EXPECT_EQ(t.on(Screen::SETTING), std::string(via) != "tap") << via;
    }
    // Offline there is no query at all.
    Schermo off(0, "en", false);
    EXPECT_TRUE(off.app.http().requests().empty());
    EXPECT_TRUE(off.app.canvas().drewText("Loading..."));
}

TEST(PersonalisedMessages, ASavedListPositionMovesTheTextsAndTheButtonsHitWhereDrawn) {
    // Finds a text by its beginning and gives -1 if it was not drawn. If it were missing on both
    // screens the difference would be 0, so the checks for 150 would still fail.
    auto textY = [](Schermo& t, const std::string& start) {
        for (const auto& c : t.app.canvas().find("text"))
            if (c.name.rfind(start, 0) == 0) return c.y;
        return -1.0;
    };
    Schermo a(0), b(300);
    ASSERT_TRUE(a.reply(200, "203.0.113.7|4|6"));
    ASSERT_TRUE(b.reply(200, "203.0.113.7|4|6"));
    // The texts move by half the saved position: 300 gives 150.
    EXPECT_EQ(textY(b, "Would you") - textY(a, "Would you"), 150);
    EXPECT_EQ(textY(b, "By pressing") - textY(a, "By pressing"), 150);
    // The buttons stand where they stood, and answer there.
    EXPECT_EQ(b.s()->refuseArea().y1, a.s()->refuseArea().y1);
    // Looks for a drawn rectangle with exactly the corners of the tap area, so a button that is
    // drawn in one place and answers in another is caught.
    const auto drawn = [&](Schermo& t, const Rect& r) {
        for (const auto& c : t.app.canvas().find("rect"))
            if (c.x == r.x1 && c.y == r.y1 && c.x2 == r.x2 && c.y2 == r.y2) return true;
        return false;
    };
    EXPECT_TRUE(drawn(b, b.s()->privacyArea()));
    EXPECT_TRUE(drawn(b, b.s()->refuseArea()));
    // Opening a link does not leave the screen, so both can be tapped in turn. Refuse comes last
    // because it does leave.
    b.tapIn(b.s()->privacyArea());
    b.tapIn(b.s()->termsArea());
    ASSERT_EQ(b.app.links().opened.size(), 2u);
    EXPECT_EQ(b.app.links().opened[0], account_server_address() + "privacy.php?lan=EN");
    EXPECT_EQ(b.app.links().opened[1], account_server_address() + "terms.php?lan=EN");
    b.tapIn(b.s()->refuseArea());
    b.app.step();
    EXPECT_TRUE(b.on(Screen::SETTING));
    for (const char* k : kChiavi) EXPECT_EQ(b.key(k), "<absent>") << k;
}

TEST(PersonalisedMessages, SpanishAsksInEnglish) {
    // Spanish mixes two languages here: the question and the note are in English, the login button
    // in Italian.
    Schermo t(0, "es");
    ASSERT_TRUE(t.reply(200, "203.0.113.7|4|6"));
    EXPECT_TRUE(t.app.canvas().drewText("Would you like to receive personalized tips, stats and messages?"));
    // The zero-width space is part of the text as it is drawn, so it has to be in the expected
    // text too.
    EXPECT_TRUE(t.app.canvas().drewText("You \u200bmay opt out at any time."));
    EXPECT_TRUE(t.app.canvas().drewText("SI, LOGIN CON FACEBOOK"));
}

TEST(PersonalisedMessages, TheLocalAccountServerGivesTheLoopbackAddressAndBothVersions) {
    test::TempDir db;
    AccountServerOptions o;
    o.database = (db.path() / "account.db").string();
    o.password = "Pw75Loop9";
    o.privacyVersion = "4";
    o.termsVersion = "6";
    AccountServer server(o);
    // Port 0 lets the system choose a free port, so the address can be put together only after the
    // start.
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    // Both variables are set before the app opens the screen, because the query sent on opening
    // depends on them. The base address ends in a slash, as page names are appended to it
    // directly.
    test::ScopedEnv base("FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS",
                         "http://127.0.0.1:" + std::to_string(port) + "/");
    test::ScopedEnv password("FORTIVO_ACCOUNT_SERVER_PASSWORD", o.password);

    TestApp app(TestOptions{.startApp = false});
    auto curl = std::make_unique<CurlHttp>();
    // The services take over the client on the next line, so a plain pointer is kept for the
    // wait() calls in the loop.
    CurlHttp* h = curl.get();
    // Replaced before startAt, or the opening query would go to the fake client.
    app.services().http = std::move(curl);
    INI_GEOMETRIA(app.engine());
    global(app.engine()).GlobalLingua = "en";
    app.startAt(Screen::RICHIEDE_FACEBOOK_LOGIN);
    auto* s = app.first<RICHIEDE_FACEBOOK_LOGIN>();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The address leaves "null" once the reply is in. The time limit keeps the test from hanging
    // if none comes, and the check after the loop then fails.
    while (s->ipText() == "null" && std::chrono::steady_clock::now() < end) {
        app.step();
        h->wait(5);
    }
    EXPECT_EQ(s->ipText(), "127.0.0.1");
    EXPECT_EQ(s->versionText(), "4|6");
    const Rect r = s->loginArea();
    app.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    const IniFile ini(app.dataDir() / "Data_1.ini");
    // The server's two options, "4" and "6", arrive joined as "4|6" and are stored in that form.
    EXPECT_EQ(ini.readString("AUTORIZZAZIONI", kChiavi[1], ""), "4|6");
    EXPECT_EQ(ini.readString("AUTORIZZAZIONI", kChiavi[2], ""), "127.0.0.1");
    server.stop();
}

}  // namespace
}  // namespace fortivo
