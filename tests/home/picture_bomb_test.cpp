#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "home/daily_tiles.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "social/coach_widgets.hpp"
#include "support/budgets.hpp"
#include "support/pictures.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The app on the real canvas, off-screen, with one test screen of `build`'s objects.
struct RealCanvasApp {
    explicit RealCanvasApp(const std::function<void(Engine&)>& build) {
        global(app.engine()).GlobalLingua = "en";
        app.services().canvas = std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr);
        app.startAt(app.addTestScreen("PICTURES", build, 576, 1024));
    }
    // Steps `n` frames; the slowest one's wall time.
    std::chrono::milliseconds step(int n) {
        std::chrono::steady_clock::duration worst{};
        for (int i = 0; i < n; ++i) {
            const auto t0 = steady_clock::now();
            app.step();
            worst = std::max(worst, steady_clock::now() - t0);
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(worst);
    }
    test::TestApp app{test::TestOptions{.region = "US", .startApp = false}};
};

const std::string& bomb() {
    static const std::string b = test::png_bytes(30000, 30000, 1);
    return b;
}

// A friend's upload or a daily picture of 30000 x 30000 pixels is refused on its header:
// no frame waits, the app goes on, the placeholder stays and nothing enters the cache.
TEST(PictureBomb, AsAProfilePictureOrADailyTileItIsUnreadableAndNoFrameWaits) {
    RealCanvasApp a([](Engine& e) {
        e.create<FOTO_PROFILO>(10, 20)->friendID = "10002";
        double y = 300;
        SHIRT_DEL_GIORNO(e, y);
    });
    ASSERT_TRUE(a.app.http().answerMatching("SHIRT-OGGI", 200, "B0X"));
    a.step(30);
    ASSERT_TRUE(a.app.http().answerMatching("10002/picture", 200, bomb()));
    ASSERT_TRUE(a.app.http().answerMatching("B0X", 200, bomb()));
    // A sanitizer build's frames are slower, but no frame decodes the bomb (seconds of work).
    EXPECT_LT(a.step(10).count(), test::kBudgetsChecked ? 16 : 250);
    EXPECT_EQ(a.app.first<FOTO_PROFILO>()->picture(), "");
    auto* tile = a.app.first<ITEM_SHIRT_DEL_GIORNO>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->immagine(), "");
    EXPECT_FALSE(tile->cache.empty());
    EXPECT_FALSE(fs::exists(tile->cache));
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(fs::path(tile->cache).parent_path(), ec))
        ADD_FAILURE() << "left in the cache: " << f.path();
}

// A cache file that is a FIFO, a folder or a link is moved aside with its log line, never
// opened or followed, and the picture is fetched again; a damaged regular file the same.
TEST(PictureCache, WhatIsNoPictureGoesAsideAndIsFetchedAgain) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"damaged", [](const fs::path& p) { std::ofstream(p) << "not a picture"; }},
    };
    for (const Case& c : cases) {
        RealCanvasApp a([](Engine& e) {
            double y = 300;
            SHIRT_DEL_GIORNO(e, y);
        });
        const fs::path folder = a.app.dataDir() / "IMMAGINI_SHIRT";
        fs::create_directories(folder);
        c.make(folder / "B0X.jpg");
        ASSERT_TRUE(a.app.http().answerMatching("SHIRT-OGGI", 200, "B0X")) << c.what;
        EXPECT_LT(a.step(5).count(), 1000) << c.what;  // a FIFO opened for reading would never end
        ASSERT_TRUE(a.app.http().answerMatching("B0X", 200, test::png_bytes(8, 8))) << c.what;
        a.step(5);
        auto* tile = a.app.first<ITEM_SHIRT_DEL_GIORNO>();
        EXPECT_NE(tile->immagine(), "") << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "B0X.jpg"))) << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "B0X.jpg.unreadable-1"))) << c.what;
        EXPECT_TRUE(a.app.log().contains("FILE ILLEGGIBILE >>> IMMAGINI_SHIRT/B0X.jpg >>> SPOSTATO IN B0X.jpg.unreadable-1"))
            << c.what;
        if (std::string(c.what) == "folder") {
            EXPECT_TRUE(fs::exists(folder / "B0X.jpg.unreadable-1" / "inner"));
        }
    }
}

}  // namespace
}  // namespace fortivo
