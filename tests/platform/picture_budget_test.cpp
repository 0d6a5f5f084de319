/*
 * Checks that pictures are judged by the size they declare and that only readable ones within the
 * limits are decoded. The first test passes raw bytes to picture_header. The fixture then writes
 * files into a temporary folder and loads them through an off-screen SdlCanvas in two ways: at
 * once with loadPictureFile, and in the background with startPictureFile, whose ticket is matched
 * when takeLoadedPictures hands the result over. Both ways must agree on every file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture_check.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "support/pictures.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;
using test::jpeg_head;
using test::png_bytes;

// Width and height are strings so that a case can add a unit, such as 60px or 10cm.
std::string svg(const std::string& w, const std::string& h) {
    return R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width=")" + w +
           R"(" height=")" + h + R"("><rect width="4" height="4"/></svg>)";
}

TEST(PictureHeader, TheDeclaredSizeDecidesBeforeAnyDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int w, h;
    };
    // The limit is on each side as well as on the area: 2048 by 2048 passes, while 4096 by 8 is
    // refused with far fewer pixels. The JPEG without a frame header gives its length of 6 because
    // the literal holds a zero byte. "Too many bytes" has a good header, and fails because the
    // whole runs past kPictureMaxBytes by the length of the small PNG.
    const Case cases[] = {
        {"small PNG", png_bytes(3, 2), true, 3, 2},
        {"PNG at the side limit", png_bytes(2048, 2048, 1), true, 2048, 2048},
        {"PNG a pixel too wide", png_bytes(2049, 16, 1), false, 0, 0},
        {"PNG bomb", png_bytes(30000, 30000, 1), false, 0, 0},
        {"PNG of no pixels", png_bytes(0, 5, 1), false, 0, 0},
        {"PNG cut in its header", png_bytes(3, 2).substr(0, 20), false, 0, 0},
        {"JPEG", jpeg_head(640, 480), true, 640, 480},
        {"JPEG bomb", jpeg_head(12000, 12000), false, 0, 0},
        {"JPEG of a long thin strip", jpeg_head(4096, 8), false, 0, 0},
        {"JPEG without a frame header", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), false, 0, 0},
        {"SVG", svg("120", "60px"), true, 120, 60},
        {"SVG bomb", svg("100000", "100000"), false, 0, 0},
        {"SVG in other units", svg("10cm", "10cm"), false, 0, 0},
        {"SVG without a size", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)", false, 0, 0},
        {"SVG whose root is garbled", "<svg xmlns<\"x\" width=\"12\" height=\"5\"/>", false, 0, 0},
        {"GIF", "GIF89a\x10\x00\x10\x00", false, 0, 0},
        {"too many bytes", png_bytes(3, 2) + std::string(kPictureMaxBytes, '\0'), false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto h = picture_header(c.bytes);
        EXPECT_EQ(h.has_value(), c.ok) << c.what;
        // The size is compared only when a header was both expected and found; otherwise there is
        // nothing to read through the optional.
        if (h && c.ok) {
            EXPECT_EQ(h->w, c.w) << c.what;
            EXPECT_EQ(h->h, c.h) << c.what;
        }
    }
}

struct PictureFiles : ::testing::Test {
    void SetUp() override {
        // The callback writes into the fixture's log, so the canvas must go first. It is declared
        // last and is therefore destroyed before the log and the folder.
        canvas = std::make_unique<SdlCanvas>(dir.path(), [this](const std::string& l) { log.push_back(l); });
        canvas->beginFrame(kWhite, 64, 64);  // off-screen
    }
    // The stream is a temporary and closes with its statement, so the file is complete when the
    // path is returned. Binary mode keeps the bytes as given.
    fs::path put(const std::string& name, const std::string& bytes) {
        const fs::path p = dir.path() / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    test::TempDir dir;
    std::vector<std::string> log;
    std::unique_ptr<SdlCanvas> canvas;
};

// What a download or a picture cache may hold: only a regular file within the budget is
// decoded; a FIFO never blocks, a link is not followed, a bomb costs no decoding.
TEST_F(PictureFiles, OnlyARegularFileWithinTheBudgetIsDecodedOnAndOffTheFrameThread) {
    const fs::path small = put("small.png", png_bytes(3, 2));
    // Nothing ever opens the other end, so a plain blocking open for reading would hang here.
    const fs::path fifo = dir.path() / "fifo.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Points at a picture that loads well by its own path, so a refusal can come only from its
    // being a link.
    fs::create_symlink(small, dir.path() / "link.png");
    fs::create_directory(dir.path() / "folder.png");
    struct Case {
        std::string what;
        fs::path path;
        int w;  // 0: unreadable
    };
    // A width of 0 means that loading must fail. The cut PNG keeps its whole header within the
    // first 60 bytes, so its 64 by 64 size is acceptable and the failure comes from the missing
    // data.
    const std::vector<Case> cases = {
        {"small PNG", small, 3},
        {"largest PNG", put("largest.png", png_bytes(2048, 2048)), 2048},
        {"SVG", put("p.svg", svg("30", "20")), 30},
        {"PNG bomb", put("bomb.png", png_bytes(30000, 30000, 1)), 0},
        {"large PNG", put("large.png", png_bytes(12000, 12000)), 0},
        {"JPEG bomb", put("bomb.jpg", jpeg_head(12000, 12000) + std::string(4096, '\x11')), 0},
        {"PNG whose data is cut", put("cut.png", png_bytes(64, 64).substr(0, 60)), 0},
        {"FIFO", fifo, 0},
        {"link", dir.path() / "link.png", 0},
        {"folder", dir.path() / "folder.png", 0},
        {"missing", dir.path() / "none.png", 0},
    };
    for (const Case& c : cases) {
        // The second is a generous bound meant to catch a load that blocks or decodes a huge
        // picture; only the direct load is timed.
        const auto t0 = steady_clock::now();
        const std::string now = canvas->loadPictureFile(c.path.string());
        EXPECT_LT(steady_clock::now() - t0, std::chrono::milliseconds(1000)) << c.what;
        // A failed load returns an empty name, and the size of that name must be 0 wide, so one
        // expected width serves both outcomes.
        EXPECT_EQ(canvas->pictureSize(now).w, c.w) << c.what;
        EXPECT_EQ(now.empty(), c.w == 0) << c.what;

        // Off the frame thread: handed over at the next take, which waits off-screen.
        const std::uint64_t ticket = canvas->startPictureFile(c.path.string());
        std::vector<Canvas::LoadedPicture> got;
        canvas->takeLoadedPictures(got);
        // A failed load is handed over too, with its ticket and a name of no size, so a caller
        // waiting on a ticket gets an answer either way.
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(got[0].ticket, ticket) << c.what;
        EXPECT_EQ(canvas->pictureSize(got[0].name).w, c.w) << c.what;
        // Taking adds to the vector without clearing it, so a count still at 1 shows that the same
        // load is not handed over twice.
        canvas->takeLoadedPictures(got);
        EXPECT_EQ(got.size(), 1u) << c.what;
    }
}

// Many loads in flight come back in the order they started, each once.
TEST_F(PictureFiles, LoadsInFlightComeBackInOrderEachOnce) {
    std::vector<std::uint64_t> started;
    // The widths run from 8 to 27, one for each file, so a picture given to the wrong ticket shows
    // up by its size.
    for (int i = 0; i < 20; ++i)
        started.push_back(canvas->startPictureFile(put(std::to_string(i) + ".png", png_bytes(8 + i, 4)).string()));
    std::vector<Canvas::LoadedPicture> got;
    // A single take has to bring all 20, because off-screen it waits for the loads still in
    // flight.
    canvas->takeLoadedPictures(got);
    ASSERT_EQ(got.size(), started.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].ticket, started[i]);
        EXPECT_EQ(canvas->pictureSize(got[i].name).w, 8 + static_cast<int>(i));
    }
}

}  // namespace
}  // namespace fortivo
