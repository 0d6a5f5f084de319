/*
 * Runs the app as numbered screens of objects, one frame at a time. A frame hands out replies,
 * counts alarms, passes on input, runs steps and then draws; screen changes asked for by handlers
 * wait for the points between these phases. Requests are tied to their owner's handle, so a reply
 * finds its object, waits while that object is frozen, or is dropped once it is gone. Destroyed
 * objects are only marked dead and are freed by sweep(), when no loop is walking the object list.
 */
#include "engine.hpp"

#include "ini_file.hpp"
#include "text_breaks.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cxxabi.h>
#include <ctime>
#include <filesystem>
#include <optional>
#include <tuple>

#include "ini_file.hpp"

namespace fortivo {

namespace {
// About four seconds at 30 frames a second.
constexpr int kLinkNoticeFrames = 120;
const TextStyle kNoticeText{.color = kWhite, .halign = HAlign::Center, .valign = VAlign::Middle};

const TextStyle kDialogTitle{.font = "FontTitolo1", .halign = HAlign::Center};
const TextStyle kDialogText{.halign = HAlign::Center};
const TextStyle kDialogButton{.font = "OpenSans14bold", .color = kWhite, .halign = HAlign::Center,
                              .valign = VAlign::Middle};
constexpr Color kDialogConfirm{58, 87, 149}, kDialogCancel{140, 140, 140};
// The buttons' row is fixed; the panel grows upwards with its text.
constexpr double kDialogMargin = 30, kDialogPad = 24, kButtonsTop = 600, kButtonH = 60,
                 kButtonGap = 10, kButtonW = 160, kTitleGap = 14;
// The width a dialog's title and text wrap at.
double dialog_wrap(double canvasW) { return canvasW - 2 * (kDialogMargin + kDialogPad); }
}  // namespace

// Demangles the dynamic type's name and drops the namespace: an object of class fortivo::Foo gives
// "Foo". If demangling fails the mangled name is used.
std::string Object::kindName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : mangled;
    // The demangler allocates with malloc, so the caller frees; after a failure the pointer is
    // null and free ignores it.
    std::free(d);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

static_assert(Object::kAlarms <= 16, "running alarms are bits of a 16-bit mask");

// A count above zero starts alarm i, and zero or less stops it. An index out of range throws from
// at() before anything has changed.
void Object::setAlarm(int i, int frames) {
    const auto k = static_cast<std::size_t>(i);
    alarms_.at(k) = frames;
    const std::uint64_t now = engine_ ? engine_->frameCount() : 0;
    // The mask of alarms set in this frame belongs to one frame number, so the first call in
    // another frame empties it. runAlarms skips these bits: an alarm set to 1 in frame 10 fires in
    // frame 11, whether a reply or a step set it.
    if (alarmsSetIn_ != now) {
        alarmsSetIn_ = now;
        alarmsSetNow_ = 0;
    }
    const auto bit = static_cast<std::uint16_t>(1u << k);
    alarmsSetNow_ |= bit;
    if (frames > 0) {
        runningAlarms_ |= bit;
        if (engine_) engine_->listAlarms(*this);
    } else {
        runningAlarms_ &= static_cast<std::uint16_t>(~bit);
    }
}

void Object::destroy() {
    if (engine_) engine_->destroy(this);
}

// A failed save reported before this engine ran was another one's (tests build many).
Engine::Engine(Services& services) : services_(services) {
    save_wait_all();
    save_failures_take();
}

// Objects simply go with the engine: no handler runs once the app is over.
Engine::~Engine() = default;

void Engine::addScreen(ScreenDef def) {
    // A negative number asks for a free one, and the counter passes over numbers already taken. A
    // number given explicitly replaces a screen registered under it.
    if (def.number < 0) {
        while (screens_.count(nextNamedOnly_)) ++nextNamedOnly_;
        def.number = nextNamedOnly_++;
    }
    // The size at registration is kept apart because setScreenSize overwrites the definition; a
    // restart puts it back.
    defaultSizes_[def.number] = {def.width, def.height};
    screens_[def.number] = std::move(def);
}

const ScreenDef* Engine::screen(int number) const {
    auto it = screens_.find(number);
    return it == screens_.end() ? nullptr : &it->second;
}

const ScreenDef* Engine::screen(std::string_view name) const {
    for (const auto& [n, def] : screens_)
        if (def.name == name) return &def;
    return nullptr;
}

std::vector<const ScreenDef*> Engine::screens() const {
    std::vector<const ScreenDef*> out;
    for (const auto& [n, def] : screens_) out.push_back(&def);
    return out;
}

int Engine::screenNumber(std::string_view name) const {
    const ScreenDef* d = screen(name);
    return d ? d->number : -1;
}

const ScreenDef& Engine::current() const { return screens_.at(current_); }

// The first screen is built at once, outside any phase; a change that its build or roomStart
// handlers ask for is carried out before this returns.
void Engine::start(int number) {
    if (services_.push) services_.push->appStarted();
    buildScreen(number);
    applyPendingChange();
}

// Only notes the wish. The change is made by the next applyPendingChange, so the calling handler
// finishes on the screen it started on. The last call wins, and a rebuild asked for earlier is
// dropped because the new screen is built anyway.
void Engine::gotoScreen(int number) {
    if (!screen(number)) {
        log().write({"ENGINE", "UNKNOWN SCREEN", std::to_string(number)});
        return;
    }
    pendingScreen_ = number;
    pendingRebuild_ = false;
}

void Engine::gotoScreen(std::string_view name) {
    int n = screenNumber(name);
    if (n < 0) {
        log().write({"ENGINE", "UNKNOWN SCREEN", std::string(name)});
        return;
    }
    gotoScreen(n);
}

void Engine::rebuildScreen() {
    // A screen change already waiting takes precedence over a rebuild of the current one.
    if (!pendingScreen_) pendingRebuild_ = true;
}

void Engine::setScreenSize(int number, double w, double h) {
    auto it = screens_.find(number);
    if (it == screens_.end()) return;
    it->second.width = w;
    it->second.height = h;
}

Size Engine::screenSize(int number) const {
    const ScreenDef* d = screen(number);
    return d ? Size{d->width, d->height} : Size{};
}

void Engine::restart() { restartAsked_ = true; }

void Engine::end() { ended_ = true; }

// Takes ownership and makes the object known before create() runs, so that create() can already
// look objects up, start requests or set alarms. Handles only grow and objects are appended, which
// keeps objects_ in creation order.
void Engine::adopt(std::unique_ptr<Object> obj, double px, double py) {
    Object* raw = obj.get();
    raw->engine_ = this;
    raw->handle_ = nextHandle_++;
    raw->x = px;
    raw->y = py;
    // Being born in this frame keeps the object out of the alarm, input and step handlers until
    // the next one; see runnable().
    raw->bornFrame_ = frame_;
    raw->bornScreenRun_ = screenRun_;
    byHandle_[raw->handle_] = raw;
    objects_.push_back(std::move(obj));
    if (raw->runningAlarms_) listAlarms(*raw);  // set before it had an engine
    raw->create();
}

Object* Engine::find(Handle h) const {
    auto it = byHandle_.find(h);
    return it == byHandle_.end() ? nullptr : it->second;
}

// The pointers hold until the next sweep; code that keeps an object for longer keeps its handle
// and asks find().
std::vector<Object*> Engine::live() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (o->alive_) out.push_back(o.get());
    return out;
}

