// Makes the content server's pictures: each is one of the app's own drawings on a coloured
// ground, written as a JPEG. Run it again when the data folder's codes change:
//   build/tools/fortivo_make_content_pictures assets/pictures servers/content/data
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Ground {
    Uint8 r, g, b;
};

// Ground and drawing are both picked by the same running number, modulo each table's length. Both
// tables have eight entries, so number 8 wraps to the pair of number 0; lengthening only one table
// changes the pairings.
const Ground kGrounds[] = {{244, 67, 54}, {11, 155, 212}, {88, 193, 182}, {170, 71, 187},
                           {255, 187, 0}, {51, 205, 187}, {35, 47, 62}, {69, 97, 157}};
const char* kArt[] = {"PROGRAMMA_P5", "PROGRAMMA_P41", "PROGRAMMA_P67", "PROGRAMMA_P31",
                      "PROGRAMMA_P7", "PROGRAMMA_P6", "TRAINER_BIG_BIG", "TESTATA_PROGRAMMA"};

bool make(const fs::path& art, const fs::path& out, int w, int h, int which) {
    SDL_RWops* rw = SDL_RWFromFile(art.string().c_str(), "rb");
    if (!rw) return false;
    // The drawing is scaled to fit a box of three quarters of the canvas, keeping its proportions,
    // so 480x360 gives at most 360x270 and one side may come out smaller.
    SDL_Surface* drawing = IMG_LoadSizedSVG_RW(rw, w * 3 / 4, h * 3 / 4);
    SDL_RWclose(rw);
    if (!drawing) return false;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const Ground& g = kGrounds[which % std::size(kGrounds)];
    SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, g.r, g.g, g.b));
    // Centres by the drawing's real size: 360x270 on 480x360 lands at 60, 45.
    SDL_Rect at{(w - drawing->w) / 2, (h - drawing->h) / 2, drawing->w, drawing->h};
    // Transparent parts let the ground show through, so the fill has to come first; JPEG keeps no
    // alpha.
    SDL_BlitSurface(drawing, nullptr, canvas, &at);
    fs::create_directories(out.parent_path());
    const bool ok = IMG_SaveJPG(canvas, out.string().c_str(), 80) == 0;
    SDL_FreeSurface(drawing);
    SDL_FreeSurface(canvas);
    return ok;
}

// One code per line; empty lines are dropped, as each code becomes a file or folder name.
std::vector<std::string> codes(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fortivo_make_content_pictures ART_DIR DATA_DIR\n";
        return 2;
    }
    const fs::path art = argv[1], data = argv[2];
    IMG_Init(IMG_INIT_JPG);
    int n = 0, failed = 0;
    auto one = [&](const fs::path& out, int w, int h) {
        const fs::path svg = art / (std::string(kArt[n % std::size(kArt)]) + ".svg");
        if (!make(svg, out, w, h, n)) {
            std::cerr << "cannot make " << out << "\n";
            ++failed;
        }
        // Counts failures too, so one bad drawing doesn't shift the art of later pictures.
        ++n;
    };
    for (const auto& entry : fs::directory_iterator(data / "codes")) {
        const std::string name = entry.path().filename().string();
        for (const std::string& code : codes(entry.path())) {
            // The list's file name decides the layout and size for all its codes.
            if (name.starts_with("shirt")) one(data / "shirts" / "500" / (code + ".jpg"), 500, 500);
            else one(data / "vi" / code / "hqdefault.jpg", 480, 360);
        }
    }
    for (int i = 1; i <= 5; ++i) one(data / "articoli" / (std::to_string(i) + ".jpg"), 480, 320);
    IMG_Quit();
    return failed == 0 ? 0 : 1;
}
