/*
 * Checks the local content server itself through a plain HTTP client, without the app. The fixture
 * starts a server on a free port for each test, and get() opens a new client for each request. The
 * tests compare replies with what the server object reports, such as todaysCode() and requests(),
 * then switch on its fault settings and check how far each one reaches. The last test builds its
 * own servers, for a different data folder and a host that is not loopback.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/content_server.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

constexpr const char* kVideo = "/DORVE-DASHBOARD-CODICE-VIDEO-OGGI.php";
constexpr const char* kPresenter = "/DORVE-DASHBOARD-CODICE-VIDEO-ZANTEO-OGGI.php";
constexpr const char* kShirt = "/TRESSIN-DASHBOARD-CODICE-AMAZON-SHIRT-OGGI.php";

struct ContentServerTest : ::testing::Test {
    // Port 0 lets the system choose a free one; start() returns the port in use, or -1 when it
    // refuses.
    void SetUp() override { ASSERT_GT(server.start(0), 0); }
    httplib::Result get(const std::string& target) {
        httplib::Client cli("127.0.0.1", server.port());
        // A reply that stalls ends the request after five seconds instead of hanging the test.
        cli.set_read_timeout(5);
        return cli.Get(target);
    }
    ContentServer server{ContentServerOptions{}};
};

TEST_F(ContentServerTest, EachCodePageAnswersTodaysCodeOfItsLanguageFromTheDataFolder) {
    struct Case {
        std::string target;
        ContentRoute page;
        const char* lingua;
    };
    for (const Case& c : {Case{std::string(kVideo) + "?LINGUA=IT", ContentRoute::VideoCode, "IT"},
                          Case{std::string(kVideo) + "?LINGUA=ES", ContentRoute::VideoCode, "ES"},
                          Case{std::string(kPresenter) + "?LINGUA=EN", ContentRoute::PresenterCode, "EN"},
                          Case{kShirt, ContentRoute::ShirtCode, ""}}) {
        auto r = get(c.target);
        ASSERT_TRUE(r) << c.target;
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, server.todaysCode(c.page, c.lingua));
        EXPECT_TRUE(ContentServer::valid_code(r->body)) << r->body;
        // Its picture is there too.
        const std::string pic = c.page == ContentRoute::ShirtCode ? "/shirts/500/" + r->body + ".jpg"
                                                                  : "/vi/" + r->body + "/hqdefault.jpg";
        auto p = get(pic);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->status, 200) << pic;
        // FF D8 opens a JPEG file and FF D9 closes it, so both ends being there shows that the
        // picture came whole.
        EXPECT_TRUE(p->body.starts_with("\xFF\xD8") && p->body.ends_with("\xFF\xD9")) << pic;
        // A count of 1 also needs the codes of the cases to differ, since the three video codes
        // share the /vi/ path.
        EXPECT_EQ(server.requests(pic), 1);
    }
    // A language without a code and a missing language both give 404; neither falls back to
    // another language.
    EXPECT_EQ(get(std::string(kVideo) + "?LINGUA=FR")->status, 404);
    EXPECT_EQ(get(kVideo)->status, 404);
}

TEST_F(ContentServerTest, OnlyPlainCodesAndNumbersReachTheFiles) {
    // %2F is an encoded slash: once decoded it could lead out of the picture folder, so it must be
    // refused like a plain "..". The list also holds an empty code, a dot, a wrong size folder, an
    // unknown article and a file of the data folder itself.
    for (const char* target : {"/vi/../codes/hqdefault.jpg", "/vi/a%2F..%2Fb/hqdefault.jpg", "/vi//hqdefault.jpg",
                               "/vi/a.b/hqdefault.jpg", "/shirts/500/..%2Fvi.jpg", "/shirts/501/B0SHIRT0001.jpg",
                               "/articoli/..%2Ftitoli.txt", "/articoli/x.html", "/articoli/9.html", "/codes/shirt.txt"}) {
        auto r = get(target);
        ASSERT_TRUE(r) << target;
        EXPECT_EQ(r->status, 404) << target;
    }
    // 64 characters is the longest code accepted.
    EXPECT_TRUE(ContentServer::valid_code(std::string(64, 'a')));
    EXPECT_FALSE(ContentServer::valid_code(std::string(65, 'a')));
}

TEST_F(ContentServerTest, TheFeedListsFiveArticlesOnTheServersOwnAddress) {
    auto r = get("/articolo_app_uno_titolo.php");
    ASSERT_TRUE(r);
    const auto feed = nlohmann::json::parse(r->body);
    ASSERT_EQ(feed.size(), 5u);
    for (const auto& a : feed) {
        EXPECT_FALSE(a["titolo"].get<std::string>().empty());
        for (const char* key : {"link", "urlfoto"}) {
            const std::string url = a[key];
            ASSERT_TRUE(url.starts_with(server.baseAddress())) << url;
            // The base address ends with a slash; cutting one character less than its length keeps
            // that slash as the start of the path.
            EXPECT_EQ(get(url.substr(server.baseAddress().size() - 1))->status, 200) << url;
        }
    }
}

TEST_F(ContentServerTest, TestSettingsForTheWholeServerAndForOneRoute) {
    server.setBadBody("newline");
    // todaysCode() still gives the bare code while a bad body is set; only the reply is altered.
    const std::string code = server.todaysCode(ContentRoute::ShirtCode, "");
    EXPECT_EQ(get(kShirt)->body, code + "\n");
    server.setBadBody("long");
    EXPECT_EQ(get(kShirt)->body.size(), 500u);
    // An empty name switches the bad body off again.
    server.setBadBody("");
    server.setCode(ContentRoute::VideoCode, "EN", "same-code");
    EXPECT_EQ(get(std::string(kVideo) + "?LINGUA=EN")->body, "same-code");

    server.setFixedStatus(ContentRoute::VideoPicture, 500);
    auto r = get("/vi/vEn_Plank01/hqdefault.jpg");
    EXPECT_EQ(r->status, 500);
    EXPECT_NE(r->body.find("<html>"), std::string::npos);
    // The status was fixed for video pictures only, so the shirt page still answers.
    EXPECT_EQ(get(kShirt)->status, 200);

    server.setBadPicture("truncated");
    const auto whole = get("/shirts/500/B0SHIRT0001.jpg");
    EXPECT_FALSE(whole->body.ends_with("\xFF\xD9"));
    server.setDropConnection(ContentRoute::ShirtCode, true);
    // A dropped connection gives a result without a response, which tests as false.
    EXPECT_FALSE(get(kShirt));
    // Without a route the status holds for the whole server, so the feed, untouched until now,
    // fails too.
    server.setFixedStatus(404);
    EXPECT_EQ(get("/articolo_app_uno_titolo.php")->status, 404);
}

TEST(ContentServer, ADataFolderOfItsOwnAndLoopbackOnly) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "codes");
    // The first line is no valid code because of its slash, so the server has to pass over it and
    // give the second.
    std::ofstream(dir.path() / "codes" / "shirt.txt") << "bad/code\nOnly-1\n";
    ContentServer s{ContentServerOptions{.dataDir = dir.path().string()}};
    ASSERT_GT(s.start(0), 0);
    httplib::Client cli("127.0.0.1", s.port());
    EXPECT_EQ(cli.Get(kShirt)->body, "Only-1");
    // The code is valid, but this folder has no picture for it.
    EXPECT_EQ(cli.Get("/shirts/500/Only-1.jpg")->status, 404);
    ContentServerOptions wide;
    wide.http.host = "0.0.0.0";
    ContentServer open{wide};
    // Listening on all interfaces is refused at the start.
    EXPECT_EQ(open.start(0), -1);
}

}  // namespace
}  // namespace fortivo
