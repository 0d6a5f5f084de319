// Writes PNGs of the home tiles' sample screen: fortivo_home_tiles_shots DIR
// (it, es, en; desktop and an Android phone of 1080 x 2340; three scroll positions each).
#include <iostream>
#include <string>

#include "support/bench_app.hpp"
#include "support/home_tiles_sample.hpp"

// Returns 2 on wrong usage, 1 if any picture could not be saved, otherwise 0.
int main(int argc, char** argv) {
    using namespace fortivo;
    if (argc != 2) {
        std::cerr << "usage: fortivo_home_tiles_shots DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    int failed = 0;
    for (const char* lang : {"it", "es", "en"})
        for (const bool phone : {false, true}) {
            // A new app for each language and device, so no scroll position, cache or download
            // carries over between sets.
            bench::ScreenApp app(lang, phone ? SystemProfile::Android : SystemProfile::Desktop,
                                 phone ? Size{1080, 2340} : Size{1080, 1920});
            app.step(5);
            app.engine().gotoScreen(bench::add_home_tiles_screen(app.engine()));
            // Stepping comes first so that the tiles can issue their requests before these are
            // answered. One round is not enough, because a tile asks for its picture only after
            // its code has arrived.
            for (int i = 0; i < 4; ++i) {
                app.step(2);
                bench::answer_daily_tiles(app.http());
            }
            app.step(20);
            for (const double y : {0.0, 700.0, 1300.0, 2300.0}) {
                app.engine().view().y = y;
                // The new scroll position shows only in a frame drawn after it is set; without
                // this step the PNG would hold the previous one.
                app.step(1);
                // For example, "it" on the phone at 700 gives DIR/it-android-700.png.
                const std::string path = dir + "/" + lang + (phone ? "-android-" : "-desktop-") +
                                         std::to_string(static_cast<int>(y)) + ".png";
                // A failed save is counted and the remaining pictures are still written.
                if (!app.canvas().savePng(path)) ++failed;
            }
        }
    return failed == 0 ? 0 : 1;
}