// Marks the object dead but leaves its memory in place, because a loop or one of its own handlers
// may be using it. The handle is forgotten before destroyed() runs, so find() no longer returns
// the object, and a second call for it does nothing.
void Engine::destroy(Object* o) {
    if (!o || !o->alive_) return;
    o->alive_ = false;
    sweepDue_ = true;
    byHandle_.erase(o->handle_);
    o->destroyed();
}

// Acts on the objects that exist now; one created afterwards starts with its own state and is not
// frozen by this call.
void Engine::freezeAllExcept(const std::vector<Handle>& keep) {
    for (auto& o : objects_)
        if (o->alive_ && std::find(keep.begin(), keep.end(), o->handle_) == keep.end())
            o->frozen_ = true;
}

void Engine::unfreezeAll() {
    for (auto& o : objects_) o->frozen_ = false;
}

void Engine::freeze(Handle h) {
    if (Object* o = find(h)) o->frozen_ = true;
}

void Engine::unfreeze(Handle h) {
    if (Object* o = find(h)) o->frozen_ = false;
}

// Records who gets the reply. The entry stays until the reply is taken up for delivery, and a
// restart that clears it thereby cancels the request.
RequestId Engine::newRequest(Handle owner) {
    RequestId id = nextRequest_++;
    owners_[id] = owner;
    return id;
}

RequestId Engine::httpGet(Object& owner, const std::string& url, int timeoutMs) {
    HttpRequest r;
    r.id = newRequest(owner.handle());
    r.url = url;
    r.timeoutMs = timeoutMs;
    services_.http->start(r);
    return r.id;
}

RequestId Engine::httpGetToFile(Object& owner, const std::string& url, const std::string& path,
                                int timeoutMs) {
    HttpRequest r;
    r.id = newRequest(owner.handle());
    r.method = HttpRequest::Method::GetToFile;
    r.url = url;
    r.toFile = path;
    r.timeoutMs = timeoutMs;
    // Marks the reply as a file, which runFrame uses to take up one download a frame.
    fileRequests_.insert(r.id);
    services_.http->start(r);
    return r.id;
}

RequestId Engine::httpPost(Object& owner, const std::string& url, const FormFields& fields,
                           int timeoutMs) {
    HttpRequest r;
    r.id = newRequest(owner.handle());
    r.method = HttpRequest::Method::Post;
    r.url = url;
    r.body = form_encode(fields);
    r.timeoutMs = timeoutMs;
    services_.http->start(r);
    return r.id;
}

