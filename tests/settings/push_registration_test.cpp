#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

#include "app/script.hpp"

#include "platform/device_push.hpp"
#include "platform/ini_file.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

std::string stored_id(test::TestApp& app) {
    return IniFile(app.dataDir() / "Data_1.ini").readString("AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", "");
}

void set_stored_id(test::TestApp& app, const std::string& id) {
    IniFile ini(app.dataDir() / "Data_1.ini");
    ini.writeString("AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", id);
    ini.close();
}

// The running app's push service registers unasked at every start, with the id it keeps in
// the data folder, and the registration reaches the listener the start-up screen creates.
TEST(PushRegistration, EveryStartReportsTheIdKeptInTheDataFolder) {
    test::TempDir data;
    std::string first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        test::TestOptions o;
        o.startApp = false;
        o.online = false;
        o.dataDir = data.path();
        test::TestApp app(o);
        app.services().push = std::make_unique<DevicePush>(data.path());
        app.engine().start(0);
        app.step(DevicePush::kReportAfterPolls - 1);
        EXPECT_EQ(app.engine().count<NOTIFICHE_PUSH_REMOTE>(), 1);
        EXPECT_EQ(stored_id(app), run == 0 ? "" : first);
        app.step(1);
        const std::string id = stored_id(app);
        if (run == 0) {
            EXPECT_EQ(id.size(), 64u);
            first = id;
        }
        EXPECT_EQ(id, first);
        EXPECT_EQ(global<SettingsGlobals>(app.engine()).reg_id, first);
        // An app restart starts a new listener, which gets the registration again.
        set_stored_id(app, "STALE");
        app.engine().restart();
        app.step(DevicePush::kReportAfterPolls + 1);
        EXPECT_EQ(stored_id(app), first);
    }
}

namespace fs = std::filesystem;

