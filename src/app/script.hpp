#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace fortivo {

// One command of a headless script.
struct ScriptCommand {
    std::string name;
    std::vector<double> numbers;
    std::string text;  // shot, net, goto, expect-room, wait-room, push
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // one line, when the script is unreadable
};

ScriptParse parse_script(const std::string& text);

// Drives the engine through a script: input in canvas units, frames stepped here.
class ScriptRunner {
public:
    struct Hooks {
        std::function<void(const std::string& name)> shot;
        std::function<void(bool online)> net;
        std::function<bool()> frameLimitReached;
        // Before each frame: whether a shot may take it (the frame before a shot command, or
        // before the run's end, which shoots the last frame).
        std::function<void(bool shotFrame)> beforeFrame;
        // After each frame (a window shows it and waits for the next one).
        std::function<void()> afterFrame;
    };
    ScriptRunner(Engine& engine, Hooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}
    // 0 done, 2 a goto to no screen, 3 a failed expect-room, or an expect-room or shot left
    // unrun because the app ended or the frame limit came first (message in failure()).
    int run(const std::vector<ScriptCommand>& commands);
    const std::string& failure() const { return failure_; }

private:
    // How a command's frames meet the shots that follow it.
    enum class ShotFrames { None, Last, Every };
    static std::vector<ShotFrames> shot_frames(std::span<const ScriptCommand> commands);
    bool frame(bool last = true);
    ShotFrames shots_ = ShotFrames::None;
    // Logs why the script stopped at line; 3 when rest holds an expect-room or a shot.
    int stopped(std::span<const ScriptCommand> rest, int line);
    Engine& engine_;
    Hooks hooks_;
    std::string failure_;
};

}  // namespace fortivo
