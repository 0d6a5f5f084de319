#pragma once
#include <memory>
#include <vector>

#include "platform/engine.hpp"
#include "platform/fake/fake_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/fake/recording_audio.hpp"
#include "platform/fake/recording_canvas.hpp"
#include "shell/globals.hpp"

namespace fortivo::bench {

// The engine with the app's globals on fake services, started on the first of its screens
// (an empty one when none is given); the canvas is a recording one unless given.
class BenchApp {
public:
    explicit BenchApp(std::unique_ptr<Canvas> canvas = nullptr, std::vector<ScreenDef> screens = {}) {
        s_.canvas = canvas ? std::move(canvas) : std::make_unique<RecordingCanvas>();
        s_.audio = std::make_unique<RecordingAudio>();
        s_.http = std::make_unique<FakeHttp>();
        s_.device = std::make_unique<FakeDevice>();
        s_.clock = std::make_unique<SteppedClock>(DateTime{2026, 3, 2, 9, 0, 0, 1});
        s_.log = std::make_unique<RecordingLog>();
        s_.links = std::make_unique<RecordingLinks>();
        s_.messageBox = std::make_unique<FakeMessageBox>();
        s_.social = std::make_unique<FakeSocialNetwork>();
        s_.notifications = std::make_unique<MemoryNotifications>();
        s_.push = std::make_unique<FakePush>();
        engine_ = std::make_unique<Engine>(s_);
        engine_->setAppState(&globals_);
        if (screens.empty()) {
            ScreenDef d;
            d.number = 0;
            d.name = "BENCH";
            screens.push_back(d);
        }
        for (auto& d : screens) engine_->addScreen(std::move(d));
        engine_->start(0);
    }
    Engine& engine() { return *engine_; }

private:
    Services s_;
    Globals globals_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace fortivo::bench