void spool(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> received(DevicePush& push) {
    std::vector<AsyncReply> out;
    push.poll(out);
    std::vector<std::string> data;
    for (const AsyncReply& r : out)
        if (r.data.count("data")) data.push_back(r.data.at("data"));
    return data;
}

// The spool folder is read once a second; what is read is gone, what is still being written
// waits, and nothing but a regular file of the user's own at most kMostBytes long is a push.
TEST(PushInbox, OnlyFinishedRegularFilesOfTheUsersOwnAreReadOnceASecond) {
    test::TempDir data, outside;
    DevicePush push(data.path());
    push.watchInbox();
    const fs::path in = data.path() / DevicePush::kInbox;
    ASSERT_TRUE(fs::is_directory(in));
    EXPECT_EQ(fs::status(in).permissions() & fs::perms::all, fs::perms::owner_all);
    spool(in / "a", "\"stanza\":\"ROOM_MAIN_HOME\"\r\n");
    spool(in / "b", "stanza:ROOM_TIPS");
    spool(in / ".c.tmp", "stanza:ROOM_TIPS");
    spool(in / "d.tmp", "stanza:ROOM_TIPS");
    spool(in / "e", std::string(DevicePush::kMostBytes + 1, 'x'));
    spool(in / "f", "");
    spool(outside.path() / "target", "stanza:ROOM_TIPS");
    fs::create_symlink(outside.path() / "target", in / "g");
    ASSERT_EQ(::mkfifo((in / "h").c_str(), 0600), 0);
    fs::create_directory(in / "i");
    const bool root = ::geteuid() == 0;
    if (root) {
        spool(in / "j", "stanza:ROOM_TIPS");
        ASSERT_EQ(::chown((in / "j").c_str(), 65534, 65534), 0);
    }
    for (int i = 1; i < DevicePush::kInboxEveryPolls; ++i) ASSERT_TRUE(received(push).empty()) << i;
    EXPECT_EQ(received(push), (std::vector<std::string>{"\"stanza\":\"ROOM_MAIN_HOME\"", "stanza:ROOM_TIPS"}));
    std::vector<std::string> left;
    for (const auto& f : fs::directory_iterator(in)) left.push_back(f.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{".c.tmp", "d.tmp"};
    if (root) expected.push_back("j");
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(fs::exists(outside.path() / "target"));
    // The temporary names wait until they are renamed in.
    fs::rename(in / "d.tmp", in / "d");
    for (int i = 1; i < DevicePush::kInboxEveryPolls; ++i) received(push);
    EXPECT_EQ(received(push), (std::vector<std::string>{"stanza:ROOM_TIPS"}));
    // At most kMostFilesAPoll pushes a reading, in name order; the rest at the next.
    for (int i = 0; i <= DevicePush::kMostFilesAPoll; ++i) spool(in / ("p" + std::to_string(100 + i)), std::to_string(i));
    for (int i = 1; i < DevicePush::kInboxEveryPolls; ++i) received(push);
    const auto first = received(push);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(DevicePush::kMostFilesAPoll));
    EXPECT_EQ(first.front(), "0");
    for (int i = 1; i < DevicePush::kInboxEveryPolls; ++i) received(push);
    EXPECT_EQ(received(push), (std::vector<std::string>{std::to_string(DevicePush::kMostFilesAPoll)}));
}

// A link in the spool folder's place is neither followed nor read.
TEST(PushInbox, ALinkInPlaceOfTheFolderIsLeftAlone) {
    test::TempDir data, elsewhere;
    fs::permissions(elsewhere.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    spool(elsewhere.path() / "a", "stanza:ROOM_TIPS");
    fs::create_symlink(elsewhere.path(), data.path() / DevicePush::kInbox);
    DevicePush push(data.path());
    push.watchInbox();
    for (int i = 1; i < DevicePush::kInboxEveryPolls; ++i) received(push);
    EXPECT_TRUE(received(push).empty());
    EXPECT_TRUE(fs::exists(elsewhere.path() / "a"));
    EXPECT_NE(fs::status(elsewhere.path()).permissions() & fs::perms::others_read, fs::perms::none);
}

// The app on its data folder, with its push service reading the spool folder as a window run
// does; tools/send_push.sh drops the pushes in.
TEST(PushInbox, SendPushLandsOnTheScoresAndARefusedScreenIsNotOpened) {
    test::TempDir data;
    test::TestApp app(test::TestOptions{.startAt = Screen::MAIN_HOME, .dataDir = data.path()});
    auto push = std::make_unique<DevicePush>(data.path());
    push->watchInbox();
    app.services().push = std::move(push);
    app.engine().create<NOTIFICHE_PUSH_REMOTE>(0, 0);
    app.step();
    push_home_built(app.engine());
    const std::string tool = std::string(FORTIVO_TESTS_DIR) + "/../tools/send_push.sh --data-dir '" +
                             data.path().string() + "' ";
    ASSERT_EQ(std::system((tool + "stanza:ROOM_CLASSIFICA_GENERALE").c_str()), 0);
    app.stepUntil([&] { return app.screenName() != "MAIN_HOME"; }, 120);
    EXPECT_EQ(app.screenName(), "CLASSIFICA_GENERALE");
    EXPECT_TRUE(fs::is_empty(data.path() / DevicePush::kInbox));

    app.engine().gotoScreen(Screen::MAIN_HOME);
    app.step();
    app.log().clear();
    ASSERT_EQ(std::system((tool + "stanza:ROOM_FINALE").c_str()), 0);
    app.step(120);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    EXPECT_TRUE(app.log().contains("PUSH >>> IGNORATA"));
}

// A script's push command hands its data text, blanks included, to the push service.
TEST(ScriptPush, ThePushCommandDeliversItsDataText) {
    EXPECT_FALSE(parse_script("push\n").error.empty());
    EXPECT_FALSE(parse_script("push   # nothing\n").error.empty());
    const ScriptParse p = parse_script("push {\"stanza\": \"ROOM_TIPS\"}  # braces\n");
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.commands.at(0).text, "{\"stanza\": \"ROOM_TIPS\"}");

    test::TestApp app(test::TestOptions{.startAt = Screen::MAIN_HOME});
    app.engine().create<NOTIFICHE_PUSH_REMOTE>(0, 0);
    app.step();
    push_home_built(app.engine());
    for (const auto& [data, lands] : {std::pair{"stanza:ROOM_CLASSIFICA_GENERALE", "CLASSIFICA_GENERALE"},
                                      std::pair{"stanza:ROOM_MAGICA", "MAIN_HOME"}}) {
        app.engine().gotoScreen(Screen::MAIN_HOME);
        app.step();
        const ScriptParse s = parse_script(std::string("push ") + data + "\nwait 25\n");
        ASSERT_TRUE(s.error.empty());
        ScriptRunner runner(app.engine(), {});
        EXPECT_EQ(runner.run(s.commands), 0);
        EXPECT_EQ(app.screenName(), lands) << data;
    }
}

}  // namespace
}  // namespace fortivo