RequestId Engine::requestPicture(Object& owner, const std::string& url, const std::string& path,
                                 int timeoutMs) {
    const RequestId id = httpGetToFile(owner, url, path, timeoutMs);
    // The empty name means the file is the caller's and stays after decoding; requestPictureIn
    // stores its temporary name here instead, and that file is deleted.
    pictureRequests_[id] = "";
    return id;
}

RequestId Engine::requestPictureIn(Object& owner, const std::string& url, const std::string& folder,
                                   int timeoutMs) {
    HttpRequest r;
    r.id = newRequest(owner.handle());
    r.method = HttpRequest::Method::GetToFile;
    r.url = url;
    // The request id in the name keeps downloads running into the same folder apart.
    r.toFile = temp_file_name(std::filesystem::path(folder) / std::to_string(r.id)).string();
    r.timeoutMs = timeoutMs;
    pictureRequests_[r.id] = r.toFile;
    fileRequests_.insert(r.id);
    services_.http->start(r);
    return r.id;
}

RequestId Engine::loadPicture(Object& owner, const std::string& path) {
    AsyncReply r;
    r.kind = AsyncReply::Kind::Picture;
    r.id = newRequest(owner.handle());
    // The id is copied out first because the reply is moved away on the next line.
    const RequestId id = r.id;
    startPictureLoad(path, std::move(r), "");
    return id;
}

void Engine::startPictureLoad(const std::string& file, AsyncReply reply, std::string download) {
    // The ticket links the decoded picture to its waiting reply. runFrame matches the two when the
    // canvas hands the picture back.
    const std::uint64_t ticket = canvas().startPictureFile(file);
    pictureLoads_[ticket] = PictureLoad{std::move(reply), std::move(download)};
}

// A reply that reaches no object: a picture loaded for it is released.
void Engine::dropReply(const AsyncReply& r) {
    if (r.kind == AsyncReply::Kind::Picture && !r.body.empty()) canvas().releasePicture(r.body);
}

// Replaces the notice on show and clears its tag and its stay flag, so callers that need either
// set it after this call.
void Engine::showNotice(const std::string& text, int frames) {
    notice_ = text;
    noticeFrames_ = frames;
    noticeStays_ = false;
    noticeTag_.clear();
}

// A link the desktop could not open is told over the screen for a few seconds; it takes no
// taps and changes nothing beneath.
void Engine::noticeLinkFailures() {
    if (!services_.links) return;
    for (const std::string& url : services_.links->takeFailed()) {
        showNotice("The link cannot be opened:\n" + noticeLines(url), kLinkNoticeFrames);
        noticeStays_ = true;
    }
}

// An address has no spaces to wrap at: it is broken where a line is full, and cut with "…"
// after a few lines.
std::string Engine::noticeLines(const std::string& text) {
    constexpr int kMostLines = 3;
    // The same width that the notice is wrapped at when drawn, so lines broken here are not broken
    // a second time.
    const double width = canvasSize_.w - 80;
    const std::string lines = break_long_words(canvas(), text, kNoticeText, width);
    std::size_t end = 0, last = 0;  // the end of the third line, where that line starts
    // After three full lines end is one past the third newline. For "a\nb\nc\nd", last is 4 and
    // end is 6, so the line taken is the one character "c", and the result is "a\nb\nc…". Text
    // with fewer breaks returns unchanged from inside the loop.
    for (int n = 0; n < kMostLines; ++n, ++end) {
        last = end;
        end = lines.find('\n', end);
        if (end == std::string::npos) return lines;
    }
    // The third line gives up characters from its end until it fits with its "…".
    std::string line = lines.substr(last, end - 1 - last);
    while (!line.empty() && canvas().measureText(line + "…", kNoticeText).w > width)
        line.erase(previous_code_point(line, line.size()));
    return lines.substr(0, last) + line + "…";
}

void Engine::reportSaveFailures() {
    for (const SaveFailure& f : save_failures_take()) {
        log().write({"SAVE", "FAILED", f.file.string(), f.reason});
        ++saveFailures_;
    }
}

// A local notification whose time has come shows as a notice; a release on it reaches the push
// service as a tapped notification does on a device.
void Engine::deliverNotifications() {
    if (!services_.notifications) return;
    for (const auto& n : services_.notifications->takeDue(services_.clock->now())) {
        log().write({"NOTIFICA", n.tag, n.title, n.body});
        showNotice(n.title + "\n" + n.body);
        noticeTag_ = n.tag;
    }
}

RequestId Engine::socialRequest(Object& owner, const std::string& path, const std::string& method,
                                const FormFields& params) {
    const RequestId id = newRequest(owner.handle());
    // Without a social service, or with a path that is not allowed, the caller still gets an id,
    // and a reply with status 1 comes through the usual queue instead of from within this call.
    if (services_.social && social_path_allowed(path)) {
        services_.social->graphRequest(id, path, method, params);
    } else {
        AsyncReply r;
        r.kind = AsyncReply::Kind::Social;
        r.id = id;
        r.status = 1;
        postReply(std::move(r));
    }
    return id;
}

