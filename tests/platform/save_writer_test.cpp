#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "platform/save_writer.hpp"
#include "shell/files.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;

// What is on disk, read past the writer.
std::string on_disk(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<none>";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keeps the writer busy until released, so that what is handed over meanwhile waits.
class HeldWriter {
public:
    HeldWriter() {
        save_writer_post([f = released_.get_future().share()] { f.wait(); });
    }
    ~HeldWriter() { release(); }
    void release() {
        if (!done_) released_.set_value();
        done_ = true;
    }

private:
    std::promise<void> released_;
    bool done_ = false;
};

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        save_wait_all();
        save_failures_take();
    }
    void TearDown() override { save_wait_all(); }
    test::TempDir tmp;
    fs::path dir = tmp.path();
};

TEST_F(SaveWriterTest, SavesLandInOrderTheNewestWinsAndReadsSeeThemAtOnce) {
    const fs::path a = dir / "a.ini", b = dir / "b.ini";
    std::string seenBetween;
    {
        HeldWriter held;
        save_queue(a, "a1");
        save_writer_post([&] { seenBetween = on_disk(a) + "|" + on_disk(b); });
        save_queue(b, "b1");
        save_queue(a, "a2");
        save_queue(a, "a3");
        // Nothing is written yet, and every read already sees the newest save.
        EXPECT_EQ(on_disk(a), "<none>");
        EXPECT_EQ(file_read_all(a), "a3");
        EXPECT_TRUE(file_exists(b));
        EXPECT_EQ(file_read_limited(a, 1).status, FileStatus::Unreadable);
        IniFile ini(dir / "c.ini");
        ini.writeString("S", "k", "v");
        ASSERT_TRUE(ini.close());
        EXPECT_EQ(IniFile(dir / "c.ini").readString("S", "k", "?"), "v");
    }
    save_wait_all();
    // a1 was replaced before it was written, so the job queued after it found neither file;
    // a3 took a's place in the order after b1.
    EXPECT_EQ(seenBetween, "<none>|<none>");
    EXPECT_EQ(on_disk(a), "a3");
    EXPECT_EQ(on_disk(b), "b1");
    EXPECT_EQ(IniFile(dir / "c.ini").readString("S", "k", "?"), "v");
    EXPECT_TRUE(save_failures_take().empty());

    // Only the files themselves are left: no temporary file of a save.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 3);
}

TEST_F(SaveWriterTest, AWaitReturnsOnceTheFileIsOnDiskAndADeleteDropsWhatWaits) {
    const fs::path a = dir / "a.ini", gone = dir / "gone.ini";
    auto release = std::async(std::launch::async, [held = std::make_shared<HeldWriter>()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held->release();
    });
    save_queue(a, "saved");
    save_queue(gone, "never written");
    EXPECT_TRUE(file_delete(gone));
    EXPECT_FALSE(file_exists(gone));
    save_wait(a);
    EXPECT_EQ(on_disk(a), "saved");
    release.get();
    save_wait_all();
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(SaveWriterTest, AProtectedFileAndItsNewKeyReadBackBeforeTheWriterRuns) {
    ProtectedStore store(dir);
    {
        HeldWriter held;
        ASSERT_TRUE(store.save("r.dat", StoreMap{{"n", 2.0}, {"t", std::string("x")}}));
        EXPECT_TRUE(store.exists("r.dat"));
        EXPECT_FALSE(fs::exists(dir / ".fortivo.key"));
        const auto r = store.load("r.dat");
        ASSERT_EQ(r.status, ProtectedStore::LoadStatus::Ok);
        EXPECT_EQ(std::get<double>(r.map.at("n")), 2.0);
    }
    save_wait_all();
    struct stat st {};
    ASSERT_EQ(::stat((dir / ".fortivo.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::get<std::string>(ProtectedStore(dir).load("r.dat").map.at("t")), "x");
}

// A first start makes the identity, the protected files and their key, and the settings; the
// frame thread hands every save over and never syncs a file itself. A save that fails on the
// writer reaches the frame thread's log and the count behind the run's exit status.
TEST_F(SaveWriterTest, TheFrameThreadNeverSyncsAndAFailedSaveComesBackToIt) {
    const std::uint64_t before = save_fsyncs_off_writer();
    test::TestApp app;
    app.step(60);
    save_wait_all();
    EXPECT_EQ(save_fsyncs_off_writer(), before);
    EXPECT_TRUE(app.fileExists(kCredentialFile));
    EXPECT_EQ(app.engine().saveFailures(), 0);

    {
        HeldWriter held;
        IniFile ini(app.dataDir() / "Data_1.ini");
        ini.writeString("InfoBase", "Prova", "1");
        ASSERT_TRUE(ini.close());
        atomic_save_fail_next(2);
    }
    save_wait_all();
    app.step();
    EXPECT_EQ(app.engine().saveFailures(), 1);
    EXPECT_TRUE(app.log().contains("SAVE >>> FAILED >>> " + (app.dataDir() / "Data_1.ini").string() +
                                   " >>> fsync: Input/output error"));
    EXPECT_EQ(save_fsyncs_off_writer(), before);
}

}  // namespace
}  // namespace fortivo
