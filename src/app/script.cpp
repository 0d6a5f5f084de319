/*
 * Reads a text script into commands, then plays them against the engine frame by frame.
 * parse_script() checks words, counts and ranges up front, so run() can index a command's numbers
 * without testing them again. run() feeds input and steps the engine through frame(), which calls
 * the hooks around each drawn frame and refuses to draw once the app has ended or the frame limit
 * is reached. A refusal goes through stopped(), which decides whether the commands left unrun make
 * the run a failure.
 */
#include "script.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace fortivo {

namespace {
// Arity of each command taking numbers; the others take one word.
const std::map<std::string, int> kNumeric = {
    {"wait", 1}, {"wait-replies", 1}, {"tap", 2}, {"press", 2}, {"move", 2}, {"release", 2},
    {"drag", 5}, {"back", 0}};
// wait-replies N: frames while a request awaits its reply, at most N (a server slower than usual).
const char* const kWorded[] = {"shot", "net", "goto", "expect-room"};
// wait-room NAME N: frames until the screen is NAME, at most N (a road through the servers).
constexpr const char* kWaitRoom = "wait-room";
// push DATA: a received remote push whose data text is the rest of the line.
constexpr const char* kPush = "push";
// Frame counts are run by an int loop; points are canvas units, far beyond any screen is an error.
constexpr long long kMostFrames = std::numeric_limits<int>::max();
constexpr double kFarthest = 1e6;

// wait's count and drag's step count: whole frames.
bool whole_frames(const std::string& a, long long least, double& out) {
    // Parsing into a long long lets a count too big for an int reach the range test instead of
    // wrapping: 3000000000 parses, then fails against kMostFrames. The end pointer must reach the
    // end of the word, so 10x and 2.5 are refused.
    long long v = 0;
    auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), v);
    if (ec != std::errc() || p != a.data() + a.size() || v < least || v > kMostFrames) return false;
    out = static_cast<double>(v);
    return true;
}

// Negative and exponent forms pass, so 1e3 is 1000. from_chars also accepts inf and nan, which is
// why isfinite is tested.
bool coordinate(const std::string& a, double& out) {
    auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), out);
    return ec == std::errc() && p == a.data() + a.size() && std::isfinite(out) &&
           std::abs(out) <= kFarthest;
}

// Tells frame counts from coordinates by position. In drag the first four numbers are the start
// and end points, and index 4 is the step count.
bool counted(const std::string& name, std::size_t index) {
    return name == "wait" || name == "wait-replies" || (name == "drag" && index == 4);
}

// A shot is a file in the screenshot folder, never a path out of it.
bool plain_file_name(const std::string& s) {
    return s.find('/') == std::string::npos && s.find("..") == std::string::npos;
}
}  // namespace

