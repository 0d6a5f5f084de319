#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "platform/fake/fake_http.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/fake/recording_audio.hpp"
#include "platform/fake/recording_canvas.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {
class SdlCanvas;
}

namespace fortivo::test {

// A folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Root reads files whatever their mode. While this lives, file access on this thread is
// checked as for an ordinary user owning `dir`, so a mode-000 file is unreadable there too.
class PlainUserAccess {
public:
    explicit PlainUserAccess(const std::filesystem::path& dir);
    ~PlainUserAccess();
    PlainUserAccess(const PlainUserAccess&) = delete;
    PlainUserAccess& operator=(const PlainUserAccess&) = delete;

private:
    bool switched_ = false;
};

struct TestOptions {
    DateTime date{2026, 3, 2, 9, 30, 0, 1};
    std::uint64_t seed = 7;
    SystemProfile system = SystemProfile::Desktop;
    std::string language = "en", region = "GB";
    bool online = true;
    bool startApp = true;  // build screen 0 at once
    std::optional<Screen> startAt;  // or build this screen at once, instead of screen 0
    Size display{1080, 1920};
    // The canvas knows the shipped pictures and strips (their frames and sizes); else none.
    bool assetPictures = false;
    // A data folder of the test's own (a second start on the same files); else a fresh one.
    std::filesystem::path dataDir;
};

// The whole app on fake services in a temporary data folder, with a fixed clock and seed.
class TestApp {
public:
    explicit TestApp(TestOptions options = {});
    ~TestApp();
    // Builds the first screen of an app made with startApp false, after the test's set-up.
    void startAt(Screen s);
    void startAt(int number);  // a test screen's number

    Engine& engine() { return app_->engine(); }
    Services& services() { return services_; }
    RecordingCanvas& canvas() { return *canvas_; }
    // Swaps the recording canvas for the off-screen SDL canvas with the real fonts and pictures,
    // for tests of what is drawn in pixels; canvas() is gone from then on.
    SdlCanvas& drawWithSdl();
    RecordingAudio& audio() { return *audio_; }
    FakeHttp& http() { return *http_; }
    FakeDevice& device() { return *device_; }
    SteppedClock& clock() { return *clock_; }
    RecordingLog& log() { return *log_; }
    RecordingLinks& links() { return *links_; }
    FakeMessageBox& messageBox() { return *messageBox_; }
    FakeSocialNetwork& social() { return *social_; }
    MemoryNotifications& notifications() { return *notifications_; }
    FakePush& push() { return *push_; }
    const std::filesystem::path& dataDir() const { return services_.paths.data; }

    // A test screen on this app instance; build runs when the screen starts.
    int addTestScreen(const std::string& name, std::function<void(Engine&)> build,
                      double w = 576, double h = 1024);

    void step(int frames = 1);
    // Steps frames until `held()` holds, at most `frames` of them; whether it holds at the end.
    // `each`, if given, runs after every frame (to answer the requests it made, say).
    template <class Held>
    bool stepUntil(Held held, int frames) {
        return stepUntil(held, frames, [] {});
    }
    template <class Held, class Each>
    bool stepUntil(Held held, int frames, Each each) {
        for (int i = 0; i < frames && !held(); ++i) {
            step();
            each();
        }
        return held();
    }
    // Steps frames until the screen on is `name` (or `screen`), at most `frames`; whether it is.
    bool stepToScreen(const std::string& name, int frames);
    bool stepToScreen(Screen screen, int frames);
    // Finger input in canvas units; tap presses for one frame, then releases.
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);
    void drag(double x1, double y1, double x2, double y2, int frames);
    void back();
    void secondaryClick(double x, double y);
    // Taps the confirm or cancel button of the platform's dialog once it shows, within `frames`;
    // false when none showed.
    bool answerDialog(bool confirm, int frames = 30);

    std::string screenName() { return engine().current().name; }
    template <class T>
    T* first() {
        auto v = engine().all<T>();
        return v.empty() ? nullptr : v.front();
    }
    std::string readFile(const std::string& relative) const;
    bool fileExists(const std::string& relative) const;

private:
    TempDir data_;
    Services services_;
    RecordingCanvas* canvas_;
    RecordingAudio* audio_;
    FakeHttp* http_;
    FakeDevice* device_;
    SteppedClock* clock_;
    RecordingLog* log_;
    RecordingLinks* links_;
    FakeMessageBox* messageBox_;
    FakeSocialNetwork* social_;
    MemoryNotifications* notifications_;
    FakePush* push_;
    std::unique_ptr<App> app_;
};

// Where in the last frame's calls the full-screen share veil (black at 0.9) was drawn, or
// calls().size() when it was not.
std::size_t share_veil_call(TestApp& app);

// Where a picture generator writes for a look by eye: the folder the environment's `var` names,
// else build/pictures/<sub>. They run with the other tests, so none is skipped.
std::string picture_folder(const char* var, const char* sub);

// One look of the screenshot tests: a profile (its name begins the shot files' names) on its
// display, in one language.
struct ShotLook {
    const char* profile;
    SystemProfile system;
    Size display;
    const char* lang;
    // An app on this profile and display that has not started.
    TestOptions options() const;
    // Where this look's shots begin in `dir`: dir/PROFILE_LANG_.
    std::string stem(const std::string& dir) const;
};
// Every profile in every language: the desktop (on `desktop`) then the phone on 1080x2340,
// each in it, es and en.
std::vector<ShotLook> shot_looks(Size desktop = {1080, 1920});
// The screenshot tests' folder, $FORTIVO_SHOT_DIR or build/pictures/shots, made if missing.
std::string shot_folder();

}  // namespace fortivo::test
