/*
 * Checks the invite and sharing helpers against a simulated social service. An invite gives its
 * caller a result map at once and fills it on a later frame, so the tests look both before and
 * after app.step(). They also cover a caller that ends too early, the texts for each language and
 * the way back to the social screen.
 */
#include <gtest/gtest.h>

#include "shell/globals.hpp"
#include "social/sharing.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

TEST(Sharing, SendInviteGivesTheCallerANewEmptyMapEachTime) {
    test::TestApp app;
    app.social().inviteRecipients = {"20001", "20002"};
    ChiamanteInvito c;
    SEND_INVITE(app.engine(), c);
    ASSERT_NE(c.map, nullptr);
    EXPECT_EQ(c.InvitiInviati, 1);
    // No value here means no answer yet; it looks the same as a cancelled dialog, as the second
    // half shows.
    EXPECT_FALSE(c.invitati());  // the dialog answers between frames
    app.step();
    ASSERT_TRUE(c.invitati());
    EXPECT_EQ(*c.invitati(), (TextList{"20001", "20002"}));

    // Holding the old map keeps its address from being reused, so the pointer comparison below is
    // reliable.
    const std::shared_ptr<SocialResultMap> first = c.map;
    app.social().inviteRecipients.clear();  // the second time the user closes the dialog
    SEND_INVITE(app.engine(), c);
    EXPECT_NE(c.map, first);
    EXPECT_TRUE(c.map->empty());
    app.step();
    EXPECT_FALSE(c.invitati());
    EXPECT_EQ(first->count("to"), 1u);  // the old map is the caller's no more

    // Both requests are recorded, including the one the user closed.
    ASSERT_EQ(app.social().calls.size(), 2u);
    EXPECT_EQ(app.social().calls[0].what, "invite");
    EXPECT_EQ(app.social().calls[0].a, "Fortivo");
    EXPECT_EQ(app.social().calls[0].b, "Help me get in shape, becomes my SocialCoach!");
    EXPECT_EQ(app.social().calls[0].c, DATA_LINK_ESTERNI(app.engine()).app.TxtPictureAppCondividi);
}

TEST(Sharing, AMapWhoseCallerEndedIsNotFilled) {
    test::TestApp app;
    app.social().inviteRecipients = {"20001"};
    // A weak pointer watches the map without keeping it alive, which a shared one would do.
    std::weak_ptr<SocialResultMap> left;
    {
        ChiamanteInvito c;
        SEND_INVITE(app.engine(), c);
        left = c.map;
    }
    app.step();
    // Once the pending answer has been dealt with, nothing may still own the map of the ended
    // caller.
    EXPECT_TRUE(left.expired());
    SEND_INVITE_IGNORATO(app.engine());  // the exit row's form
    app.step();
    EXPECT_EQ(app.social().calls.size(), 2u);
}

TEST(Sharing, TextsPerLanguage) {
    struct Case {
        const char *lingua, *grazie, *invito;
    };
    // French stands for a language without texts of its own: it falls back to English.
    for (const Case& c : {Case{"it", "Condivisione effettuata.",
                               "Aiutami a tornare in forma, diventa il mio SocialCoach!"},
                          Case{"es", "Intercambio realizado.",
                               "Ayúdame a ponerme en forma, conviertete en mi Social Coach!"},
                          Case{"fr", "Content Shared.",
                               "Help me get in shape, becomes my SocialCoach!"}}) {
        test::TestApp app;
        global(app.engine()).GlobalLingua = c.lingua;
        EXPECT_EQ(DATI_CONDIVISIONE(app.engine()).TxtGrazie, c.grazie) << c.lingua;
        EXPECT_EQ(DATA_SEND_INVITE(app.engine()).TxtVuoiCoach, c.invito) << c.lingua;
        EXPECT_EQ(DATA_SEND_INVITE(app.engine()).TxtNomeApp, "Fortivo");
    }
}

TEST(Sharing, BackSocialStopsTheSoundAndGoesToTheSocialScreen) {
    test::TestApp app;
    app.engine().gotoScreen(Screen::PRIMA_RACCOLTA_PUNTI);
    app.step(2);
    // Started after the screen has settled, so it is the back key that has to silence it.
    app.audio().play("MUSICA", 1, true);
    app.back();
    app.step(2);
    EXPECT_EQ(app.screenName(), "MAIN_SOCIAL");
    EXPECT_FALSE(app.audio().isPlaying("MUSICA"));
}

}  // namespace
}  // namespace fortivo
