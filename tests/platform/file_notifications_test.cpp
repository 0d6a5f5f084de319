#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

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

namespace fortivo {
namespace {

// A schedule that cannot be read goes aside with its log line and a new one is saved, as for
// the other settings files; it is never left in place to swallow every reminder.
TEST(FileNotifications, ADamagedScheduleGoesAsideAndTheNextOneIsSaved) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
        {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"50 MB", [](const fs::path& p) {
             std::ofstream(p) << "[1]\n";
             fs::resize_file(p, std::uintmax_t{50} << 20);
         }},
        {"unreadable", [](const fs::path& p) {
             std::ofstream(p) << "[1]\nwhen=2025-02-01 08:00:00\ntag=daily_workout\n";
             fs::permissions(p, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path file = dir.path() / FileNotifications::kFile;
        c.make(file);
        RecordingLog log;
        {
            test::PlainUserAccess plain(dir.path());
            FileNotifications n(dir.path(), &log);
            EXPECT_TRUE(n.scheduled().empty()) << c.what;
            n.schedule({2025, 2, 1, 8, 0, 0}, "Come on!", "b", "daily_workout");
        }
        EXPECT_TRUE(log.contains(std::string("FILE ILLEGGIBILE >>> ") + FileNotifications::kFile +
                                 " >>> SPOSTATO IN " + FileNotifications::kFile + ".unreadable-1"))
            << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() / (std::string(FileNotifications::kFile) + ".unreadable-1"))))
            << c.what;
        FileNotifications later(dir.path());
        ASSERT_EQ(later.scheduled().size(), 1u) << c.what;
        EXPECT_EQ(later.scheduled()[0].tag, "daily_workout") << c.what;
    }
}

// A file cut in the middle of an entry: the half entry has no tag, so no cancel could ever
// find it; it is dropped when read.
TEST(FileNotifications, AnEntryWithoutItsTagIsDroppedWhenRead) {
    TempDir dir;
    std::ofstream(dir.path() / FileNotifications::kFile)
        << "[Schedule]\nNextId=3\n[1]\nwhen=2025-02-01 08:00:00\ntitle=Go\nbody=b\ntag=daily_workout\n"
           "[2]\nwhen=2025-02-02 08:00:00\ntitle=Cut";
    FileNotifications n(dir.path());
    const auto v = n.scheduled();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].id, 1);
    n.cancel(1);
    EXPECT_TRUE(FileNotifications(dir.path()).scheduled().empty());
    EXPECT_EQ(n.schedule({2025, 2, 3, 8, 0, 0}, "t", "b", "x"), 3);
}

}  // namespace
}  // namespace fortivo
