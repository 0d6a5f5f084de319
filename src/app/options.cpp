/*
 * Turns the command line into an Options value, or into a one-line error. parse_options() starts
 * from the default folders, walks the arguments once and stops at the first bad one; rules that
 * involve two options wait until the walk is over, so their order on the line does not matter.
 * canvas_width() later derives the canvas from the profile and display chosen here. The usage text
 * is kept by hand beside the parser, so a changed option or limit has to be changed in both.
 */
#include "options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/datetime.hpp"

namespace fortivo {

namespace {
// The first variable that is set and not empty decides. With XDG_DATA_HOME unset and HOME=/home/u
// the result is /home/u/.local/share/fortivo; with neither, the system's temporary folder is used.
// Nothing is created here.
std::filesystem::path default_data_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "fortivo";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "fortivo";
    return std::filesystem::temp_directory_path() / "fortivo";
}

// A display a phone profile can report: no side below or above these, nor a long side more than
// kLongestRatio times the short one (the canvas would be a sliver).
constexpr int kLeastSide = 240, kMostSide = 8192, kLongestRatio = 4;

// The limits are inclusive: 240x960 passes, as 960 = 4 x 240, and 240x961 does not. The ratio is
// tested in either orientation, so a landscape display is held to the same rule.
bool display_usable(int w, int h) {
    return w >= kLeastSide && h >= kLeastSide && w <= kMostSide && h <= kMostSide &&
           std::max(w, h) <= kLongestRatio * std::min(w, h);
}

// Accepts s only when the whole of it is a number that fits T: an empty string, a leading space or
// plus sign, "12a" and an overflowing value all fail. For an unsigned T a minus sign fails too. A
// failure may still have written out, as "12a" leaves 12 there, so callers must go by the result.
template <class T>
bool parse_number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string usage_text() {
    return "usage: fortivo [options]\n"
           "  --headless              run without a window, on an off-screen surface\n"
           "  --data-dir DIR          the user's files (default $XDG_DATA_HOME/fortivo)\n"
           "  --content-dir DIR       the content data files\n"
           "  --system desktop|android|ios   the device profile (default desktop)\n"
           "  --display WxH           display size of a phone profile (default 1080x1920;\n"
           "                          each side 240-8192, the long one at most 4 x the short;\n"
           "                          ignored on desktop)\n"
           "  --lang CODE             device language\n"
           "  --region CODE           device region\n"
           "  --offline               the device reports no network\n"
           "  --date \"YYYY-MM-DD HH:MM:SS\"  fixed start of the clock\n"
           "  --seed N                seed of the random draws\n"
           "  --check-display         exit 0 when a window can open here, else 2 with the reason\n"
           "  --frames N              stop after N frames\n"
           "  --frame-times FILE      write per frame the CPU time of update and drawing\n"
           "                          (a window's with its upload), the screen and the\n"
           "                          frame's wall time\n"
           "                          (tab-separated, milliseconds)\n"
           "  --script FILE           drive the app: wait N, tap X Y, press X Y, move X Y,\n"
           "                          release X Y, drag X1 Y1 X2 Y2 N, back, shot NAME,\n"
           "                          net on|off, goto NAME, expect-room NAME, wait-room NAME N\n"
           "                          (frames until the screen is NAME, at most N),\n"
           "                          wait-replies N (frames while a reply is awaited; N whole\n"
           "                          frames, X Y canvas units, a shot's NAME a file name\n"
           "                          without / or ..)\n"
           "headless only:\n"
           "  --screenshot DIR        write PNGs (last.png, and those of the script's shot)\n"
           "  --open-links            hand links to the desktop's opener too (otherwise logged)\n"
           "  --full-pixels           draw a phone profile's frames at its display's pixel count\n"
           "                          instead of 1024 rows (to measure; shots are that size)\n"
           "  --paced                 step 30 frames a second, as a window does (to compare\n"
           "                          their frame costs), not back to back\n"
           "  --layout-check          check the frame of every shot (and the last one): print\n"
           "                          each text outside the screen, cut by its box, over or\n"
           "                          under a band or another text, too small, ended with an\n"
           "                          ellipsis or of too little contrast, one line each\n"
           "                          (screen, kind, text); exit 4 when any is found\n"
           "  --draw all|shot         draw every frame (the default), or only the frames shot\n"
           "                          (the others run every phase but drawing: faster, same shots)\n"
           "  --help                  this text\n"
           "exit status: 0 done, 2 bad arguments or unusable folders, 3 a failed expect-room or\n"
           "wait-room, 4 a layout finding, 5 a save failed, 6 a shot not written, 128 + a signal;\n"
           "when several apply, the smallest\n";
}

double canvas_width(SystemProfile system, Size display) {
    // A height of zero or less falls back to the desktop width instead of dividing by zero. The
    // default display of 1080x1920 gives 1024 x 1080 / 1920 = 576, the same width as the desktop;
    // 1080x2160 gives 512.
    if (system == SystemProfile::Desktop || display.h <= 0) return 576;
    return 1024.0 * display.w / display.h;
}

ParseResult parse_options(const std::vector<std::string>& args) {
    Options o;
    o.dataDir = default_data_dir();
    o.contentDir = FORTIVO_CONTENT_DIR;
    // An empty options field is what tells main() to print the error and exit with 2.
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why), ""}; };
    bool displayGiven = false;
    // An option given twice takes its last value. --help does not end the walk, so a bad argument
    // after it is still reported.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value, whatever it looks like, and moves i past
        // it so that the loop does not read it as an option. It returns false, with i unmoved,
        // when the option is the last argument. The reference a still names the option afterwards,
        // which the error texts rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--check-display") {
            o.checkDisplay = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--open-links") {
            o.openLinks = true;
        } else if (a == "--full-pixels") {
            o.fullPixels = true;
        } else if (a == "--layout-check") {
            o.layoutCheck = true;
        } else if (a == "--paced") {
            o.paced = true;
        } else if (a == "--draw") {
            if (!value(v) || (v != "all" && v != "shot")) return fail("--draw needs all or shot");
            o.drawShotsOnly = v == "shot";
        } else if (a == "--data-dir" || a == "--content-dir" || a == "--screenshot" ||
                   a == "--script" || a == "--frame-times") {
            // An empty value is refused because an empty path means "not given" to the checks
            // below and to the runner.
            if (!value(v) || v.empty()) return fail(a + " needs a folder or file");
            if (a == "--data-dir") o.dataDir = v;
            else if (a == "--content-dir") o.contentDir = v;
            else if (a == "--screenshot") o.screenshotDir = v;
            else if (a == "--script") o.script = v;
            else o.frameTimes = v;
        } else if (a == "--system") {
            if (!value(v)) return fail("--system needs desktop, android or ios");
            if (v == "desktop") o.system = SystemProfile::Desktop;
            else if (v == "android") o.system = SystemProfile::Android;
            else if (v == "ios") o.system = SystemProfile::Ios;
            else return fail("--system must be desktop, android or ios, not " + v);
        } else if (a == "--display") {
            if (!value(v)) return fail("--display needs WxH");
            // Splits at the first x, and both halves must be whole numbers: "1080x1920x2" fails
            // because "1920x2" does not parse to its end. The size limits come after, with an
            // error of their own.
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parse_number(v.substr(0, x), w) ||
                !parse_number(v.substr(x + 1), h) || w <= 0 || h <= 0)
                return fail("--display must be WxH in pixels, not " + v);
            if (!display_usable(w, h))
                return fail("--display needs each side from " + std::to_string(kLeastSide) +
                            " to " + std::to_string(kMostSide) + " and the long side at most " +
                            std::to_string(kLongestRatio) + " times the short, not " + v);
            o.display = {static_cast<double>(w), static_cast<double>(h)};
            displayGiven = true;
        } else if (a == "--lang" || a == "--region") {
            if (!value(v) || v.empty()) return fail(a + " needs a code");
            (a == "--lang" ? o.lang : o.region) = v;
        } else if (a == "--date") {
            if (!value(v)) return fail("--date needs \"YYYY-MM-DD HH:MM:SS\"");
            // The parsed optional goes straight into the options; an empty one ends the parse, so
            // o.date is empty later only when no date was given.
            o.date = parse_datetime(v);
            if (!o.date)
                return fail("--date must be a real date and time, \"YYYY-MM-DD HH:MM:SS\", not " +
                            v);
        } else if (a == "--seed") {
            if (!value(v) || !parse_number(v, o.seed)) return fail("--seed needs a whole number");
            // Tells a given seed of 0 from no seed at all, where the runner seeds from the clock
            // instead.
            o.seeded = true;
        } else if (a == "--frames") {
            // Negative counts are refused because the default of -1 stands for no limit. Zero is
            // accepted.
            if (!value(v) || !parse_number(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number");
        } else {
            return fail("unknown option " + a);
        }
    }
    // Only the value that differs from the default counts for --draw: "--draw all" leaves
    // drawShotsOnly false and is accepted with a window too.
    if (!o.headless && (!o.screenshotDir.empty() || o.openLinks || o.fullPixels ||
                        o.layoutCheck || o.drawShotsOnly || o.paced))
        return fail("--screenshot, --open-links, --full-pixels, --layout-check, --draw shot "
                    "and --paced need --headless");
    if (o.drawShotsOnly && !o.frameTimes.empty())
        return fail("--frame-times needs every frame drawn, not --draw shot");
    if (o.fullPixels && o.system == SystemProfile::Desktop)
        return fail("--full-pixels needs a phone profile (--system android or ios)");
    std::string notice;
    // Goes by whether the option was given, not by the size, since a user may pass the default
    // 1080x1920 explicitly. This is a notice and not an error: the run goes on.
    if (displayGiven && o.system == SystemProfile::Desktop)
        notice = "--display is ignored on the desktop profile: its canvas is 576 x 1024";
    return {o, "", notice};
}

}  // namespace fortivo
