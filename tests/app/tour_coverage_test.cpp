#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/screen_ids.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// The shot names of one tour script: "shot NAME" and "shot NAME-variant" both count for NAME.
std::set<std::string> shots_in(const std::string& path) {
    std::set<std::string> names;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    const std::regex shot(R"(^\s*shot\s+([A-Za-z0-9_]+?)(-\S*)?\s*$)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, shot)) names.insert(m[1]);
    }
    return names;
}

// Every screen with a look of its own is shot in the tour, whose one script every language
// walks (the offline start counts too). The screens that hand on at once are named in the
// tour's README.
TEST(TourCoverage, EveryBuiltScreenIsShotInTheTour) {
    const std::set<std::string_view> handOn = {
        "FB_ROOM_SIZE", "GDPR_CORREGGI_UUID_PASSWORD_VALUTA", "MAGICA", "INI_MESSAGGI",
        "INI_FACEBOOK", "CONNETTI_FACEBOOK", "DIETA_INGRESSO",
        "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE",
        // Draws nothing at all: its shot would be blank.
        "FAN_SIONO"};
    test::TestApp app(test::TestOptions{.startApp = false});
    const AppRegistry& r = *global(app.engine()).registry;
    const std::string dir = std::string(FORTIVO_SOURCE_DIR) + "/tests/tour/";
    std::set<std::string> shots = shots_in(dir + "tour.txt");
    const std::set<std::string> offline = shots_in(dir + "offline_start.txt");
    shots.insert(offline.begin(), offline.end());
    for (const SchermataRegistrata& s : r.screens) {
        const std::string_view name = screen_name(s.id);
        if (!s.build || handOn.count(name)) continue;
        EXPECT_TRUE(shots.count(std::string(name))) << name << " is not shot in tour.txt";
    }
}

}  // namespace
}  // namespace fortivo
