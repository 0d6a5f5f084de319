/*
 * Sets up what the tests share: temporary folders, an app on fake services, input in canvas units,
 * and the folders and looks for screenshots. TestApp fills each service slot, keeps a plain
 * pointer to most of the fakes, then builds the App on those services and starts a screen if
 * asked. Input methods convert their point to display units, hand it to the engine and step a
 * frame, so their effect can be checked at once. Saves may still be on their way when a call
 * returns, which is why both destructors wait for them before a folder goes.
 */
#include <cstdlib>
#include "test_app.hpp"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>

#include <sys/fsuid.h>
#include <unistd.h>

#include "platform/desktop_services.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "platform/ini_file.hpp"

namespace fortivo::test {

TempDir::TempDir() {
    // The counter separates folders within a process, the process id those of tests running side
    // by side, and the random number those of an earlier run with the same id.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("fortivo-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

// Saves still on their way into the folder land (or fail) before it goes.
TempDir::~TempDir() {
    save_wait_all();
    // With an error code remove_all does not throw on a file it can't delete, which in a
    // destructor would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

PlainUserAccess::PlainUserAccess(const std::filesystem::path& dir) {
    if (::geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    // The folder changes owner first so that the switched user can still work in it. Only the
    // folder itself is handed over, not files already inside; if this fails, nothing is switched.
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return;
    ::setfsuid(kNobody);
    switched_ = true;
}

PlainUserAccess::~PlainUserAccess() {
    // Going back to 0 is right because only a process with effective user 0 gets as far as
    // switching.
    if (switched_) ::setfsuid(0);
}

namespace {
// Makes a service, keeps a pointer to it for the test and moves it into its slot.
template <class T, class Slot, class... A>
T* install(Slot& slot, A&&... args) {
    // The pointer is valid only while the slot holds this object; whoever replaces the service has
    // to stop using it.
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    T* kept = made.get();
    slot = std::move(made);
    return kept;
}
}  // namespace

TestApp::TestApp(TestOptions o) {
    // data_ makes its folder even when the test brings its own; it then just stays unused. As the
    // first member it is destroyed last, after the app and the services.
    services_.paths.data = o.dataDir.empty() ? data_.path() : o.dataDir;
    services_.paths.content = FORTIVO_CONTENT_DIR;
    services_.paths.assets = FORTIVO_ASSETS_DIR;
    services_.paths.sounds = FORTIVO_SOUNDS_DIR;

    canvas_ = o.assetPictures ? install<RecordingCanvas>(services_.canvas, services_.paths.assets)
                              : install<RecordingCanvas>(services_.canvas);
    audio_ = install<RecordingAudio>(services_.audio);
    http_ = install<FakeHttp>(services_.http);
    device_ = install<FakeDevice>(services_.device);
    device_->system_ = o.system;
    device_->language_ = o.language;
    device_->region_ = o.region;
    device_->online_ = o.online;
    device_->display_ = o.display;
    clock_ = install<SteppedClock>(services_.clock, o.date);
    log_ = install<RecordingLog>(services_.log);
    links_ = install<RecordingLinks>(services_.links);
    messageBox_ = install<FakeMessageBox>(services_.messageBox);
    install<LocalAnalytics>(services_.analytics, services_.paths.data);
    social_ = install<FakeSocialNetwork>(services_.social);
    notifications_ = install<MemoryNotifications>(services_.notifications);
    push_ = install<FakePush>(services_.push);
    services_.random.seed(o.seed);

    app_ = std::make_unique<App>(services_);
    // The canvas is always 1024 high. A phone's width follows its display: 1080 x 2340 gives 1024
    // * 1080 / 2340, about 472.6, while the desktop keeps 576 whatever the display.
    const double w = o.system == SystemProfile::Desktop
                         ? 576
                         : 1024.0 * device_->display_.w / device_->display_.h;
    engine().setCanvasSize(w, 1024);
    engine().view() = View{0, 0, w, 1024, true};
    engine().setOverlaySize(w, 1024);
    // startAt wins over startApp. With neither, no screen is built and the test can still change
    // services or globals.
    if (o.startAt) startAt(*o.startAt);
    else if (o.startApp) app_->start();
}

void TestApp::startAt(int number) { engine().start(number); }
void TestApp::startAt(Screen s) { startAt(number_of(s)); }

// The app's end, as a run's: what it saved is on disk before its folder goes.
TestApp::~TestApp() {
    // Left to the member destructors, the app would go after the wait below, and a save made on
    // its way out could be missed by a second app on the same dataDir.
    app_.reset();
    save_wait_all();
}

int TestApp::addTestScreen(const std::string& name, std::function<void(Engine&)> build, double w,
                           double h) {
    ScreenDef d;
    d.name = name;
    d.width = w;
    d.height = h;
    d.build = std::move(build);
    engine().addScreen(d);
    return engine().screenNumber(name);
}

void TestApp::step(int frames) {
    // An engine that has ended gets no more frames, so fewer than asked may run.
    for (int i = 0; i < frames && !engine().ended(); ++i) engine().frame();
}

bool TestApp::stepToScreen(const std::string& name, int frames) {
    return stepUntil([&] { return screenName() == name; }, frames);
}

bool TestApp::stepToScreen(Screen screen, int frames) {
    return stepUntil([&] { return engine().currentScreen() == number_of(screen); }, frames);
}

void TestApp::press(double x, double y) {
    // toDisplay changes x and y in place. They are this method's own copies, so tap() can pass the
    // same canvas point to press() and release().
    engine().displayMapping().toDisplay(x, y);
    engine().inputPress(x, y);
    step();
}

void TestApp::move(double x, double y) {
    engine().displayMapping().toDisplay(x, y);
    engine().inputMove(x, y);
    step();
}

void TestApp::release(double x, double y) {
    engine().displayMapping().toDisplay(x, y);
    engine().inputRelease(x, y);
    step();
}

void TestApp::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

bool TestApp::answerDialog(bool confirm, int frames) {
    if (!stepUntil([&] { return engine().dialogShown(); }, frames)) return false;
    // The layout is read once the dialog shows, and the tap goes to the middle of the button,
    // clear of its edges.
    const Engine::NoticeBox b = confirm ? engine().dialogLayout().confirm : engine().dialogLayout().cancel;
    tap((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    return true;
}

void TestApp::drag(double x1, double y1, double x2, double y2, int frames) {
    press(x1, y1);
    // Counting from 1 puts the last move on the end point: from y 900 to 300 in 8 frames the moves
    // go to 825, 750 and so on to 300. With press and release the drag takes frames + 2 steps.
    for (int i = 1; i <= frames; ++i)
        move(x1 + (x2 - x1) * i / frames, y1 + (y2 - y1) * i / frames);
    release(x2, y2);
}

void TestApp::back() {
    engine().inputBack();
    step();
}

void TestApp::secondaryClick(double x, double y) {
    engine().displayMapping().toDisplay(x, y);
    engine().inputPress(x, y, true);
    step();
    engine().inputRelease(x, y, true);
    step();
}

std::string TestApp::readFile(const std::string& relative) const {
    return file_read_all(dataDir() / relative);
}

bool TestApp::fileExists(const std::string& relative) const {
    return file_exists(dataDir() / relative) || std::filesystem::exists(dataDir() / relative);
}

SdlCanvas& TestApp::drawWithSdl() {
    auto* sdl = new SdlCanvas(services_.paths.assets, [](const std::string&) {});
    services_.canvas.reset(sdl);
    // The reset destroyed the recording canvas, so its pointer is cleared. The services own the
    // new one.
    canvas_ = nullptr;
    return *sdl;
}

std::size_t share_veil_call(TestApp& app) {
    const auto& calls = app.canvas().calls();
    const ShellGlobals& g = global(app.engine());
    // calls.size() stands for not found. The loop runs on after a match, so the last veil counts,
    // and the comparison is exact: a rectangle one unit short is no veil.
    std::size_t velo = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const RecordingCanvas::Call& k = calls[i];
        if (k.kind == "rect" && k.x == 0 && k.y == 0 && k.x2 == g.Larghezza && k.y2 == g.Altezza && k.alpha == 0.9)
            velo = i;
    }
    return velo;
}

std::string picture_folder(const char* var, const char* sub) {
    // A variable that is set but empty counts as not set.
    if (const char* d = std::getenv(var); d && *d) return d;
    return std::string(FORTIVO_BINARY_DIR) + "/pictures/" + sub;
}

TestOptions ShotLook::options() const {
    // lang is not passed on: the app's language stays at the TestOptions default, and lang shows
    // only in the file names.
    TestOptions o;
    o.startApp = false;
    o.system = system;
    o.display = display;
    return o;
}

std::string ShotLook::stem(const std::string& dir) const {
    return dir + "/" + profile + "_" + lang + "_";
}

std::vector<ShotLook> shot_looks(Size desktop) {
    std::vector<ShotLook> looks;
    // The profile is the outer loop, so the three desktop looks come before the three phone ones.
    // The desktop parameter does not touch the phone's display.
    for (const auto& [profile, system, display] :
         {std::tuple{"desktop", SystemProfile::Desktop, desktop},
          std::tuple{"android", SystemProfile::Android, Size{1080, 2340}}})
        for (const char* lang : {"it", "es", "en"}) looks.push_back({profile, system, display, lang});
    return looks;
}

std::string shot_folder() {
    const std::string dir = picture_folder("FORTIVO_SHOT_DIR", "shots");
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace fortivo::test
