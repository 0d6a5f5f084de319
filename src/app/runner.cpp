#include "runner.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/app.hpp"
#include "app/layout_exemptions.hpp"
#include "app/script.hpp"
#include "consent/account_protocol.hpp"
#include "platform/curl_http.hpp"
#include "platform/social_client.hpp"
#include "platform/desktop_services.hpp"
#include "platform/device_push.hpp"
#include "platform/file_notifications.hpp"
#include "platform/folders.hpp"
#include "platform/frame_cadence.hpp"
#include "platform/fake/fake_services.hpp"
#include "platform/ini_file.hpp"
#include "platform/layout_check.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_message_box.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/shot_writer.hpp"
#include "platform/stop_signals.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"

namespace fortivo {

namespace {

int fail(const std::string& why) {
    std::cerr << "fortivo: " << why << '\n';
    return kExitBadInput;
}

// The run's exit status: of the failures met, the smallest code.
class RunStatus {
public:
    void add(int code) {
        if (code != 0 && (code_ == 0 || code < code_)) code_ = code;
    }
    int code() const { return code_; }

private:
    int code_ = 0;
};

// At the end of a run: the process's peak resident memory (VmHWM).
void log_peak_memory(Engine& e) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) {
            e.log().write({"MEMORY", "PEAK", std::to_string(std::atol(line.c_str() + 6)) + " KB"});
            return;
        }
}

// The saves that failed, logged, and the stop signal, added to the status once the loop ends.
int finish(Engine& e, RunStatus& status) {
    save_wait_all();
    e.reportSaveFailures();
    if (e.saveFailures() > 0) status.add(kExitSaveFailed);
    if (const int sig = stop_signal_received()) status.add(128 + sig);
    log_peak_memory(e);
    return status.code();
}

// Links never lead to the app's private servers, so an address in the log is a public page.
std::vector<std::string> private_servers() { return {account_endpoint().base}; }

// Headless runs never start a browser: the link is only written to the log.
class LoggedLinks : public Links {
public:
    explicit LoggedLinks(Log& log) : log_(log), privateServers_(private_servers()) {}
    bool open(const std::string& url, const std::string& /*target*/) override {
        if (!link_allowed(url, privateServers_)) return false;
        log_.write({"LINK", "OPEN", url});
        return true;
    }

private:
    Log& log_;
    std::vector<std::string> privateServers_;
};

class LoggedMessageBox : public MessageBox {
public:
    explicit LoggedMessageBox(Log& log) : log_(log) {}
    void show(const std::string& text) override {
        log_.write({"MESSAGE", "SHOWN"});
        if (notice) notice(text);
    }
    bool ask(const std::string& /*text*/) override {
        log_.write({"MESSAGE", "ASKED", "YES"});
        return true;
    }

    std::function<void(const std::string&)> notice;

private:
    Log& log_;
};

struct Built {
    Services services;
    DesktopDevice* device = nullptr;
    SdlCanvas* canvas = nullptr;
    LoggedMessageBox* loggedBox = nullptr;
    SdlMessageBox* sdlBox = nullptr;
    DevicePush* push = nullptr;
    CurlHttp* http = nullptr;
    CurlHttp* socialHttp = nullptr;
    // An online run loads libcurl beside the frame thread, so the first request's frame does
    // not load it; joined before the services go.
    std::jthread curlLoader;
};

void build_services(const Options& o, Built& b) {
    Services& s = b.services;
    s.paths.data = o.dataDir;
    s.paths.content = o.contentDir;
    s.paths.assets = FORTIVO_ASSETS_DIR;
    s.paths.sounds = FORTIVO_SOUNDS_DIR;
    s.log = std::make_unique<StderrLog>();
    Log* log = s.log.get();
    auto logFn = [log](const std::string& line) { log->line(line); };

    auto canvas = std::make_unique<SdlCanvas>(s.paths.assets, logFn);
    b.canvas = canvas.get();
    s.canvas = std::move(canvas);
    s.audio = std::make_unique<SdlAudio>(s.paths.sounds, logFn);
    auto http = std::make_unique<CurlHttp>(logFn);
    b.http = http.get();
    s.http = std::move(http);
    if (!o.offline) b.curlLoader = std::jthread([] { CurlHttp::preload(); });
    const std::string lang = o.lang.empty() ? DesktopDevice::environmentLanguage() : o.lang;
    const std::string region = o.region.empty() ? DesktopDevice::environmentRegion() : o.region;
    auto device = std::make_unique<DesktopDevice>(o.system, o.display, lang, region, !o.offline);
    b.device = device.get();
    s.device = std::move(device);
    if (o.headless || o.date) {
        DateTime start = o.date ? *o.date : SystemClock().now();
        s.clock = std::make_unique<SteppedClock>(start);
    } else {
        s.clock = std::make_unique<SystemClock>();
    }
    if (o.headless && !o.openLinks) {
        s.links = std::make_unique<LoggedLinks>(*log);
    } else {
        s.links = std::make_unique<DesktopLinks>(*log, private_servers(), link_opener());
    }
    if (o.headless) {
        auto box = std::make_unique<LoggedMessageBox>(*log);
        b.loggedBox = box.get();
        s.messageBox = std::move(box);
    } else {
        auto box = std::make_unique<SdlMessageBox>(logFn);
        b.sdlBox = box.get();
        s.messageBox = std::move(box);
    }
    s.analytics = std::make_unique<LocalAnalytics>(o.dataDir);
    auto socialHttp = std::make_unique<CurlHttp>(logFn);
    b.socialHttp = socialHttp.get();
    s.social = std::make_unique<ServerSocialNetwork>(ServerSocialNetwork::fromSettings(),
                                                     std::move(socialHttp), *s.log);
    s.notifications = std::make_unique<FileNotifications>(o.dataDir, s.log.get());
    auto push = std::make_unique<DevicePush>(o.dataDir);
    b.push = push.get();
    s.push = std::move(push);
    s.random.seed(o.seeded ? o.seed : static_cast<std::uint64_t>(s.clock->localSeconds()));
}


