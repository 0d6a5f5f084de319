#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "platform/curl_http.hpp"
#include "platform/social_client.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SOCIAL.hpp"
#include "social/sharing.hpp"
#include "social/social_server.hpp"
#include "support/loopback_social.hpp"
#include "support/test_app.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::sharing_server_test {
namespace {

// Ada has two contacts who do not use the app; Bruno cancels every invite dialog.
constexpr const char* kSeed = R"({
  "accounts": [
    {"id": "10001", "password": "pw-a", "first_name": "Ada"},
    {"id": "10002", "password": "pw-b", "first_name": "Bruno", "invites": "cancelled"}
  ],
  "friendships": [["10001", "10002"]],
  "contacts": {"10001": [{"id": "30002", "name": "Elena Neri"}, {"id": "30001", "name": "Franco Blu"}]}
})";

class SharingServer : public ::testing::Test {
protected:
    // A fresh server: the app of an earlier one goes first.
    void SetUp() override {
        user_.reset();
        local_.emplace(kSeed);
        server_ = &local_->server();
        ASSERT_GT(server_->port(), 0) << server_->error();
    }
    // The app on the social screen, logged in to the local server as `account`.
    void runApp(const char* account, const char* password) {
        test::TestOptions o;
        o.online = false;  // no daily video: the rows alone
        user_.emplace(*local_, account, password, o,
                      test::LoopbackSetup{.permissions = {"public_profile", "user_friends", "email"},
                                          .http = false,
                                          .waitMs = 3});
        ASSERT_TRUE(user_->loggedIn());
        app_ = &user_->app();
        app_->startAt(Screen::MAIN_SOCIAL);
        app_->step(2);
    }
    bool runUntil(const std::function<bool()>& done, int ms = 10000) { return user_->runUntil(done, ms); }
    std::size_t handled() { return server_->requests().size(); }

    std::optional<test::LocalSocialServer> local_;
    SocialServer* server_ = nullptr;
    std::optional<test::LoopbackUser> user_;
    test::TestApp* app_ = nullptr;
};

TEST_F(SharingServer, TheFeedPostReachesTheServerWithItsFiveKeysInOrder) {
    runApp("10001", "pw-a");
    ITEM_SOCIAL* share = app_->first<ITEM_SOCIAL>();
    ASSERT_EQ(share->TipoItem, "SHARE");
    app_->tap(200, share->y + 50);
    ASSERT_TRUE(app_->answerDialog(true));
    ASSERT_TRUE(runUntil([&] { return !server_->feedPosts().empty(); }));
    const auto posts = server_->feedPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].account, "10001");
    const DatiCondivisione d = DATI_CONDIVISIONE(app_->engine());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"picture", d.app.TxtPictureAppCondividi}, {"link", d.app.TxtLinkSitoAppCondividi},
        {"name", "Fortivo"},                       {"caption", d.TxtCaption},
        {"description", d.app.FraseViraleAppicazione}};
    EXPECT_EQ(posts[0].fields, expected);
}

// The share row's dialog shows what will be posted over the running app: taps under it reach
// nothing, the row's veil ends after its 30 frames all the same, and Cancel posts nothing.
TEST_F(SharingServer, TheFeedDialogShowsThePostAndCancelPostsNothing) {
    runApp("10001", "pw-a");
    ITEM_SOCIAL* share = app_->first<ITEM_SOCIAL>();
    app_->tap(200, share->y + 50);
    ASSERT_TRUE(app_->stepUntil([&] { return app_->engine().dialogShown(); }, 30));
    const PlatformDialog* d = app_->engine().dialog();
    EXPECT_EQ(d->confirm, "Post");
    EXPECT_EQ(d->cancel, "Cancel");
    EXPECT_NE(d->text.find(DATI_CONDIVISIONE(app_->engine()).app.FraseViraleAppicazione),
              std::string::npos) << d->text;
    EXPECT_TRUE(app_->canvas().drewText("Post to your feed"));
    const std::size_t before = handled();
    app_->back();  // the dialog's, not the screen's
    app_->step(2);
    EXPECT_FALSE(app_->engine().dialogShown());
    EXPECT_EQ(app_->screenName(), "MAIN_SOCIAL");
    app_->tap(200, share->y + 50);
    app_->step(5);
    ASSERT_FALSE(app_->engine().dialogShown());  // the veil still holds taps
    app_->step(30);
    app_->tap(200, share->y + 50);
    ASSERT_TRUE(app_->answerDialog(false));
    runUntil([&] { return handled() > before; }, 300);
    EXPECT_EQ(handled(), before);
    EXPECT_TRUE(server_->feedPosts().empty());
    EXPECT_TRUE(app_->log().contains("SOCIAL >>> FEED DIALOG >>> CANCELLED"));
}

TEST_F(SharingServer, InvitesGoToTheContactsUnlessTheDialogIsCancelled) {
    struct Case {
        const char *account, *password;
        bool cancelAda;  // Ada's setting switched to "cancelled" before the dialog
        bool post;       // the user's answer
        std::optional<TextList> to;
        std::size_t recorded;
    };
    const Case cases[] = {
        {"10001", "pw-a", false, true, TextList{"30001", "30002"}, 2},
        {"10002", "pw-b", false, true, std::nullopt, 0},
        {"10001", "pw-a", true, true, std::nullopt, 0},
        {"10001", "pw-a", false, false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.cancelAda) {
            ASSERT_TRUE(server_->setInviteOutcome("10001", "cancelled"));
        }
        runApp(c.account, c.password);
        ChiamanteInvito invito;
        const std::size_t before = handled();
        SEND_INVITE(app_->engine(), invito);
        ASSERT_TRUE(app_->answerDialog(c.post)) << c.account;
        if (!c.post) {
            runUntil([&] { return handled() > before; }, 300);
            EXPECT_EQ(handled(), before);
            EXPECT_FALSE(invito.invitati().has_value());
            EXPECT_TRUE(server_->invites().empty());
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return handled() > before; })) << c.account;
        // The answer is on its way once the server has handled the dialog.
        runUntil([&] { return invito.invitati().has_value(); }, c.to ? 10000 : 500);
        EXPECT_EQ(invito.invitati(), c.to) << c.account << " " << c.cancelAda;
        const auto sent = server_->invites();
        ASSERT_EQ(sent.size(), c.recorded) << c.account;
        for (const auto& i : sent) {
            EXPECT_EQ(i.sender, c.account);
            EXPECT_EQ(i.message, DATA_SEND_INVITE(app_->engine()).TxtVuoiCoach);
        }
    }
}

TEST_F(SharingServer, AContactMayNotBeAnAccount) {
    test::TempDir dir_;
    std::ofstream(dir_.path() / "bad.json")
        << R"({"accounts": [{"id": "10001", "password": "pw-a"}, {"id": "10002", "password": "pw-b"}],
               "contacts": {"10001": [{"id": "10002"}]}})";
    SocialServerOptions o;
    o.recordRequests = true;
    o.database = ":memory:";
    o.seed = (dir_.path() / "bad.json").string();
    SocialServer bad(o);
    EXPECT_LT(bad.start(0), 0);
    EXPECT_NE(bad.error().find("contact"), std::string::npos);
}

}  // namespace
}  // namespace fortivo::sharing_server_test