// Keeps the reply for a frame's reply phase, so async() never runs inside the caller.
void Engine::postReply(AsyncReply reply) { posted_.push_back(std::move(reply)); }

// Input is queued as window coordinates and turned into canvas coordinates only when a frame takes
// it, with the mapping valid then.
void Engine::inputPress(double px, double py, bool secondary) {
    input_.push_back({Input::Type::Press, px, py, secondary});
}
void Engine::inputMove(double px, double py) { input_.push_back({Input::Type::Move, px, py, false}); }
void Engine::inputRelease(double px, double py, bool secondary) {
    input_.push_back({Input::Type::Release, px, py, secondary});
}
void Engine::inputBack() { input_.push_back({Input::Type::Back, 0, 0, false}); }

// An object born in the current frame is left out, so one made by a handler does not receive the
// very event that led to its making.
bool Engine::runnable(const Object& o) const {
    return o.alive_ && !o.frozen_ && o.bornFrame_ < frame_;
}

// Runs f on every object that may take events this frame, in creation order.
template <class F>
void Engine::phase(F&& f) {
    // The count is fixed beforehand because handlers may add objects, and the loop goes by index
    // because that can move the vector's storage. The objects themselves stay where they are,
    // owned by pointers.
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n && !stopFrame(); ++i) {
        Object* o = objects_[i].get();
        if (runnable(*o)) f(*o);
    }
}

// A touch carries both positions: in the screen, shifted by the view, and on the canvas. With
// view_.y at 100, canvas y 50 is screen y 150.
Touch Engine::toTouch(double cx, double cy, bool secondary) const {
    return Touch{cx + view_.x, cy + view_.y, cx, cy, secondary};
}