// The layout check of a headless run: the frames a shot may take are recorded by the canvas,
// and each shot's frame is checked once, its findings printed one a line.
class LayoutCheck {
public:
    LayoutCheck(Engine& e, SdlCanvas& canvas) : e_(e), canvas_(canvas) {}
    ~LayoutCheck() { canvas_.recordDraws(nullptr); }
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    void beforeFrame(bool shotFrame) {
        recorded_ = shotFrame;
        if (shotFrame) list_ = DrawList{};
        canvas_.recordDraws(shotFrame ? &list_ : nullptr);
    }

    void atShot(const std::string& name) {
        if (!recorded_ || list_.width <= 0) {
            e_.log().write({"LAYOUT", "NOT RECORDED", name});
            return;
        }
        if (checkedFrame_ == e_.frameCount()) return;  // its findings are out already
        checkedFrame_ = e_.frameCount();
        list_.screen = e_.current().name;
        const View& v = e_.view();
        list_.viewX = v.x;
        list_.viewY = v.y;
        // The view scrolls as far as the screen reaches past it, on the axes its scrollers move.
        list_.scrollX = list_.scrollY = 0;
        for (DragScroller* s : e_.all<DragScroller>()) {
            if (dynamic_cast<SCROLL_MAIN_ORIZZONTALE*>(s)) list_.scrollX = std::max(0.0, e_.current().width - v.w);
            else list_.scrollY = std::max(0.0, e_.current().height - v.h);
        }
        if (list_.truncated) e_.log().write({"LAYOUT", "DRAW LIST CUT SHORT", name});
        for (const LayoutFinding& f : check_layout(list_, layout_exemptions())) {
            std::cout << finding_line(list_.screen, f) << '\n';
            ++found_;
        }
        std::cout.flush();
    }

    int found() const { return found_; }

private:
    Engine& e_;
    SdlCanvas& canvas_;
    DrawList list_;
    bool recorded_ = false;
    std::uint64_t checkedFrame_ = 0;
    int found_ = 0;
};

bool open_frame_times(const Options& o, std::ofstream& times) {
    times.open(o.frameTimes);
    if (times) times << "frame\tupdate_ms\tdraw_ms\tscreen\twall_ms\n";
    return static_cast<bool>(times);
}

void write_frame_time(std::ofstream& times, const FrameCost& c) {
    char ms[64], wall[32];
    std::snprintf(ms, sizeof ms, "\t%.4f\t%.4f\t", c.updateMs, c.drawMs);
    std::snprintf(wall, sizeof wall, "\t%.4f\n", c.wallMs);
    times << c.frame << ms << c.screen << wall;
}

double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// While a request is in flight, a headless frame starts once a reply is in or a device's frame
// (a thirtieth of a second) has passed: however loaded the machine and its servers, replies
// come in about the same frames, and a script's wait lasts what it would on a device.
void await_reply(CurlHttp& http, CurlHttp& social) {
    const auto until = std::chrono::steady_clock::now() + kDeviceFrame;
    while (http.inFlight() > 0 || social.inFlight() > 0) {
        if (http.replyWaiting() || social.replyWaiting() || std::chrono::steady_clock::now() >= until) return;
        if (http.inFlight() > 0) http.wait(1);
        else social.wait(1);
    }
}

