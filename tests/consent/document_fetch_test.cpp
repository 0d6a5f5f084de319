/*
 * Drives a fetch object over a fake HTTP client and checks which values land in Data_1.ini, and
 * when a global flag goes up. A test creates the object on an empty screen, answers its request or
 * leaves it open, then steps frames by hand. The order under test is reply in one frame, keys
 * written in the next, flag raised thirty frames after that.
 */
#include <gtest/gtest.h>

#include "consent_test_support.hpp"
#include "shell/globals.hpp"

namespace fortivo {
namespace {

using test::autorizzazioni;
using Fetch = GDPR_GET_IP_USER_VERSIONE_DOCUMENTI;

// Fields carry no leading zeros, hence 9:30:0 for half past nine.
const char* kMomento = "2/3/2026 - 9:30:0";  // the test clock at creation

int flag(test::TestApp& app) { return global(app.engine()).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO; }

TEST(ConsentDocumentFetch, StoresTheThreeValuesOfTheReply) {
    struct Case {
        const char* name;
        bool fails;
        int httpCode;
        const char* body;
        const char *ip, *privacy, *terms;
    };
    const Case kCases[] = {
        {"three pieces", false, 200, "203.0.113.7|4|6", "203.0.113.7", "4", "6"},
        {"four pieces", false, 200, "203.0.113.7|4|6|9", "203.0.113.7", "4", "6"},
        {"no bar", false, 200, "<html>oops</html>", "NOONE", "NOONE", "NOONE"},
        {"two pieces", false, 200, "x|y", "NOONE", "NOONE", "NOONE"},
        {"line break kept", false, 200, "1.2.3.4|4|6\n", "1.2.3.4", "4", "6\n"},
        {"no key injected", false, 200, "1.2.3.4\n[InfoBase]\nUUID=X|4\nULTIMO_IP_USER=Y|6",
         "1.2.3.4\n[InfoBase]\nUUID=X", "4\nULTIMO_IP_USER=Y", "6"},
        {"server error", false, 500, "1.2.3.4|4|6", "NOONE", "NOONE", "NOONE"},
        {"failed request", true, 0, "", "NOONE", "NOONE", "NOONE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto app = test::consent_app();
        auto* fetch = app->engine().create<Fetch>(0, 0);
        ASSERT_EQ(app->http().pending().size(), 1u);
        const HttpRequest& q = app->http().pending()[0];
        EXPECT_EQ(q.method, HttpRequest::Method::Get);
        EXPECT_EQ(q.url, account_endpoint().base + "DATI.php");
        EXPECT_TRUE(fetch->inAscolto());
        if (c.fails) app->http().fail(q.id);
        else app->http().answer(q.id, c.httpCode, c.body);
        // One frame delivers the reply and the next writes the keys, so a single step would still
        // find them absent.
        app->step(2);
        EXPECT_EQ(autorizzazioni(*app, "ULTIMO_IP_USER_MOMENTO"), kMomento);
        EXPECT_EQ(autorizzazioni(*app, "ULTIMO_IP_USER"), c.ip);
        EXPECT_EQ(autorizzazioni(*app, "ULTIMA_VERSIONE_PRIVACY"), c.privacy);
        EXPECT_EQ(autorizzazioni(*app, "ULTIMA_VERSIONE_TERMINI"), c.terms);
        // Had the line breaks of the injected body reached the file raw, a UUID key would now
        // stand under InfoBase.
        EXPECT_FALSE(IniFile(app->dataDir() / "Data_1.ini").keyExists("InfoBase", "UUID"));
        app->step(30);
        EXPECT_EQ(flag(*app), 1);
    }
}

TEST(ConsentDocumentFetch, WritesTheFrameAfterTheReplyAndRaisesTheFlagASecondLater) {
    auto app = test::consent_app();
    app->engine().create<Fetch>(0, 0);
    // Five idle frames first show that the write waits for the reply, not for the object's age.
    app->step(5);
    app->http().answer(app->http().pending()[0].id, 200, "203.0.113.7|4|6");
    app->step();  // the reply arrives
    EXPECT_EQ(autorizzazioni(*app, "ULTIMO_IP_USER"), "<absent>");
    app->engine().gotoScreen("CONSENT_TEST_ALTRA");  // the fetch outlives screen changes
    app->step();
    EXPECT_EQ(autorizzazioni(*app, "ULTIMO_IP_USER"), "203.0.113.7");
    // Frame 29 after the write is the last with the flag down; the thirtieth raises it and removes
    // the object.
    app->step(29);
    EXPECT_EQ(flag(*app), 0);
    EXPECT_TRUE(app->engine().exists<Fetch>());
    app->step();
    EXPECT_EQ(flag(*app), 1);
    EXPECT_FALSE(app->engine().exists<Fetch>());
    EXPECT_EQ(app->screenName(), "CONSENT_TEST_ALTRA");
}

// With no connection no request goes out, so the write needs one step instead of two, and the same
// thirty frames then lead to the flag.
TEST(ConsentDocumentFetch, OfflineItWritesNooneOnTheNextFrame) {
    auto app = test::consent_app(false);
    app->engine().create<Fetch>(0, 0);
    EXPECT_TRUE(app->http().requests().empty());
    app->step();
    EXPECT_EQ(autorizzazioni(*app, "ULTIMO_IP_USER_MOMENTO"), kMomento);
    EXPECT_EQ(autorizzazioni(*app, "ULTIMA_VERSIONE_PRIVACY"), "NOONE");
    EXPECT_EQ(autorizzazioni(*app, "ULTIMA_VERSIONE_TERMINI"), "NOONE");
    app->step(29);
    EXPECT_EQ(flag(*app), 0);
    app->step();
    EXPECT_EQ(flag(*app), 1);
}

TEST(ConsentDocumentFetch, AnswersForOthersPassItBy) {
    auto app = test::consent_app();
    auto* fetch = app->engine().create<Fetch>(0, 0);
    auto* other = app->engine().create<test::AccountProbe>(0, 0);
    other->richiesta.await(send_documents_query(*other));
    app->http().answer(other->richiesta.id(), 200, "9.9.9.9|1|1");
    AsyncReply broadcast;
    broadcast.body = "8.8.8.8|2|2";
    app->engine().postReply(broadcast);
    // Forty frames exceed the 2 + 30 that the fetch would need had it taken either answer.
    app->step(40);
    EXPECT_TRUE(other->risposta);
    EXPECT_TRUE(fetch->inAscolto());
    EXPECT_EQ(flag(*app), 0);
    EXPECT_EQ(autorizzazioni(*app, "ULTIMO_IP_USER"), "<absent>");
}

}  // namespace
}  // namespace fortivo
