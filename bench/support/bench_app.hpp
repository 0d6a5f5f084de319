#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "platform/desktop_services.hpp"
#include "platform/sdl/sdl_canvas.hpp"

#include "platform/engine.hpp"
#include "platform/fake/fake_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/fake/recording_audio.hpp"
#include "platform/fake/recording_canvas.hpp"
#include "app/globals.hpp"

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

// The device a screen benchmark runs as: the desktop at 576 x 1024, or the phone whose
// 1080 x 2340 display gives a canvas 472.6 units wide.
struct Profile {
    const char* name;
    SystemProfile system;
    Size display;
};
inline constexpr Profile kDesktop{"desktop", SystemProfile::Desktop, {1080, 1920}};
inline constexpr Profile kPhone{"phone", SystemProfile::Android, {1080, 2340}};

// Registers a screen benchmark `fn(state, profile)` on both profiles, named fn/desktop and
// fn/phone, each with the settings that follow: BENCHMARK_PROFILES(BM_X, ->Arg(1)->Unit(...)).
#define BENCHMARK_PROFILES(fn, ...)                                  \
    BENCHMARK_CAPTURE(fn, desktop, ::fortivo::bench::kDesktop) __VA_ARGS__; \
    BENCHMARK_CAPTURE(fn, phone, ::fortivo::bench::kPhone) __VA_ARGS__

// The whole app drawing off-screen with the SDL canvas, on fake services and a data folder
// of its own, as a desktop at 576 x 1024 (or the profile and display given); started on its
// first screen.
class ScreenApp {
public:
    ScreenApp(const std::string& language, const Profile& profile)
        : ScreenApp(language, profile.system, profile.display) {}
    explicit ScreenApp(const Profile& profile) : ScreenApp("it", profile) {}
    explicit ScreenApp(const std::string& language = "it", SystemProfile system = SystemProfile::Desktop,
                       Size display = {1080, 1920}) {
        data_ = std::filesystem::temp_directory_path() /
                ("fortivo-bench-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        s_.paths = {data_, FORTIVO_CONTENT_DIR, FORTIVO_ASSETS_DIR, FORTIVO_SOUNDS_DIR};
        auto canvas = std::make_unique<SdlCanvas>(s_.paths.assets, nullptr);
        canvas_ = canvas.get();
        s_.canvas = std::move(canvas);
        s_.audio = std::make_unique<RecordingAudio>();
        auto http = std::make_unique<FakeHttp>();
        http_ = http.get();
        s_.http = std::move(http);
        auto device = std::make_unique<FakeDevice>();
        device->language_ = language;
        device->system_ = system;
        device->display_ = display;
        s_.device = std::move(device);
        s_.clock = std::make_unique<SteppedClock>(DateTime{2026, 3, 2, 9, 0, 0, 1});
        s_.log = std::make_unique<RecordingLog>();
        s_.links = std::make_unique<RecordingLinks>();
        s_.messageBox = std::make_unique<FakeMessageBox>();
        s_.analytics = std::make_unique<LocalAnalytics>(data_);
        s_.social = std::make_unique<FakeSocialNetwork>();
        s_.notifications = std::make_unique<MemoryNotifications>();
        s_.push = std::make_unique<FakePush>();
        s_.random.seed(7);
        app_ = std::make_unique<App>(s_);
        const double w = system == SystemProfile::Desktop ? 576 : 1024.0 * display.w / display.h;
        engine().setCanvasSize(w, 1024);
        engine().view() = View{0, 0, w, 1024, true};
        engine().setOverlaySize(w, 1024);
        app_->start();
    }
    ~ScreenApp() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    Engine& engine() { return app_->engine(); }
    SdlCanvas& canvas() { return *canvas_; }
    const std::filesystem::path& dataDir() const { return data_; }
    FakeHttp& http() { return *http_; }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine().frame();
    }
    // A finger drag in canvas units over `frames` frames, then `settle` frames more.
    void drag(double x, double y1, double y2, int frames, int settle) {
        engine().inputPress(x, y1);
        step(1);
        for (int i = 1; i <= frames; ++i) {
            const double y = y1 + (y2 - y1) * i / frames;
            engine().inputMove(x, y);
            if (i == frames) engine().inputRelease(x, y);
            step(1);
        }
        step(settle);
    }

private:
    std::filesystem::path data_;
    Services s_;
    SdlCanvas* canvas_ = nullptr;
    FakeHttp* http_ = nullptr;
    std::unique_ptr<App> app_;
};

}  // namespace fortivo::bench
