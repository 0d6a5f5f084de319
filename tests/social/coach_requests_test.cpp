/*
 * Checks the logic behind the coach requests without opening a screen: joining and sending
 * recipients, choosing texts by language, saving lists and counters, and turning a JSON reply into
 * requests and cards. Outgoing calls are recorded by the test app's social network, and saved
 * values are read back from disk to be compared with the globals. The fixture gives each test an
 * app of its own, but the cases inside one test share it.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "social/coach_requests.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

class CoachRequests : public ::testing::Test {
protected:
    Engine& e() { return app_.engine(); }
    ShellGlobals& g() { return global(app_.engine()); }
    // Reads the file again instead of the global list, so a change that was made in memory but not
    // saved fails the comparison.
    TextList file(const std::string& name) { return read_list_file(e(), name); }
    // Gives -1 for a key that is not in the file, so a saved 0 can be told apart from no save.
    int info(const char* key) {
        return static_cast<int>(
            IniFile(app_.dataDir() / g().IniPrincipale).readReal("InfoBase", key, -1));
    }
    test::TestApp app_;
};

TEST_F(CoachRequests, RecipientsOfTheSelectedFriends) {
    struct Case {
        TextList selected;
        const char* to;
        bool sent;
    };
    // Every id is followed by a comma, the last one too: 101 and 202 give "101,202,". With no
    // friend selected the text is empty, and the send returns false and records no call.
    for (const Case& c : {Case{{"101", "202"}, "101,202,", true}, Case{{"101"}, "101,", true},
                          Case{{}, "", false}}) {
        // The cases share one app, so the earlier calls are dropped to make calls[0] belong to
        // this case.
        app_.social().calls.clear();
        const std::string to = recipient_text(c.selected);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(send_coach_request(e(), "vuoi", to), c.sent);
        ASSERT_EQ(app_.social().calls.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        EXPECT_EQ(app_.social().calls[0].a, c.to);
        EXPECT_EQ(app_.social().calls[0].b, "Help me get in shape, becomes my SocialCoach!");
        EXPECT_EQ(app_.social().calls[0].c, "vuoi");
    }
}

TEST_F(CoachRequests, MessagesFollowTheSendersLanguage) {
    struct Case {
        const char* lingua;
        const char* tag;
        const char* message;
        const char* title;
    };
    // French gets the English text for "tre". An empty title is a valid result, as for "accettato"
    // and "tre" here.
    for (const Case& c :
         {Case{"it", "accettato", "Accetto con piacere di farti da SocialCoach!", ""},
          Case{"es", "valuta", "De 1 a 3 cuántos puntos UP me das por mi progreso?",
               "Solicitud de Evaluación"},
          Case{"fr", "tre", "Congratulations you have gained 3 UP points, great job!", ""}}) {
        g().GlobalLingua = c.lingua;
        EXPECT_EQ(coach_message(e(), c.tag), c.message) << c.lingua;
        EXPECT_EQ(coach_title(e(), c.tag), c.title) << c.lingua;
    }
}

TEST_F(CoachRequests, CoachListAndSelectedFriendsAreSavedWhole) {
    EXPECT_EQ(add_coach(e(), "101"), AddCoach::Added);
    EXPECT_EQ(add_coach(e(), "202"), AddCoach::Added);
    // A duplicate confirm changes nothing, and says so.
    EXPECT_EQ(add_coach(e(), "101"), AddCoach::AlreadyThere);
    // A text that is not in the form of an id is refused, and the list below still has its two
    // entries.
    EXPECT_EQ(add_coach(e(), "../x"), AddCoach::Refused);
    EXPECT_EQ(g().ListaCoach, (TextList{"101", "202"}));
    EXPECT_EQ(file(g().File_Ini_Lista_Coach), g().ListaCoach);

    // Select, deselect, select: one entry, at the end.
    for (const char* id : {"7", "8", "7", "7"}) toggle_selected(e(), id);
    EXPECT_EQ(g().ListaAmiciSelezionati, (TextList{"8", "7"}));
    EXPECT_EQ(file(g().File_Ini_Lista_Amici_Selezionati), g().ListaAmiciSelezionati);

    // A list read back equals the list written, awkward texts included.
    const TextList odd = {"1", "", "a,b", "x=y", "ü"};
    // An empty entry, a comma, an equals sign and a non-ASCII letter are what a file format built
    // on separators or keys could lose or split.
    ASSERT_TRUE(write_list_file(e(), "odd.ini", odd));
    EXPECT_EQ(file("odd.ini"), odd);
    // A file that does not exist reads as an empty list and not as an error.
    EXPECT_EQ(file("missing.ini"), TextList{});
}

TEST_F(CoachRequests, PointsAndCountersAreWrittenAtOnce) {
    // The points add up, 1 + 3 + 2 = 6. If the last call replaced the total, it would be 2.
    for (int p : {1, 3, 2}) add_punti_up(e(), p);
    EXPECT_EQ(g().PuntiUP, 6);
    EXPECT_EQ(info("PuntiUP"), 6);
    set_primo_vemba(e(), 0);
    set_prima_raccolta_punti(e(), 0);
    set_raccolta_punti(e(), 11);
    EXPECT_EQ(info("PrimoVemba"), 0);
    EXPECT_EQ(info("PrimaRaccoltaPunti"), 0);
    EXPECT_EQ(info("RaccoltaPunti"), 11);
}

TEST_F(CoachRequests, ReceivedRequestsAndTheirCards) {
    // All but the first and last entries have something missing or out of form. The reader still
    // returns one item for each of the seven, so the indexes below match the order of the reply.
    const auto got = read_received_requests(R"({"data": [
        {"id": "5_101", "from": {"name": "Ada", "id": "202"}, "message": "m", "data": "accettato"},
        {"id": "6_101", "message": "m", "data": "accettato"},
        {"id": "7_101", "from": {"name": "Bo", "id": "303"}, "message": "m", "data": "ZZZ"},
        {"id": "8_101", "from": {"name": "Cy", "id": "404"}, "data": ""},
        {"id": "9_101", "from": {"name": "Di", "id": "505"}, "data": "bogus"},
        {"id": "1/../2", "from": {"name": "Ev", "id": "60 6"}},
        {"id": "10_101", "from": {"name": "Fa", "id": "707"}, "data": "due"}
    ]})");
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[0].NomeAmico, "Ada");
    EXPECT_EQ(got[0].RichiestaId, "5_101");
    EXPECT_EQ(coach_card(got[0]), CoachCard::Accettato);
    // No sender: placeholders, no widget.
    EXPECT_EQ(got[1].IdMittente, "0000");
    EXPECT_EQ(got[1].NomeAmico, "Nessuno");
    EXPECT_EQ(coach_card(got[1]), std::nullopt);
    // "ZZZ", an empty tag and an unknown tag all fall back to the Vuoi card, as long as there is a
    // sender. Entry 1 has a known tag but no sender, and gets no card.
    for (int i : {2, 3, 4}) EXPECT_EQ(coach_card(got[i]), CoachCard::Vuoi) << i;
    // Entry 3 came without a message, so it carries the placeholder text.
    EXPECT_EQ(got[3].MessageAmico, "Messaggio");
    // Ids out of form: no sender, nothing to delete.
    EXPECT_EQ(got[5].IdMittente, "0000");
    EXPECT_EQ(got[5].RichiestaId, "");
    EXPECT_EQ(got[5].Data, "ZZZ");
    // The request id was emptied on reading because of its slashes, and an empty id is refused
    // with false.
    EXPECT_FALSE(delete_coach_request(e(), got[5].RichiestaId));
    EXPECT_EQ(coach_tag(got[6].Data).points, 2);
    EXPECT_TRUE(delete_coach_request(e(), got[6].RichiestaId));
    EXPECT_EQ(app_.social().calls.back().a, "10_101");
}

TEST_F(CoachRequests, ReadingStopsAfterAThousandSenders) {
    std::string reply = R"({"data": [)";
    // Builds ids 1_1 to 1_1003, with a comma before all but the first, so the reply stays valid
    // JSON.
    for (int i = 0; i < 1003; ++i)
        reply += std::string(i ? "," : "") + R"({"id": "1_)" + std::to_string(i + 1) +
                 R"(", "from": {"name": "N", "id": "9"}, "data": "uno"})";
    reply += "]}";
    const auto got = read_received_requests(reply);
    // Entries past the limit are not dropped: they keep their place in the result and hold
    // placeholders.
    ASSERT_EQ(got.size(), 1003u);
    EXPECT_EQ(got[1000].IdMittente, "9");  // the 1001st sender is still read
    EXPECT_EQ(got[1001].IdMittente, "0000");
    EXPECT_EQ(got[1001].Data, "ZZZ");
    EXPECT_EQ(got[1002].RichiestaId, "");
}

}  // namespace
}  // namespace fortivo
