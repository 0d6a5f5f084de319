// Composes the screenshots of a tour into one contact sheet: thumbnails in screen-number
// order, each captioned with its screen's name. Fails on a shot that names no screen, an
// unreadable shot or a blank one (a single colour).
//
//   fortivo_contact_sheet --title TEXT --out SHEET.png SHOTS_DIR
//
// A shot is NAME.png, or NAME-VARIANT.png for a second look at the same screen.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/app.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace fs = std::filesystem;
using namespace fortivo;

namespace {

// Both the height the thumbnails are written at and the height the layout reserves for them, so
// the two stay in step.
constexpr double kThumbH = 400;
constexpr double kGap = 16;
constexpr double kCaptionH = 44;
constexpr double kTitleH = 56;
constexpr int kColumns = 6;
constexpr Color kPaper{236, 236, 236};
constexpr Color kFrame{150, 150, 150};

// The name parts and number are filled in while the folder is listed, w and h later by the worker
// that loads the picture. They hold the size of the original shot, not of the thumbnail.
struct Shot {
    fs::path file, thumb;
    std::string screen, variant;
    int number = 0;
    int w = 0, h = 0;
};

// True when every pixel of the picture has one colour.
bool one_colour(SDL_Surface* s) {
    // In a 32-bit format each pixel is one integer, so a single comparison covers all its channels
    // whatever the PNG's own format was.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion counts as not blank.
    if (!c) return false;
    bool same = true;
    SDL_LockSurface(c);
    const auto* first = static_cast<const std::uint32_t*>(c->pixels);
    for (int y = 0; y < c->h && same; ++y) {
        const auto* bytes = static_cast<const std::uint8_t*>(c->pixels);
        // Rows are found through the pitch in bytes, since a surface row may be longer than its
        // visible pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            bytes + static_cast<std::ptrdiff_t>(y) * c->pitch);
        for (int x = 0; x < c->w && same; ++x) same = row[x] == *first;
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return same;
}

// The shot shrunk to h pixels high by averaging every source pixel that falls in a thumbnail
// pixel, so that thin strokes of text stay visible; written as PNG to path.
bool write_thumbnail(SDL_Surface* s, int h, const fs::path& path) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return false;
    // Keeps the proportions, with at least one pixel of width: a 1080 by 2340 shot at height 400
    // gives 184.6, rounded to 185.
    const int w =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * src->w / src->h)));
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) {
        SDL_FreeSurface(src);
        return false;
    }
    // Source pixels per thumbnail pixel, usually not whole. With 2340 rows shrunk to 400, fy is
    // 5.85: thumbnail row 0 takes source rows 0 to 4 and row 1 takes rows 5 to 10, with no gap or
    // overlap.
    const double fx = static_cast<double>(src->w) / w, fy = static_cast<double>(src->h) / h;
    const auto* in = static_cast<const std::uint8_t*>(src->pixels);
    auto* out = static_cast<std::uint8_t*>(dst->pixels);
    for (int y = 0; y < h; ++y) {
        const int y0 = static_cast<int>(y * fy);
        // At least one source row is taken even when the shot is smaller than the thumbnail and fy
        // is below 1.
        const int y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * fx);
            const int x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < std::min(y1, src->h); ++sy) {
                const std::uint8_t* row = in + static_cast<std::ptrdiff_t>(sy) * src->pitch;
                for (int sx = x0; sx < std::min(x1, src->w); ++sx, ++n)
                    for (int k = 0; k < 4; ++k) sum[k] += row[sx * 4 + k];
            }
            std::uint8_t* px = out + static_cast<std::ptrdiff_t>(y) * dst->pitch + x * 4;
            // The four bytes are averaged separately, alpha included; the floor of 1 rules out a
            // division by zero.
            for (int k = 0; k < 4; ++k)
                px[k] = static_cast<std::uint8_t>(std::lround(sum[k] / std::max(n, 1)));
        }
    }
    const bool ok = IMG_SavePNG(dst, path.string().c_str()) == 0;
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
    return ok;
}

// Shrinks a caption to the thumbnail's width rather than cutting it.
void caption(Canvas& canvas, double x, double y, double w, const std::string& text,
             const std::string& font, Color colour) {
    TextStyle st;
    st.font = font;
    st.color = colour;
    st.halign = HAlign::Center;
    const double tw = canvas.measureText(text, st).w;
    // Both axes shrink by the same factor so the letters keep their shape: text 300 wide in a
    // space of 200 is drawn at two thirds. Text that fits is never enlarged.
    if (tw > w) st.xscale = st.yscale = w / tw;
    canvas.text(x + w / 2, y, text, st);
}