namespace {
// Counts processor time of the calling thread only, so sleeping and the work of other threads do
// not show in it.
double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

void Engine::frame() {
    if (ended_) return;
    if (!costObserver_) {
        runFrame();
        return;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = thread_cpu_ms();
    // Stays at -1 if the frame ends without drawing; the whole cost is then counted as update and
    // the draw cost is 0.
    drawStartMs_ = -1;
    runFrame();
    const double end = thread_cpu_ms();
    FrameCost cost;
    cost.frame = frame_;
    cost.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const double drawStart = drawStartMs_ < 0 ? end : drawStartMs_;
    cost.updateMs = drawStart - start;
    cost.drawMs = end - drawStart;
    if (current_ >= 0) cost.screen = current().name;
    costObserver_(cost);
}

void Engine::runFrame() {
    // Advanced before anything else, so objects created during the previous frame count as older
    // than this one and may take events.
    ++frame_;
    services_.clock->advanceFrame();
    if (services_.audio) services_.audio->update(1000.0 / 30.0);

    // (1) Replies: held ones whose object is awake again first, then the new ones.
    struct Target {
        Handle h;
        AsyncReply r;
    };
    // Replies are gathered in full before any handler runs, and are addressed by handle, because
    // one handler may destroy or freeze the target of a later reply.
    std::vector<Target> due;
    {
        deliverNotifications();
        noticeLinkFailures();
        reportSaveFailures();
        std::vector<AsyncReply> incoming;
        services_.http->poll(incoming);
        if (services_.push) services_.push->poll(incoming);
        if (services_.social) {
            services_.social->poll(incoming);
            for (PlatformDialog& d : services_.social->takeDialogs()) {
                // A post's address is one long word: broken where a line is full, once.
                const double wrap = dialog_wrap(canvasSize_.w);
                d.title = break_long_words(canvas(), d.title, kDialogTitle, wrap);
                d.text = break_long_words(canvas(), d.text, kDialogText, wrap);
                dialogs_.push_back(std::move(d));
            }
        }
        for (auto& r : posted_) incoming.push_back(std::move(r));
        posted_.clear();
        // Pictures decoded off the frame thread since the last frame.
        std::vector<Canvas::LoadedPicture> loaded;
        canvas().takeLoadedPictures(loaded);
        for (auto& l : loaded) {
            auto job = pictureLoads_.find(l.ticket);
            auto owner = job == pictureLoads_.end() ? owners_.end() : owners_.find(job->second.reply.id);
            if (owner == owners_.end()) {  // cancelled by a restart
                if (job != pictureLoads_.end()) pictureLoads_.erase(job);
                if (!l.name.empty()) canvas().releasePicture(l.name);
                continue;
            }
            AsyncReply r = std::move(job->second.reply);
            r.body = std::move(l.name);
            std::error_code ec;
            // A temporary download has served its purpose once the canvas has handed back its
            // result.
            if (!job->second.download.empty()) std::filesystem::remove(job->second.download, ec);
            pictureLoads_.erase(job);
            due.push_back({owner->second, std::move(r)});
            owners_.erase(owner);
        }
        // Downloads into files are pictures to decode: one a frame, the others wait in order.
        incoming.insert(incoming.begin(), std::make_move_iterator(laterFiles_.begin()),
                        std::make_move_iterator(laterFiles_.end()));
        laterFiles_.clear();
        bool fileThisFrame = false;
        std::vector<std::pair<Handle, AsyncReply>> stillHeld;
        // Replies whose object is still frozen go back on hold in the same order; those of
        // awakened objects go ahead of the replies polled in this frame.
        for (auto& [h, r] : heldTargets_) {
            Object* o = find(h);
            if (!o) {
                dropReply(r);
                continue;
            }
            if (o->frozen_) stillHeld.emplace_back(h, std::move(r));
            else due.push_back({h, std::move(r)});
        }
        heldTargets_ = std::move(stillHeld);
        for (auto& r : incoming) {
            if (r.id == 0) {
                // Id 0 means no particular owner: each living object gets its own copy, and a
                // frozen one has it held until it wakes.
                for (auto& o : objects_)
                    if (o->alive_) due.push_back({o->handle_, r});
                continue;
            }
            auto it = owners_.find(r.id);
            if (it == owners_.end()) {  // cancelled by a restart, or unknown
                fileRequests_.erase(r.id);
                continue;
            }
            if (fileRequests_.contains(r.id)) {
                if (fileThisFrame) {
                    // Put off to the next frame, where it goes in front of newly polled replies.
                    // Its id stays in fileRequests_ and owners_, so it is recognised again: three
                    // downloads that finish together are taken up over three frames.
                    laterFiles_.push_back(std::move(r));
                    continue;
                }
                fileThisFrame = true;
                fileRequests_.erase(r.id);
            }
            if (auto pic = pictureRequests_.find(r.id); pic != pictureRequests_.end()) {
                const std::string file = r.body, download = pic->second;
                pictureRequests_.erase(pic);
                // From here the reply is a picture's. The body held the file path and is emptied,
                // later to be filled with the loaded picture's name, so a failed download arrives
                // with an empty body.
                r.kind = AsyncReply::Kind::Picture;
                r.body.clear();
                if (r.status == 0 && r.httpCode >= 200 && r.httpCode < 300) {
                    // The entry in owners_ is left in place on this path, because the decoded
                    // picture needs it to find its object in a later frame.
                    startPictureLoad(file, std::move(r), download);
                    continue;
                }
                std::error_code ec;
                if (!download.empty()) std::filesystem::remove(download, ec);
            }
            due.push_back({it->second, std::move(r)});
            owners_.erase(it);
        }
    }
    for (auto& t : due) {
        // Looked up only now, since an earlier reply's handler may have destroyed the object. Once
        // stopFrame() holds, the remaining replies are dropped and their pictures released.
        Object* o = stopFrame() ? nullptr : find(t.h);
        if (!o) {
            dropReply(t.r);
            continue;
        }
        // The object may have been frozen by a handler earlier in this loop.
        if (o->frozen_) {
            heldTargets_.emplace_back(t.h, std::move(t.r));
            continue;
        }
        o->async(t.r);
    }
    applyPendingChange();

    // (2) Alarms.
    runAlarms();
    applyPendingChange();

    // (3) Input: each event reaches every object; a change it asks for ends the phase.
    while (!input_.empty() && !stopFrame() && !changePending()) {
        Input in = input_.front();
        input_.pop_front();
        // Removes the window's margin, then the scale: with an offset of 100 and a scale of 2,
        // window x 300 is canvas x 100.
        const double cx = (in.x - mapping_.offsetX) / mapping_.scale;
        const double cy = (in.y - mapping_.offsetY) / mapping_.scale;
        // While a dialog is open it takes each event, and the objects below see none. The test is
        // made per event, so input queued behind the answer to the last dialog reaches them again.
        if (!dialogs_.empty()) {
            dialogInput(in, cx, cy);
            continue;
        }
        switch (in.type) {
            case Input::Type::Move:
                fingerX_ = cx;
                fingerY_ = cy;
                break;
            case Input::Type::Press: {
                // A secondary press is passed to the objects but does not count as the finger.
                if (!in.secondary) {
                    fingerDown_ = true;
                    fingerX_ = cx;
                    fingerY_ = cy;
                }
                Touch t = toTouch(cx, cy, in.secondary);
                phase([&](Object& o) { o.press(t); });
                break;
            }
            case Input::Type::Release: {
                // The box is tested before the notice is dismissed below, since the tag is cleared
                // there. The release also goes on to the objects.
                if (noticeFrames_ > 0 && !noticeTag_.empty() && services_.push) {
                    const NoticeBox b = noticeBox();
                    if (cx > b.x1 && cx < b.x2 && cy > b.y1 && cy < b.y2)
                        services_.push->receive(noticeTag_);
                }
                if (!noticeStays_) {
                    noticeFrames_ = 0;
                    noticeTag_.clear();
                }
                if (!in.secondary) {
                    fingerDown_ = false;
                    fingerX_ = cx;
                    fingerY_ = cy;
                }
                Touch t = toTouch(cx, cy, in.secondary);
                phase([&](Object& o) { o.release(t); });
                break;
            }
            case Input::Type::Back:
                phase([](Object& o) { o.backKey(); });
                break;
        }
    }
    applyPendingChange();

    // (4) Steps.
    phase([](Object& o) { o.step(); });
    applyPendingChange();

    // The restart waits until the phases are over, because it frees the objects whose handlers
    // asked for it. The frame then ends without drawing.
    if (restartAsked_) {
        doRestart();
        return;
    }
    if (ended_) return;
    sweep();

    // (5) Drawing. The notice's frames run out whether they are drawn or not.
    noticeDrawn_ = noticeFrames_ > 0;
    // Counted down after noticeDrawn_ is set, so a notice with one frame left is still drawn, and
    // drawLastFrame can draw this frame with the same answer.
    if (noticeDrawn_) --noticeFrames_;
    undrawn_ = !drawing_;
    if (!drawing_) return;
    if (costObserver_) drawStartMs_ = thread_cpu_ms();
    draw();
}

void Engine::drawLastFrame() {
    if (undrawn_) draw();
}

void Engine::listAlarms(Object& o) {
    // The flag keeps an object in the list once, however many alarms it runs. The order is marked
    // as lost only when a smaller handle follows a larger one, so most additions need no sort.
    if (o.alarmListed_) return;
    o.alarmListed_ = true;
    if (!alarmObjects_.empty() && alarmObjects_.back()->handle_ > o.handle_) alarmObjectsSorted_ = false;
    alarmObjects_.push_back(&o);
}

// Only objects with a running count are visited, in creation order (handles grow with it).
// A count set in this frame (by a reply, or by another alarm's handler) starts moving in the
// next one; every count of an object moves before any of its alarms runs. Objects listed
// during the pass have only counts set in this frame, so the pass need not reach them.
void Engine::runAlarms() {
    if (!alarmObjectsSorted_) {
        std::sort(alarmObjects_.begin(), alarmObjects_.end(),
                  [](const Object* a, const Object* b) { return a->handle_ < b->handle_; });
        alarmObjectsSorted_ = true;
    }
    // The list is compacted as it goes: an object left without a running count drops out.
    const std::size_t n = alarmObjects_.size();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < n; ++k) {
        Object& o = *alarmObjects_[k];
        if (!stopFrame() && runnable(o)) {
            unsigned moving = o.runningAlarms_;
            if (o.alarmsSetIn_ == frame_) moving &= ~static_cast<unsigned>(o.alarmsSetNow_);
            unsigned fired = 0;
            // Clearing the lowest set bit each time visits only the running slots: a mask of 1010
            // in binary gives slots 1 and 3.
            for (; moving != 0; moving &= moving - 1) {
                const auto slot = static_cast<std::size_t>(std::countr_zero(moving));
                if (--o.alarms_[slot] == 0) {
                    o.alarms_[slot] = -1;
                    fired |= 1u << slot;
                }
            }
            // The fired slots are marked idle before their handlers run, so a handler can set its
            // own alarm again without the new bit being wiped.
            o.runningAlarms_ &= static_cast<std::uint16_t>(~fired);
            // Handlers run from the lowest slot up, and the loop ends as soon as one of them
            // destroys or freezes the object.
            for (int i = 0; fired >> i != 0 && o.alive_ && !o.frozen_; ++i)
                if ((fired >> i) & 1u) o.alarm(i);
        }
        if (o.alive_ && o.runningAlarms_ != 0) alarmObjects_[kept++] = &o;
        else o.alarmListed_ = false;
    }
    // Removes only the gap between the entries kept and the old end. With five entries at the
    // start, three kept and one added by a handler, entries 3 and 4 go and the new one moves down
    // to place 3.
    alarmObjects_.erase(alarmObjects_.begin() + static_cast<std::ptrdiff_t>(kept),
                        alarmObjects_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Engine::applyPendingChange() {
    // A loop, because building a screen may ask for yet another one.
    while ((pendingScreen_ || pendingRebuild_) && !stopFrame()) {
        int target = pendingScreen_.value_or(current_);
        // Cleared before the old screen is left, so a change asked for by its closing handlers
        // survives and is made on the next turn. A rebuild asked for there is dropped, since a
        // build follows at once.
        pendingScreen_.reset();
        leaveScreen();
        pendingRebuild_ = false;
        buildScreen(target);
    }
    if (stopFrame()) {
        pendingScreen_.reset();
        pendingRebuild_ = false;
    }
}

// Each living object hears roomEnd, frozen ones included, before the first is destroyed, so these
// handlers can still reach one another. Persistent objects live on and are unfrozen.
void Engine::leaveScreen() {
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (objects_[i]->alive_) objects_[i]->roomEnd();
    // The size is read anew on each turn, so objects made by a destroyed() handler are reached as
    // well.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (o->alive_ && !o->persistent) destroy(o);
    }
    unfreezeAll();
    sweep();
}

void Engine::buildScreen(int number) {
    const ScreenDef* def = screen(number);
    if (!def) return;
    current_ = number;
    // Grows on a rebuild too, which lets the draw order tell the objects of this build from those
    // carried over.
    ++screenRun_;
    view_.x = 0;
    view_.y = 0;
    log().write({"ROOM", def->name});
    if (def->build) def->build(*this);
    // Counted after the build, so the new objects and the persistent ones get roomStart; objects
    // that these handlers create do not.
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n && !stopFrame(); ++i)
        if (objects_[i]->alive_) objects_[i]->roomStart();
}

void Engine::sweep() {
    if (!sweepDue_) return;
    sweepDue_ = false;
    // The alarm list holds plain pointers, so dead entries must leave it before the next line
    // frees the objects.
    std::erase_if(alarmObjects_, [](const Object* o) { return !o->alive_; });
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive_; });
}