// Canvas size, view and the mapping of display pixels to canvas units.
void set_geometry(Engine& e, const Options& o, DisplayMapping mapping) {
    const double w = canvas_width(o.system, o.display);
    e.setCanvasSize(w, 1024);
    e.view() = View{0, 0, w, 1024, true};
    e.setOverlaySize(w, 1024);
    e.setDisplayMapping(mapping);
}

int run_headless(const Options& o, Built& b, App& app, const std::vector<ScriptCommand>& script) {
    Engine& e = app.engine();
    // A phone profile reports its display in pixels; the canvas is 1024 high.
    DisplayMapping m;
    if (o.system != SystemProfile::Desktop) m.scale = o.display.h / 1024.0;
    set_geometry(e, o, m);
    if (o.fullPixels) b.canvas->drawOffscreenAt(m.scale);
    if (o.drawShotsOnly) e.setDrawing(false);
    if (!o.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshotDir, ec);
        if (ec) return fail("cannot create the screenshot folder " + o.screenshotDir.string());
    }
    std::ofstream times;
    if (!o.frameTimes.empty()) {
        if (!open_frame_times(o, times)) return fail("cannot write the frame times to " + o.frameTimes.string());
        e.setFrameCostObserver([&times](const FrameCost& c) { write_frame_time(times, c); });
    }
    RunStatus status;
    // Shots are encoded beside the frames; the run ends once each is written.
    std::optional<ShotWriter> shots;
    std::optional<LayoutCheck> check;
    if (o.layoutCheck) check.emplace(e, *b.canvas);
    // Frames back to back, or as a window steps them.
    FrameCadence cadence;
    // The frame's hand-over of the picture worker's work waits for all of it, so that shots never
    // depend on the worker's pace; that wait is a headless run's own, as a window's frame does not
    // make it, so it comes before the frame and its timing, as the reply's does.
    const auto beforeFrame = [&] {
        if (o.paced) cadence.waitNext();
        await_reply(*b.http, *b.socialHttp);
        b.canvas->awaitWorker();
    };
    // Frames the script does not step: the last one may be shot.
    const auto frame = [&] {
        beforeFrame();
        if (check) check->beforeFrame(o.frames < 0 || static_cast<long>(e.frameCount()) + 1 >= o.frames);
        e.frame();
    };
    auto write = [&](const std::string& name) {
        if (o.screenshotDir.empty()) return;
        if (e.frameCount() == 0) {
            e.log().write({"SCREENSHOT", "NOT WRITTEN", name, "NO FRAME DRAWN YET"});
            status.add(kExitShotNotWritten);
            return;
        }
        e.drawLastFrame();
        const auto path = o.screenshotDir / (name + ".png");
        if (SDL_Surface* copy = b.canvas->frameCopy()) {
            if (!shots) shots.emplace();
            shots->write(copy, path.string(), name);
        } else {
            e.log().write({"SCREENSHOT", "NOT WRITTEN", name, path.string()});
            status.add(kExitShotNotWritten);
        }
    };
    // A shot's frame is checked once its copy is taken for the PNG.
    auto shot = [&](const std::string& name) {
        write(name);
        if (check && e.frameCount() > 0) check->atShot(name);
    };
    app.start();
    if (!o.script.empty()) {
        ScriptRunner::Hooks hooks;
        hooks.shot = shot;
        hooks.net = [&](bool on) { b.device->setOnline(on); };
        hooks.beforeFrame = [&](bool shotFrame) {
            beforeFrame();
            if (check)
                check->beforeFrame(shotFrame || (o.frames >= 0 && static_cast<long>(e.frameCount()) + 1 >= o.frames));
        };
        hooks.frameLimitReached = [&] {
            if (stop_signal_received() != 0) {
                e.end();
                return true;
            }
            return o.frames >= 0 && static_cast<long>(e.frameCount()) >= o.frames;
        };
        ScriptRunner runner(e, hooks);
        const int scripted = runner.run(script);
        if (scripted != 0 && stop_signal_received() == 0)
            std::cerr << "fortivo: " << runner.failure() << '\n';
        status.add(scripted);
    }
    if (o.script.empty() || o.frames >= 0)
        while (!e.ended() && (o.frames < 0 || static_cast<long>(e.frameCount()) < o.frames)) {
            frame();
            if (stop_signal_received() != 0) e.end();
        }
    if (e.frameCount() == 0) frame();
    shot("last");
    if (shots)
        for (const auto& [name, path] : shots->finish()) {
            e.log().write({"SCREENSHOT", "NOT WRITTEN", name, path});
            status.add(kExitShotNotWritten);
        }
    e.setFrameCostObserver(nullptr);
    if (check) {
        e.log().write({"LAYOUT", "FINDINGS", std::to_string(check->found())});
        if (check->found() > 0) status.add(kExitLayoutFinding);
    }
    return finish(e, status);
}