// Status 2 means the command could not be understood or has no folder to read; status 1 is kept
// for problems with the shots or the sheet.
int usage() {
    std::cerr << "usage: fortivo_contact_sheet --title TEXT --out SHEET.png SHOTS_DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string title;
    fs::path out, dir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last, without its value, matches neither option branch nor the folder
        // branch and so ends in the usage message, as does a second folder.
        if (a == "--title" && i + 1 < argc) title = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (dir.empty() && !a.starts_with("--")) dir = a;
        else return usage();
    }
    if (out.empty() || dir.empty()) return usage();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "contact sheet: no folder " << dir << '\n';
        return 2;
    }

    // The final 0 keeps a driver already set in the environment. This has to come before SDL video
    // starts, as the driver is chosen then.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // "1" asks for linear filtering; the hint applies to textures created after it is set.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The app's own table gives each screen its number.
    Services services;
    App app(services);
    const Engine& engine = app.engine();

    SdlCanvas canvas(FORTIVO_ASSETS_DIR,
                     [](const std::string& line) { std::cerr << line << '\n'; });
    std::vector<Shot> found;
    int faults = 0;
    // If the folder cannot be opened, ec takes the error and the loop has no entries, so the run
    // ends later with "no shots".
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".png" || p.stem() == "last") continue;
        Shot s;
        s.file = p;
        const std::string stem = p.stem().string();
        const auto dash = stem.find('-');
        // The first dash splits the name, so "A-b-c" is screen "A" with variant "b-c". Without a
        // dash, npos makes substr take the whole stem.
        s.screen = stem.substr(0, dash);
        if (dash != std::string::npos) s.variant = stem.substr(dash + 1);
        const ScreenDef* def = engine.screen(s.screen);
        if (!def) {
            std::cerr << "contact sheet: " << p.filename().string() << " names no screen\n";
            // A fault does not stop the run: the remaining shots are still handled and the exit
            // status reports it at the end.
            ++faults;
            continue;
        }
        s.number = def->number;
        // The process id keeps two runs at the same time from overwriting each other's thumbnails.
        s.thumb = fs::temp_directory_path() /
                  ("fortivo-thumb-" + std::to_string(getpid()) + "-" + p.filename().string());
        found.push_back(s);
    }
    // Each shot is read, checked and shrunk on its own, on a few threads; what they find is
    // said in the folder's order.
    std::vector<std::string> problems(found.size());
    // Chars and not bools, because vector<bool> packs its elements into shared bits and threads
    // writing neighbouring ones would race.
    std::vector<char> usable(found.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands each index to exactly one thread, so the workers write to
        // separate elements of found, problems and usable and need no lock.
        for (std::size_t i; (i = next++) < found.size();) {
            Shot& s = found[i];
            const std::string name = s.file.filename().string();
            SDL_Surface* pic = IMG_Load(s.file.string().c_str());
            if (!pic) {
                problems[i] = name + " is not a readable PNG";
                continue;
            }
            s.w = pic->w;
            s.h = pic->h;
            if (!write_thumbnail(pic, static_cast<int>(kThumbH), s.thumb)) {
                problems[i] = "cannot shrink " + name;
            } else {
                // Set before the blank check, so a blank shot still appears on the sheet although
                // it counts as a fault.
                usable[i] = 1;
                if (one_colour(pic)) problems[i] = name + " is blank (one colour)";
            }
            SDL_FreeSurface(pic);
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    // Counts from 1 because the main thread runs the same work itself.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // Joining comes before any result is read, so the loop below sees finished values.
    for (std::thread& t : pool) t.join();
    std::vector<Shot> shots;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!problems[i].empty()) {
            std::cerr << "contact sheet: " << problems[i] << '\n';
            ++faults;
        }
        if (usable[i]) shots.push_back(found[i]);
    }
    if (shots.empty()) {
        std::cerr << "contact sheet: no shots in " << dir << '\n';
        return 1;
    }
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) {
        // An empty variant sorts first, so the plain shot comes before its second looks.
        return a.number != b.number ? a.number < b.number : a.variant < b.variant;
    });

    double thumbW = 0;
    // The widest thumbnail sets the width of every cell, so that shots of different proportions
    // share one grid.
    for (const Shot& s : shots) thumbW = std::max(thumbW, kThumbH * s.w / s.h);
    thumbW = std::ceil(thumbW);
    const int columns = std::min<int>(kColumns, static_cast<int>(shots.size()));
    // Division rounded up: 14 shots in 6 columns give (14 + 5) / 6 = 3 rows. With fewer than six
    // shots the sheet is only as wide as it needs to be.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const double cellW = thumbW + kGap, cellH = kThumbH + kCaptionH + kGap;
    const double sheetW = kGap + columns * cellW, sheetH = kTitleH + rows * cellH;

    canvas.beginFrame(kPaper, sheetW, sheetH);
    caption(canvas, kGap, 14, sheetW - 2 * kGap, title, "OpenSans14bold", kBlack);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        const double x = kGap + static_cast<double>(i % columns) * cellW;
        // A cell is 400 + 44 + 16 = 460 high, so the second row starts at 56 + 460 = 516.
        const double y = kTitleH + static_cast<double>(i / columns) * cellH;
        const double w = kThumbH * s.w / s.h, left = x + (thumbW - w) / 2;
        const std::string pic = canvas.loadPictureFile(s.thumb.string());
        // The temporary file is no longer needed once loaded; a failed removal is ignored.
        fs::remove(s.thumb, ec);
        const Size size = canvas.pictureSize(pic);
        // Drawn one pixel larger on each side and then covered by the picture, which leaves a thin
        // frame.
        canvas.rect(left - 1, y - 1, left + size.w + 1, y + size.h + 1, kFrame);
        canvas.pictureStretched(pic, 0, left, y, size.w, size.h);
        canvas.releasePicture(pic);
        const std::string name = s.variant.empty() ? s.screen : s.screen + " (" + s.variant + ")";
        caption(canvas, x, y + kThumbH + 6, thumbW, name, "FontLista", kBlack);
    }
    canvas.endFrame();
    // An error here is not reported by itself; if the folder is still missing, savePng fails and
    // says so.
    fs::create_directories(out.parent_path(), ec);
    if (!canvas.savePng(out.string())) {
        std::cerr << "contact sheet: cannot write " << out << '\n';
        return 1;
    }
    // The sheet is written even when there were faults, so it can be looked at while the status
    // still signals failure.
    return faults == 0 ? 0 : 1;
}