void Engine::doRestart() {
    restartAsked_ = false;
    // Nothing of the old run may act again (an app reset has just deleted its files).
    for (auto& o : objects_) o->alive_ = false;
    sweepDue_ = true;
    byHandle_.clear();
    sweep();
    services_.http->cancelAll();
    if (services_.audio) services_.audio->stopAll();
    // With owners and loads forgotten, an answer or a decoded picture that still arrives matches
    // nothing in runFrame: the reply is skipped and the picture released.
    owners_.clear();
    pictureRequests_.clear();
    pictureLoads_.clear();
    fileRequests_.clear();
    laterFiles_.clear();
    noticeFrames_ = 0;
    noticeDrawn_ = false;
    noticeTag_.clear();
    dialogs_.clear();
    heldTargets_.clear();
    posted_.clear();
    input_.clear();
    fingerDown_ = false;
    pendingScreen_.reset();
    pendingRebuild_ = false;
    for (auto& [n, def] : screens_) {
        def.width = defaultSizes_[n].w;
        def.height = defaultSizes_[n].h;
    }
    view_ = View{0, 0, canvasSize_.w, canvasSize_.h, true};
    overlay_ = canvasSize_;
    // The app's state is reset after the old objects have gone and before the first screen is
    // built from it.
    if (appState_) appState_->reset();
    log().write({"APP", "RESTART"});
    start(0);
}

