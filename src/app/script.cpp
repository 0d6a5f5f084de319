#include "script.hpp"

#include <charconv>
#include <map>
#include <sstream>

namespace fortivo {

namespace {
// Arity of each command taking numbers; the others take one word.
const std::map<std::string, int> kNumeric = {
    {"wait", 1}, {"tap", 2}, {"press", 2}, {"move", 2}, {"release", 2}, {"drag", 5}, {"back", 0}};
const char* const kWorded[] = {"shot", "net", "goto", "expect-room"};
}  // namespace

ScriptParse parse_script(const std::string& text) {
    ScriptParse out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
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
        if (auto it = kNumeric.find(c.name); it != kNumeric.end()) {
            if (static_cast<int>(args.size()) != it->second)
                return bad(c.name + " takes " + std::to_string(it->second) + " numbers");
            for (const auto& a : args) {
                double v = 0;
                auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), v);
                if (ec != std::errc() || p != a.data() + a.size()) return bad("not a number: " + a);
                c.numbers.push_back(v);
            }
            if ((c.name == "wait" && c.numbers[0] < 0) || (c.name == "drag" && c.numbers[4] < 1))
                return bad(c.name + " needs a positive count");
        } else {
            bool known = false;
            for (const char* w : kWorded) known = known || c.name == w;
            if (!known) return bad("unknown command " + c.name);
            if (args.size() != 1) return bad(c.name + " takes one word");
            if (c.name == "net" && args[0] != "on" && args[0] != "off")
                return bad("net takes on or off");
            c.text = args[0];
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

bool ScriptRunner::frame() {
    if (engine_.ended() || (hooks_.frameLimitReached && hooks_.frameLimitReached())) return false;
    engine_.frame();
    return true;
}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const auto& c : commands) {
        if (engine_.ended()) break;
        const auto& n = c.numbers;
        double x = n.size() > 0 ? n[0] : 0, y = n.size() > 1 ? n[1] : 0;
        if (n.size() >= 2) engine_.displayMapping().toDisplay(x, y);
        if (c.name == "wait") {
            for (int i = 0; i < static_cast<int>(n[0]); ++i)
                if (!frame()) return 0;
        } else if (c.name == "tap") {
            engine_.inputPress(x, y);
            if (!frame()) return 0;
            engine_.inputRelease(x, y);
            if (!frame()) return 0;
        } else if (c.name == "press" || c.name == "move" || c.name == "release") {
            if (c.name == "press") engine_.inputPress(x, y);
            else if (c.name == "move") engine_.inputMove(x, y);
            else engine_.inputRelease(x, y);
            if (!frame()) return 0;
        } else if (c.name == "drag") {
            const int steps = static_cast<int>(n[4]);
            engine_.inputPress(x, y);
            if (!frame()) return 0;
            for (int i = 1; i <= steps; ++i) {
                double mx = n[0] + (n[2] - n[0]) * i / steps, my = n[1] + (n[3] - n[1]) * i / steps;
                engine_.displayMapping().toDisplay(mx, my);
                engine_.inputMove(mx, my);
                if (i == steps) engine_.inputRelease(mx, my);
                if (!frame()) return 0;
            }
        } else if (c.name == "back") {
            engine_.inputBack();
            if (!frame()) return 0;
        } else if (c.name == "shot") {
            if (hooks_.shot) hooks_.shot(c.text);
        } else if (c.name == "net") {
            if (hooks_.net) hooks_.net(c.text == "on");
        } else if (c.name == "goto") {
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
            if (!frame()) return 0;
        } else if (c.name == "expect-room") {
            const ScreenDef& cur = engine_.current();
            if (cur.name != c.text && std::to_string(cur.number) != c.text) {
                failure_ = "script line " + std::to_string(c.line) + ": expected screen " + c.text +
                           ", the screen is " + cur.name;
                return 3;
            }
        }
    }
    return 0;
}

}  // namespace fortivo
