#include <gtest/gtest.h>

#include "platform/file_notifications.hpp"
#include "platform/fake/fake_services.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// Keeps the push data it receives.
class PushSeen : public Object {
public:
    void create() override { persistent = true; }
    void async(const AsyncReply& r) override {
        if (r.kind == AsyncReply::Kind::Push) data.push_back(r.data.count("data") ? r.data.at("data") : "");
    }
    std::vector<std::string> data;
};

int lines_with(const RecordingLog& log, const std::string& text) {
    int n = 0;
    for (const auto& l : log.lines()) n += l == text;
    return n;
}

TEST(FileNotifications, TheScheduleOutlivesTheAppAndIdsAreNeverReused) {
    TempDir dir;
    int first = 0;
    {
        FileNotifications n(dir.path());
        first = n.schedule({2025, 2, 1, 8, 0, 0}, "Title\nwith a break", " body ", "daily_workout");
        n.schedule({2025, 2, 2, 8, 0, 0}, "Other", "b", "other");
    }
    FileNotifications later(dir.path());
    auto v = later.scheduled();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].id, first);
    EXPECT_EQ(v[0].title, "Title\nwith a break");
    EXPECT_EQ(v[0].body, " body ");
    EXPECT_EQ(v[0].when.day, 1);
    EXPECT_EQ(v[1].tag, "other");
    later.cancel(v[1].id);
    later.cancel(first);
    FileNotifications third(dir.path());
    EXPECT_TRUE(third.scheduled().empty());
    EXPECT_GT(third.schedule({2025, 2, 3, 8, 0, 0}, "t", "b", "x"), v[1].id);
}

// The running app with its schedule in a real data folder.
struct FileApp {
    explicit FileApp(const std::filesystem::path& dir, DateTime when)
        : app(TestOptions{.date = when, .startApp = false, .dataDir = dir}) {
        app.services().notifications = std::make_unique<FileNotifications>(dir);
        seen = app.engine().create<PushSeen>(0, 0);
        app.startAt(Screen::MAIN_HOME);
    }
    LocalNotifications& n() { return *app.services().notifications; }
    TestApp app;
    PushSeen* seen = nullptr;
};

TEST(FileNotifications, ADueEntryIsDeliveredOnceAndATapOnItReachesThePushService) {
    TempDir dir;
    FileApp f(dir.path(), {2025, 1, 31, 16, 59, 59});
    f.n().schedule({2025, 1, 31, 17, 0, 0}, "Come on!", "Don’t be lazy, Train!", "daily_workout");
    const std::string line = "NOTIFICA >>> daily_workout >>> Come on! >>> Don’t be lazy, Train!";
    f.app.step(20);
    EXPECT_EQ(lines_with(f.app.log(), line), 0);
    f.app.step(20);
    EXPECT_EQ(lines_with(f.app.log(), line), 1);
    EXPECT_TRUE(f.app.engine().noticeShown());
    EXPECT_EQ(f.app.engine().notice(), "Come on!\nDon’t be lazy, Train!");
    EXPECT_TRUE(f.n().scheduled().empty());
    EXPECT_TRUE(FileNotifications(dir.path()).scheduled().empty());

    const Engine::NoticeBox b = f.app.engine().noticeBox();
    f.app.tap((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    f.app.step(2);
    EXPECT_EQ(f.seen->data, std::vector<std::string>{"daily_workout"});
    EXPECT_FALSE(f.app.engine().noticeShown());
    EXPECT_EQ(f.app.screenName(), "MAIN_HOME");
    f.app.step(60);
    EXPECT_EQ(lines_with(f.app.log(), line), 1);
}

TEST(FileNotifications, AnEntryOverdueAtStartIsDeliveredOnceAndATapElsewhereIsNoPush) {
    TempDir dir;
    FileNotifications(dir.path()).schedule({2025, 1, 31, 17, 0, 0}, "Come on!", "b", "daily_workout");
    FileApp f(dir.path(), {2025, 1, 31, 17, 0, 10});
    f.app.step();
    EXPECT_EQ(lines_with(f.app.log(), "NOTIFICA >>> daily_workout >>> Come on! >>> b"), 1);
    f.app.tap(10, 10);
    f.app.step(60);
    EXPECT_TRUE(f.seen->data.empty());
    EXPECT_EQ(lines_with(f.app.log(), "NOTIFICA >>> daily_workout >>> Come on! >>> b"), 1);
}

}  // namespace
}  // namespace fortivo
