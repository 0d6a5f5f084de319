#pragma once
#include <memory>

#include "app/app.hpp"
#include "platform/fake/fake_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/fake/recording_audio.hpp"
#include "platform/fake/recording_canvas.hpp"

namespace fortivo::bench {

// The engine on fake services, on an empty screen of its own.
class BenchApp {
public:
    BenchApp() {
        s_.canvas = std::make_unique<RecordingCanvas>();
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
        ScreenDef d;
        d.number = 0;
        d.name = "BENCH";
        engine_->addScreen(d);
        engine_->start(0);
    }
    Engine& engine() { return *engine_; }

private:
    Services s_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace fortivo::bench