int run_window(const Options& o, Built& b, App& app, const std::vector<ScriptCommand>& script) {
    Engine& e = app.engine();
    Log* log = &e.log();
    SdlWindow window("Fortivo", canvas_width(o.system, o.display), 1024,
                     [log](const std::string& line) { log->line(line); });
    if (!window.ok()) return fail("the window cannot be opened");
    window.attach(*b.canvas);
    if (b.sdlBox) b.sdlBox->setParent(window.window());
    set_geometry(e, o, window.mapping());
    window.bind(e);
    // A window frame's drawing counts its upload and presentation too.
    std::ofstream times;
    std::optional<FrameCost> cost;
    if (!o.frameTimes.empty()) {
        if (!open_frame_times(o, times)) return fail("cannot write the frame times to " + o.frameTimes.string());
        e.setFrameCostObserver([&cost](const FrameCost& c) { cost = c; });
    }
    // Events in, then the frame is stepped, shown and the next one waited for.
    const auto pump = [&] {
        window.pumpEvents(e);
        if (stop_signal_received() != 0) e.end();
    };
    const auto show = [&] {
        const double shown = thread_cpu_ms();
        const auto shownWall = std::chrono::steady_clock::now();
        window.present();
        if (cost) {
            cost->drawMs += thread_cpu_ms() - shown;
            cost->wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shownWall).count();
            write_frame_time(times, *cost);
            cost.reset();
        }
        window.waitNextFrame();
    };
    const auto limitReached = [&] { return o.frames >= 0 && static_cast<long>(e.frameCount()) >= o.frames; };
    RunStatus status;
    b.push->watchInbox();
    app.start();
    if (!script.empty()) {
        // A script drives the window as it drives a headless run; the user's input counts too.
        ScriptRunner::Hooks hooks;
        hooks.net = [&](bool on) { b.device->setOnline(on); };
        hooks.frameLimitReached = [&] {
            pump();
            return e.ended() || limitReached();
        };
        hooks.afterFrame = show;
        ScriptRunner runner(e, hooks);
        const int scripted = runner.run(script);
        if (scripted != 0 && stop_signal_received() == 0)
            std::cerr << "fortivo: " << runner.failure() << '\n';
        status.add(scripted);
    }
    if (script.empty() || o.frames >= 0)
        while (!e.ended() && !limitReached()) {
            pump();
            if (e.ended()) break;
            e.frame();
            show();
        }
    e.setFrameCostObserver(nullptr);
    return finish(e, status);
}

}  // namespace

int run_app(const Options& o) {
    std::error_code ec;
    // The script is read first: a bad one is said so wherever the run would go.
    std::vector<ScriptCommand> script;
    if (!o.script.empty()) {
        if (std::filesystem::is_directory(o.script, ec))
            return fail("the script " + o.script.string() + " cannot be read: it is a folder");
        std::ifstream in(o.script);
        if (!in) return fail("the script " + o.script.string() + " cannot be read");
        std::stringstream ss;
        ss << in.rdbuf();
        if (in.bad()) return fail("the script " + o.script.string() + " cannot be read");
        ScriptParse p = parse_script(ss.str());
        if (!p.error.empty()) return fail(p.error);
        script = std::move(p.commands);
    }
    if (o.checkDisplay || !o.headless) {
        if (!sdl_display_reachable())
            return fail("no display to open the window on; use --headless");
        if (o.checkDisplay) return kExitDone;
    }
    if (const std::string why = content_folder_check(o.contentDir); !why.empty())
        return fail("the content folder " + o.contentDir.string() + " cannot be used: " + why);
    if (!data_folder_prepare(o.dataDir))
        return fail("the data folder " + o.dataDir.string() + " cannot be made");
    // Held to the end of the run: one run writes a data folder at a time.
    const std::string folder = "the data folder " + o.dataDir.string();
    const DataFolderLock lock(o.dataDir);
    if (lock.busy()) return fail(folder + " is in use by another run of the app");
    if (!lock.held()) return fail(folder + " cannot be written: " + lock.reason());
    if (const std::string why = data_folder_probe(o.dataDir); !why.empty())
        return fail(folder + " cannot be written: " + why);
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Before SDL starts, so that it leaves the stop signals to the app.
    stop_signals_install();
    Built b;
    build_services(o, b);
    App app(b.services);
    // A message that does not wait is drawn by the engine over the running app.
    auto notice = [&app](const std::string& text) { app.engine().showNotice(text); };
    if (b.loggedBox) b.loggedBox->notice = notice;
    if (b.sdlBox) b.sdlBox->setNotice(notice);
    return o.headless ? run_headless(o, b, app, script) : run_window(o, b, app, script);
}

}  // namespace fortivo