namespace {
bool drawn(const Object& o) { return o.alive() && o.visible && !o.frozen(); }
}  // namespace

// Depth and visible are written by the objects themselves, so each frame compares what the
// order was made from with the objects as they are: one read pass instead of a sort.
bool Engine::drawOrderStale() const {
    // drawOrder_ holds plain pointers, so it may be used only while this test finds nothing
    // changed. Comparing handles catches the case where one object went and another came, leaving
    // the count the same.
    if (drawOrderRun_ != screenRun_ || drawKeys_.size() != objects_.size()) return true;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const Object& o = *objects_[i];
        const DrawKey& k = drawKeys_[i];
        if (k.handle != o.handle_ || k.depth != o.depth || k.drawn != drawn(o)) return true;
    }
    return false;
}

void Engine::sortDrawOrder() {
    drawKeys_.clear();
    drawOrder_.clear();
    for (auto& o : objects_) {
        drawKeys_.push_back({o->handle_, o->depth, drawn(*o)});
        if (drawKeys_.back().drawn) drawOrder_.push_back(o.get());
    }
    // Greater depth first; at equal depth the new screen's own before those carried over.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](const Object* a, const Object* b) {
        if (a->depth != b->depth) return a->depth > b->depth;
        // True only for a new object against one carried over. Other pairs of equal depth compare
        // as equal, and the stable sort leaves them in creation order.
        const bool ca = a->bornScreenRun_ < screenRun_;
        const bool cb = b->bornScreenRun_ < screenRun_;
        return !ca && cb;
    });
    drawOrderRun_ = screenRun_;
}

void Engine::draw() {
    Canvas& c = canvas();
    if (drawOrderStale()) sortDrawOrder();
    const std::vector<Object*>& order = drawOrder_;
    const Color bg = current_ >= 0 ? current().background : kWhite;
    c.beginFrame(bg, canvasSize_.w, canvasSize_.h);
    // Objects draw in screen coordinates, shifted here by the view. Overlays follow in a second
    // pass without the shift, so they stay fixed on the canvas and lie over what the first pass
    // drew.
    c.setOffset(-view_.x, -view_.y);
    for (Object* o : order) o->draw(c);
    c.setOffset(0, 0);
    for (Object* o : order) o->drawOverlay(c);
    if (noticeDrawn_) drawNotice(c);
    if (!dialogs_.empty()) drawDialog(c);
    if (c.diagnostics() && diag_) c.drawDiagnostics(diag_());
    c.endFrame();
    undrawn_ = false;
}

