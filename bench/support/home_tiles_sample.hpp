/*
 * Builds a screen of sample home tiles and plays the server for the requests its daily tiles make.
 * The first function only registers a definition; the tiles come into being when the engine runs
 * the build callback, so a caller goes to the returned screen number before there is anything to
 * answer. The second takes the fake network's waiting requests and replies from the shipped data
 * folder. It sees just what is waiting when it is called, so requests that follow from its answers
 * need another call.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"
#include "home/ITEM_HOME_FANPAGE.hpp"
#include "home/ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL.hpp"
#include "home/ITEM_HOME_GOLINK.hpp"
#include "home/ITEM_HOME_GOROOM.hpp"
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"
#include "home/ITEM_HOME_SPECIALE.hpp"
#include "home/ITEM_HOME_TESTATA.hpp"
#include "home/daily_tiles.hpp"
#include "platform/engine.hpp"
#include "platform/fake/fake_http.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"

namespace fortivo::bench {

// A screen holding every home tile and the three daily tiles, one under the other.
inline int add_home_tiles_screen(Engine& engine) {
    ScreenDef d;
    d.name = "HOME_TILES";
    d.width = engine.canvasSize().w;
    d.height = 3900;
    d.build = [](Engine& e) {
        // The flag is written to the engine's shared globals, not to the screen, so it outlasts
        // this build.
        ShellGlobals& g = global(e);
        g.GlobalDebug = 1;  // the shirt in every region
        double y = 100;
        // Hands back the tile with its own type, not a base type, so the caller can go on to set
        // fields that only that class has, such as SpriteProgramma or IdLink.
        auto place = [&](auto* t, const char* title, const char* sub, Color c, double h) {
            t->TestoPrincipale = title;
            t->SottoTesto = sub;
            t->ColoreRettangolo = c;
            t->altezza = h;
            return t;
        };
        place(e.create<ITEM_HOME_TESTATA>(25, y), "MAIN PROGRAMME", "", Color{11, 155, 212}, 200)->SpriteProgramma =
            "TESTATA_PROGRAMMA";
        y += 200;
        // Down to here each step of y equals the height given to the tile: from 100, 200 leads to
        // 300, 150 to 450 and 200 to 650. Tiles further down step 20 more than their height, such
        // as 290 for 270, which leaves a gap.
        auto* s1 = place(e.create<ITEM_HOME_ALLENAMENTO_SMALL>(25, y), "Total body", "7 minutes", Color{11, 155, 212}, 150);
        s1->IdProgramma = "P5";
        y += 150;
        auto* s2 = place(e.create<ITEM_HOME_ALLENAMENTO_SMALL>(25, y), "Four weeks", "28 days", Color{88, 193, 182}, 200);
        s2->IdProgramma = "P41";
        s2->DettagliProgramma = "Three workouts a week, growing day by day";
        y += 200;
        e.create<ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL>(25, y);
        y += 20;
        VIDEO_DEL_GIORNO(e, y);
        auto* big = place(e.create<ITEM_HOME_ALLENAMENTO>(25, y), "Abs", "10 minutes", Color{255, 112, 67}, 270);
        big->IdProgramma = "P67";
        big->SpriteProgramma = "PROGRAMMA_P67";
        y += 290;
        SHIRT_DEL_GIORNO(e, y);
        auto* dieta = place(e.create<ITEM_HOME_SPECIALE>(25, y), "Nutrition", "your diet", Color{170, 71, 187}, 270);
        dieta->IdProgramma = "ProgDietaNormale";
        dieta->SpriteProgramma = "PROGRAMMA_P41";
        y += 290;
        auto* room = place(e.create<ITEM_HOME_GOROOM>(25, y), "Tips", "a gift for you", Color{69, 97, 157}, 270);
        room->SpriteIcona = "ICONA_INFO";
        y += 290;
        VIDEO_ZANTEO_DEL_GIORNO(e, y);
        auto* link = place(e.create<ITEM_HOME_GOLINK>(25, y), "Our site", "open it", Color{51, 205, 187}, 250);
        link->SpriteIcona = "ICONA_PORTALE";
        link->IdLink = "https://www.quorbel.example/";
        y += 270;
        auto* card = place(e.create<ITEM_HOME_FANPAGE>(25, y), "Old card", "", Color{255, 187, 0}, 250);
        card->IdProgramma = "P7";
        y += 270;
        // Takes out three margins of 25: left, between and right. With an AreaSinistra of 575,
        // half is 250, the two tiles start at 25 and 300, and the second column ends at 550.
        const double half = (g.AreaSinistra - 75) / 2;
        for (int i = 0; i < 2; ++i) {
            auto* app = e.create<ITEM_HOME_MEZZI_GOLINK>(25 + i * (half + 25), y);
            app->TestoPrincipale = i == 0 ? "Yoga at home" : "Running coach";
            app->SpriteIcona = i == 0 ? "E1_ICONA" : "E3_ICONA";
            app->LinkGoTo = "https://apps.store.example/";
        }
        e.create<SCROLL_MAIN>(0, 0);
    };
    // No number is set in the definition, so the caller's number is looked up by name once the
    // screen is added.
    engine.addScreen(d);
    return engine.screenNumber("HOME_TILES");
}

// Answers the daily tiles' pages with the shipped data folder's first codes and their
// downloads with the shipped pictures.
inline void answer_daily_tiles(FakeHttp& http) {
    namespace fs = std::filesystem;
    const fs::path data = FORTIVO_CONTENT_SERVER_DATA_DIR;
    // Only the first line counts, without its newline. A file that cannot be opened gives an empty
    // string, which is still answered with 200.
    auto first = [&](const std::string& file) {
        std::ifstream in(data / "codes" / file);
        std::string line;
        std::getline(in, line);
        return line;
    };
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::vector<HttpRequest> pending = http.pending();  // answering takes them out
    for (const HttpRequest& r : pending) {
        const std::string& u = r.url;
        // The last two characters of the URL choose the language file. This runs for picture
        // requests too, where the result goes unused, and substr throws on a URL shorter than two
        // characters.
        auto lingua = u.substr(u.size() - 2);
        if (u.find("SHIRT-OGGI") != std::string::npos) http.answer(r.id, 200, first("shirt.txt"));
        else if (u.find("ZANTEO-OGGI") != std::string::npos) http.answer(r.id, 200, first("presenter-" + lingua + ".txt"));
        else if (u.find("VIDEO-OGGI") != std::string::npos) http.answer(r.id, 200, first("video-" + lingua + ".txt"));
        else if (u.find("/vi/") != std::string::npos) {
            // Cuts out what stands between "/vi/" and "/hqdefault". For "/vi/AB12/hqdefault.jpg"
            // the marks are at 0 and 8, so it takes 8 - 0 - 4 = 4 characters from position 4:
            // "AB12".
            const std::string code = u.substr(u.find("/vi/") + 4, u.find("/hqdefault") - u.find("/vi/") - 4);
            http.answer(r.id, 200, bytes(data / "vi" / code / "hqdefault.jpg"));
        } else if (u.find("/shirts/500/") != std::string::npos) {
            // The last path segment is the file name in the shipped folder. A request that matches
            // none of these branches is left pending.
            http.answer(r.id, 200, bytes(data / "shirts" / "500" / u.substr(u.rfind('/') + 1)));
        }
    }
}

}  // namespace fortivo::bench
