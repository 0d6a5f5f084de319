#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.hpp"

namespace fortivo {

struct Options {
    bool headless = false;
    bool help = false;
    bool checkDisplay = false;  // only says whether a window can open
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    SystemProfile system = SystemProfile::Desktop;
    Size display{1080, 1920};
    std::string lang, region;
    bool offline = false;
    bool openLinks = false;  // headless: links go to the desktop's opener as in a window
    bool fullPixels = false;  // headless phone: frames drawn at the display's pixel count
    bool layoutCheck = false;  // headless: each shot's frame checked for layout findings
    bool drawShotsOnly = false;  // headless: only the frames a shot takes are drawn
    bool paced = false;  // headless: a frame a device's frame apart, as a window steps
    std::optional<DateTime> date;
    std::uint64_t seed = 0;
    bool seeded = false;
    long frames = -1;
    std::filesystem::path screenshotDir;
    std::filesystem::path script;
    std::filesystem::path frameTimes;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;   // one line when options is empty
    std::string notice;  // one line about an option that has no effect; the options stand
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();
// The canvas width of a system profile: 576 on desktop, 1024 × width ÷ height on phones.
double canvas_width(SystemProfile system, Size display);

}  // namespace fortivo