namespace {
constexpr double kNoticeMarginX = 20, kNoticeMarginY = 14, kNoticeAboveBottom = 200;
}  // namespace

// Serves both drawing and the tap test, so the two agree. On a canvas 640 wide, text 200 wide
// gives a box from x 200 to 440.
Engine::NoticeBox Engine::noticeBox() {
    TextStyle st = kNoticeText;
    st.wrapWidth = canvasSize_.w - 80;
    const Size sz = canvas().measureText(notice_, st);
    const double cx = canvasSize_.w / 2, cy = canvasSize_.h - kNoticeAboveBottom;
    return {cx - sz.w / 2 - kNoticeMarginX, cy - sz.h / 2 - kNoticeMarginY,
            cx + sz.w / 2 + kNoticeMarginX, cy + sz.h / 2 + kNoticeMarginY};
}

void Engine::drawNotice(Canvas& c) {
    TextStyle st = kNoticeText;
    st.wrapWidth = canvasSize_.w - 80;
    const NoticeBox b = noticeBox();
    // Opaque: the text of the screen under it does not show through.
    c.rect(b.x1, b.y1, b.x2, b.y2, Color{40, 40, 40});
    c.text(canvasSize_.w / 2, canvasSize_.h - kNoticeAboveBottom, notice_, st);
}

// Works upwards from the fixed button row: text 100 high, title gap included, puts the panel's top
// at 600 - 24 - 100 - 24 = 452 and its bottom at 684. On a canvas 640 wide, cancel spans 150 to
// 310 and confirm 330 to 490.
Engine::DialogLayout Engine::dialogLayout() {
    DialogLayout l;
    const double cx = canvasSize_.w / 2, wrap = dialog_wrap(canvasSize_.w);
    double textH = 0;
    if (const PlatformDialog* d = dialog()) {
        TextStyle t = kDialogTitle, b = kDialogText;
        t.wrapWidth = b.wrapWidth = wrap;
        textH = canvas().measureText(d->title, t).h + kTitleGap + canvas().measureText(d->text, b).h;
    }
    l.cancel = {cx - kButtonGap - kButtonW, kButtonsTop, cx - kButtonGap, kButtonsTop + kButtonH};
    l.confirm = {cx + kButtonGap, kButtonsTop, cx + kButtonGap + kButtonW, kButtonsTop + kButtonH};
    l.panel = {kDialogMargin, kButtonsTop - kDialogPad - textH - kDialogPad,
               canvasSize_.w - kDialogMargin, kButtonsTop + kButtonH + kDialogPad};
    return l;
}

// A release on a button answers; the back key cancels; every other input is the dialog's and
// goes nowhere.
void Engine::dialogInput(const Input& in, double cx, double cy) {
    const auto inside = [&](const NoticeBox& b) {
        return cx > b.x1 && cx < b.x2 && cy > b.y1 && cy < b.y2;
    };
    std::optional<bool> answer;
    if (in.type == Input::Type::Back) answer = false;
    if (in.type == Input::Type::Release && !in.secondary) {
        const DialogLayout l = dialogLayout();
        if (inside(l.confirm)) answer = true;
        else if (inside(l.cancel)) answer = false;
    }
    // The press may have come before the dialog opened; since the dialog swallows this release,
    // the finger would otherwise still count as down.
    if (in.type == Input::Type::Release && !in.secondary) fingerDown_ = false;
    if (!answer) return;
    // Taken off the queue before the callback runs, so the callback may queue another dialog
    // without disturbing the one being answered.
    PlatformDialog d = std::move(dialogs_.front());
    dialogs_.pop_front();
    if (d.answered) d.answered(*answer);
}

void Engine::drawDialog(Canvas& c) {
    const PlatformDialog& d = dialogs_.front();
    const DialogLayout l = dialogLayout();
    c.rect(0, 0, canvasSize_.w, canvasSize_.h, kBlack, 0.5);
    c.rect(l.panel.x1, l.panel.y1, l.panel.x2, l.panel.y2, kWhite);
    TextStyle t = kDialogTitle, b = kDialogText;
    // Equals dialog_wrap, the width the text was broken for and measured at: on a canvas 640 wide
    // both give 532.
    t.wrapWidth = b.wrapWidth = l.panel.x2 - l.panel.x1 - 2 * kDialogPad;
    const double cx = canvasSize_.w / 2, top = l.panel.y1 + kDialogPad;
    c.text(cx, top, d.title, t);
    c.text(cx, top + c.measureText(d.title, t).h + kTitleGap, d.text, b);
    for (const auto& [box, colour, label] : {std::tuple{l.cancel, kDialogCancel, d.cancel},
                                             std::tuple{l.confirm, kDialogConfirm, d.confirm}}) {
        c.rect(box.x1, box.y1, box.x2, box.y2, colour);
        c.text((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, label, kDialogButton);
    }
}

}  // namespace fortivo