// Stops at the first bad line and returns its error with no commands, so a caller never gets half
// a script. Empty text gives neither commands nor an error.
ScriptParse parse_script(const std::string& text) {
    ScriptParse out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The cut comes before the line is split and applies to push as well, so a push's data
        // ends at the first #.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        ScriptCommand c;
        c.line = lineNo;
        if (!(words >> c.name)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        auto bad = [&](const std::string& why) {
            out.error = "script line " + std::to_string(lineNo) + ": " + why;
            out.commands.clear();
            return out;
        };
        if (c.name == kPush) {
            // The data is taken from the raw line, not from args, to keep its inner spacing: "push
            // a  b" has from 6 and to 9, giving "a  b". The 4 is the length of push. For a bare
            // push ending in a carriage return, from is 4 and to is 3, which the next test
            // catches.
            const auto from = raw.find_first_not_of(" \t", raw.find(kPush) + 4);
            const auto to = raw.find_last_not_of(" \t\r");
            if (from == std::string::npos || to < from) return bad("push takes the push's data text");
            c.text = raw.substr(from, to - from + 1);
        } else if (c.name == kWaitRoom) {
            double most = 0;
            if (args.size() != 2 || !whole_frames(args[1], 1, most))
                return bad("wait-room takes a screen and a whole number of frames from 1 to " +
                           std::to_string(kMostFrames));
            c.text = args[0];
            c.numbers.push_back(most);
        } else if (auto it = kNumeric.find(c.name); it != kNumeric.end()) {
            if (static_cast<int>(args.size()) != it->second)
                return bad(c.name + " takes " + std::to_string(it->second) + " numbers");
            for (std::size_t i = 0; i < args.size(); ++i) {
                double v = 0;
                if (counted(c.name, i)) {
                    // run() divides by drag's step count, so it must be at least 1. A wait of 0 is
                    // allowed and draws nothing.
                    const long long least = c.name == "drag" ? 1 : 0;
                    if (!whole_frames(args[i], least, v))
                        return bad(c.name + " takes a whole number of frames from " +
                                   std::to_string(least) + " to " + std::to_string(kMostFrames) +
                                   ", not " + args[i]);
                } else if (!coordinate(args[i], v)) {
                    return bad(c.name + " takes finite canvas coordinates, not " + args[i]);
                }
                c.numbers.push_back(v);
            }
        } else {
            bool known = false;
            for (const char* w : kWorded) known = known || c.name == w;
            if (!known) return bad("unknown command " + c.name);
            if (args.size() != 1) return bad(c.name + " takes one word");
            if (c.name == "net" && args[0] != "on" && args[0] != "off")
                return bad("net takes on or off");
            if (c.name == "shot" && !plain_file_name(args[0]))
                return bad("shot takes a file name without / or .., not " + args[0]);
            c.text = args[0];
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

// A shot takes the frame of the last command before it that certainly draws one; commands on
// the way that may draw none (a wait for replies or a screen) may each have drawn it.
std::vector<ScriptRunner::ShotFrames> ScriptRunner::shot_frames(std::span<const ScriptCommand> all) {
    std::vector<ShotFrames> marks(all.size(), ShotFrames::None);
    const auto mark = [&](std::size_t shot) {
        // Testing before the decrement starts the walk at the command before the shot and ends it
        // after index 0 without wrapping the unsigned index. Commands matching neither branch,
        // such as net or wait 0, draw no frame and are passed over. For wait 5, wait-replies 10,
        // shot a, the marks are Last, Every, None.
        for (std::size_t j = shot; j-- > 0;) {
            const ScriptCommand& c = all[j];
            if (c.name == "wait-replies" || c.name == kWaitRoom) {
                marks[j] = ShotFrames::Every;
            } else if ((c.name == "wait" && c.numbers[0] >= 1) || c.name == "tap" || c.name == "press" ||
                       c.name == "move" || c.name == "release" || c.name == "drag" ||
                       c.name == "back" || c.name == "goto") {
                if (marks[j] == ShotFrames::None) marks[j] = ShotFrames::Last;
                return;
            }
        }
    };
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == "shot") mark(i);
    mark(all.size());
    return marks;
}

// False means no frame was drawn and the caller must stop. An app that ends during this frame
// still gives true; the next call or the next command notices it. The last flag matters only for a
// command marked Last.
bool ScriptRunner::frame(bool last) {
    if (engine_.ended() || (hooks_.frameLimitReached && hooks_.frameLimitReached())) return false;
    if (hooks_.beforeFrame)
        hooks_.beforeFrame(shots_ == ShotFrames::Every || (shots_ == ShotFrames::Last && last));
    engine_.frame();
    if (hooks_.afterFrame) hooks_.afterFrame();
    return true;
}

int ScriptRunner::stopped(std::span<const ScriptCommand> rest, int line) {
    const bool ended = engine_.ended();
    const std::string why = ended ? "the app ended" : "the frame limit was reached";
    engine_.log().write(
        {"SCRIPT", ended ? "APP ENDED" : "FRAME LIMIT REACHED", "LINE " + std::to_string(line)});
    // Only the first check or shot in rest is reported. With a shot on a later line the result is
    // 3; with only taps and waits left it is 0.
    for (const auto& c : rest) {
        if (c.name != "expect-room" && c.name != "wait-room" && c.name != "shot") continue;
        failure_ = "script line " + std::to_string(c.line) + ": " + c.name + " " + c.text +
                   " did not run: " + why + " at line " + std::to_string(line);
        return 3;
    }
    return 0;
}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    const std::span<const ScriptCommand> all(commands);
    // Only beforeFrame uses the marks, so without that hook they are not computed.
    const std::vector<ShotFrames> shots = hooks_.beforeFrame ? shot_frames(all) : std::vector<ShotFrames>();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& c = all[i];
        shots_ = shots.empty() ? ShotFrames::None : shots[i];
        // This command has not started, so it counts among those left unrun, and the line reported
        // is that of the command before it, or 0 when there is none.
        if (engine_.ended()) return stopped(all.subspan(i), i == 0 ? 0 : all[i - 1].line);
        // The app ended or the frame limit came within this command: the rest does not run.
        const auto cut = [&] { return stopped(all.subspan(i + 1), c.line); };
        const auto& n = c.numbers;
        double x = n.size() > 0 ? n[0] : 0, y = n.size() > 1 ? n[1] : 0;
        // Converts the first point in place from canvas to display units. A drag's later points
        // are converted one by one below.
        if (n.size() >= 2) engine_.displayMapping().toDisplay(x, y);
        const auto onScreen = [&] {
            const ScreenDef& cur = engine_.current();
            return cur.name == c.text || std::to_string(cur.number) == c.text;
        };
        if (c.name == "wait") {
            for (int f = 0; f < static_cast<int>(n[0]); ++f)
                if (!frame(f + 1 == static_cast<int>(n[0]))) return cut();
        } else if (c.name == "wait-replies") {
            // The test comes before each frame, so nothing is drawn when no reply is awaited.
            // Running out of frames is not a failure.
            for (int f = 0; f < static_cast<int>(n[0]) && engine_.awaitedReplies() > 0; ++f)
                if (!frame()) return cut();
        } else if (c.name == "tap") {
            // Press and release get a frame each. Passing false for the first means a following
            // shot is offered only the release frame.
            engine_.inputPress(x, y);
            if (!frame(false)) return cut();
            engine_.inputRelease(x, y);
            if (!frame()) return cut();
        } else if (c.name == "press" || c.name == "move" || c.name == "release") {
            if (c.name == "press") engine_.inputPress(x, y);
            else if (c.name == "move") engine_.inputMove(x, y);
            else engine_.inputRelease(x, y);
            if (!frame()) return cut();
        } else if (c.name == "drag") {
            const int steps = static_cast<int>(n[4]);
            engine_.inputPress(x, y);
            if (!frame(steps < 1)) return cut();
            for (int k = 1; k <= steps; ++k) {
                // Interpolates in canvas units and converts afterwards: drag 100 200 300 200 4
                // moves x through 150, 200, 250 and 300. The release shares the frame of the last
                // move, so a drag takes steps + 1 frames.
                double mx = n[0] + (n[2] - n[0]) * k / steps, my = n[1] + (n[3] - n[1]) * k / steps;
                engine_.displayMapping().toDisplay(mx, my);
                engine_.inputMove(mx, my);
                if (k == steps) engine_.inputRelease(mx, my);
                if (!frame(k == steps)) return cut();
            }
        } else if (c.name == "back") {
            engine_.inputBack();
            if (!frame()) return cut();
        } else if (c.name == "shot") {
            if (hooks_.shot) hooks_.shot(c.text);
        } else if (c.name == "net") {
            if (hooks_.net) hooks_.net(c.text == "on");
        } else if (c.name == kPush) {
            if (engine_.services().push) engine_.services().push->receive(c.text);
        } else if (c.name == "goto") {
            // A name wins over a number. Otherwise the whole word must be a number the engine has
            // a screen for, so 12x fails with status 2.
            int number = engine_.screenNumber(c.text);
            if (number < 0) {
                int v = -1;
                auto [p, ec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), v);
                if (ec == std::errc() && p == c.text.data() + c.text.size() && engine_.screen(v))
                    number = v;
            }
            if (number < 0) {
                failure_ = "script line " + std::to_string(c.line) + ": no screen " + c.text;
                return 2;
            }
            engine_.gotoScreen(number);
            if (!frame()) return cut();
        } else if (c.name == "expect-room" || c.name == kWaitRoom) {
            // expect-room checks at once, without a frame. wait-room draws until the screen
            // matches or its count is used up, then meets the same check.
            if (c.name == kWaitRoom)
                for (int f = 0; f < static_cast<int>(n[0]) && !onScreen(); ++f)
                    if (!frame()) return cut();
            if (!onScreen()) {
                failure_ = "script line " + std::to_string(c.line) + ": expected screen " + c.text +
                           ", the screen is " + engine_.current().name;
                return 3;
            }
        }
    }
    // Catches an app that ended in the last command's final frame. With nothing left unrun this
    // only logs and returns 0.
    if (engine_.ended() && !all.empty()) return stopped({}, all.back().line);
    return 0;
}

}  // namespace fortivo
