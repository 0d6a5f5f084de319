#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "object.hpp"
#include "services.hpp"

namespace fortivo {

// App-wide state that the app hangs on the engine; reset() runs at an app restart.
class AppState {
public:
    virtual ~AppState() = default;
    virtual void reset() = 0;
};

struct ScreenDef {
    int number = -1;  // -1: a screen only ever named; the engine gives it a number of its own
    std::string name;
    double width = 576, height = 1024;
    Color background = kWhite;
    // Creates the screen's controller (and whatever it creates); may be empty.
    std::function<void(Engine&)> build;
    std::string roomName() const { return "ROOM_" + name; }
};

// The main thread's CPU time of one frame in milliseconds: replies, alarms, input and steps,
// then drawing; the screen is the one the frame ended on.
struct FrameCost {
    std::uint64_t frame = 0;
    double updateMs = 0, drawMs = 0;  // CPU of the frame thread
    std::string screen;
    double wallMs = 0;  // wall time of the whole frame, waits included
};

struct View {
    double x = 0, y = 0, w = 576, h = 1024;
    bool visible = true;
};

// Display pixels to canvas units: canvas = (pixel - offset) / scale.
struct DisplayMapping {
    double scale = 1.0, offsetX = 0, offsetY = 0;
    // Canvas units to display pixels, for input given in canvas units (scripts, tests).
    void toDisplay(double& x, double& y) const {
        x = x * scale + offsetX;
        y = y * scale + offsetY;
    }
};

class Engine {
public:
    explicit Engine(Services& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Services& services() { return services_; }
    Canvas& canvas() { return *services_.canvas; }
    Log& log() { return *services_.log; }
    void setAppState(AppState* state) { appState_ = state; }
    AppState* appState() const { return appState_; }

    // Screens.
    void addScreen(ScreenDef def);
    const ScreenDef* screen(int number) const;
    const ScreenDef* screen(std::string_view name) const;
    std::vector<const ScreenDef*> screens() const;
    int screenNumber(std::string_view name) const;  // -1 when unknown
    void start(int screenNumber = 0);                // builds the first screen
    void gotoScreen(int number);
    void gotoScreen(std::string_view name);
    void rebuildScreen();
    bool changePending() const { return pendingScreen_.has_value(); }
    // Requests and picture loads whose reply has not yet reached its owner.
    std::size_t awaitedReplies() const { return owners_.size(); }
    bool rebuildPending() const { return pendingRebuild_; }
    int currentScreen() const { return current_; }
    const ScreenDef& current() const;
    std::uint64_t screenRun() const { return screenRun_; }  // counts screen starts
    void setScreenSize(int number, double w, double h);
    Size screenSize(int number) const;
    // The same, for an app's enum of screen ids whose values are the screen numbers.
    template <class Id>
        requires std::is_enum_v<Id>
    void gotoScreen(Id id) { gotoScreen(static_cast<int>(id)); }
    template <class Id>
        requires std::is_enum_v<Id>
    void setScreenSize(Id id, double w, double h) { setScreenSize(static_cast<int>(id), w, h); }
    template <class Id>
        requires std::is_enum_v<Id>
    Size screenSize(Id id) const { return screenSize(static_cast<int>(id)); }
    template <class Id>
        requires std::is_enum_v<Id>
    bool onScreen(Id id) const { return current_ == static_cast<int>(id); }
    void restart();
    void end();
    bool ended() const { return ended_; }

    // Objects.
    template <class T, class... A>
    T* create(double x, double y, A&&... args) {
        static_assert(std::is_base_of_v<Object, T>);
        auto obj = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = obj.get();
        adopt(std::move(obj), x, y);
        return raw;
    }
    Object* find(Handle h) const;
    template <class T>
    T* find(Handle h) const { return dynamic_cast<T*>(find(h)); }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->alive_)
                if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
        return out;
    }
    template <class T>
    bool exists() const { return !all<T>().empty(); }
    template <class T>
    int count() const { return static_cast<int>(all<T>().size()); }
    std::vector<Object*> live() const;
    void destroy(Object* o);

    // Modal freezing.
    void freezeAllExcept(const std::vector<Handle>& keep);
    void unfreezeAll();
    // One object alone, e.g. a scroller or a back-key handler under a dialog.
    void freeze(Handle h);
    void unfreeze(Handle h);

    // Requests: the id is never reused, also across a restart; the reply goes to the owner.
    RequestId newRequest(Handle owner);
    RequestId httpGet(Object& owner, const std::string& url, int timeoutMs = 20000);
    RequestId httpGetToFile(Object& owner, const std::string& url, const std::string& path,
                            int timeoutMs = 20000);
    RequestId httpPost(Object& owner, const std::string& url, const FormFields& fields,
                       int timeoutMs = 20000);
    // A Graph request of the social network; a path out of its fixed form is refused with a
    // failed reply in the next frame.
    RequestId socialRequest(Object& owner, const std::string& path, const std::string& method,
                            const FormFields& params = {});
    // Downloads a picture into `path` and loads it; the owner's reply has kind Picture and,
    // when it loaded, the picture's name to draw it by in `body` (else "").
    RequestId requestPicture(Object& owner, const std::string& url, const std::string& path,
                             int timeoutMs = 20000);
    // The same into a file of `folder` named by the request id, removed once the reply has
    // loaded it, whatever the outcome: nothing of the address names a file.
    RequestId requestPictureIn(Object& owner, const std::string& url, const std::string& folder,
                               int timeoutMs = 20000);
    // Loads a picture file off the frame thread (see Canvas::startPictureFile); the owner's
    // reply has kind Picture, as requestPicture's, in a later frame.
    RequestId loadPicture(Object& owner, const std::string& path);
    // Replies from services other than HTTP (id 0 goes to every object).
    void postReply(AsyncReply reply);

    // View and input.
    View& view() { return view_; }
    Size overlaySize() const { return overlay_; }
    void setOverlaySize(double w, double h) { overlay_ = {w, h}; }
    Size canvasSize() const { return canvasSize_; }
    void setCanvasSize(double w, double h) { canvasSize_ = {w, h}; }
    void setDisplayMapping(DisplayMapping m) { mapping_ = m; }
    const DisplayMapping& displayMapping() const { return mapping_; }
    // Input in display pixels, queued for the next input phase.
    void inputPress(double px, double py, bool secondary = false);
    void inputMove(double px, double py);
    void inputRelease(double px, double py, bool secondary = false);
    void inputBack();
    // The finger as the last input phase left it, in canvas units.
    bool fingerDown() const { return fingerDown_; }
    double fingerX() const { return fingerX_; }
    double fingerY() const { return fingerY_; }

    // One frame: replies, alarms, input, steps, drawing.
    void frame();
    std::uint64_t frameCount() const { return frame_; }
    // Off: frames run every phase but drawing (the canvas keeps the last frame drawn).
    void setDrawing(bool on) { drawing_ = on; }
    // Draws the frame just run if drawing was off for it, so that it can be shot.
    void drawLastFrame();
    // Called after every frame with its cost; empty: frames are not timed.
    void setFrameCostObserver(std::function<void(const FrameCost&)> f) { costObserver_ = std::move(f); }
    void setDiagnosticLines(std::function<std::vector<std::string>()> f) { diag_ = std::move(f); }
    // A message that does not wait: drawn over everything for `frames` frames, or until the
    // next release; the app goes on meanwhile.
    void showNotice(const std::string& text, int frames = 90);
    const std::string& notice() const { return notice_; }
    bool noticeShown() const { return noticeFrames_ > 0; }
    // Where the notice is drawn, in canvas units.
    struct NoticeBox {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    NoticeBox noticeBox();
    // The platform's dialog over the app, the first of those waiting; input goes to it alone.
    bool dialogShown() const { return !dialogs_.empty(); }
    const PlatformDialog* dialog() const { return dialogs_.empty() ? nullptr : &dialogs_.front(); }
    struct DialogLayout {
        NoticeBox panel, confirm, cancel;
    };
    // Where the dialog and its buttons are drawn, in canvas units: the buttons keep their place
    // whatever the text, so a script can tap them.
    DialogLayout dialogLayout();
    // Logs the saves that failed since the last call (SAVE >>> FAILED >>> file >>> reason) and
    // counts them; once a frame, and by the runner after the last one.
    void reportSaveFailures();
    int saveFailures() const { return saveFailures_; }

private:
    friend class Object;
    struct Input {
        enum class Type { Press, Move, Release, Back } type;
        double x, y;
        bool secondary;
    };
    void runFrame();
    void runAlarms();
    void listAlarms(Object& o);
    bool drawOrderStale() const;
    void sortDrawOrder();
    void adopt(std::unique_ptr<Object> obj, double x, double y);
    bool runnable(const Object& o) const;
    template <class F>
    void phase(F&& f);
    bool stopFrame() const { return restartAsked_ || ended_; }
    void applyPendingChange();
    void dropReply(const AsyncReply& r);
    void buildScreen(int number);
    void leaveScreen();
    void sweep();
    void doRestart();
    void draw();
    void drawNotice(Canvas& c);
    void deliverNotifications();
    void noticeLinkFailures();
    void dialogInput(const Input& in, double cx, double cy);
    void drawDialog(Canvas& c);
    std::string noticeLines(const std::string& text);
    Touch toTouch(double canvasX, double canvasY, bool secondary) const;

    Services& services_;
    AppState* appState_ = nullptr;
    std::map<int, ScreenDef> screens_;
    std::map<int, Size> defaultSizes_;
    int nextNamedOnly_ = 10000;
    int current_ = -1;
    std::uint64_t screenRun_ = 0;
    std::optional<int> pendingScreen_;
    bool pendingRebuild_ = false;
    bool restartAsked_ = false;
    bool ended_ = false;

    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<Handle, Object*> byHandle_;
    Handle nextHandle_ = 1;
    bool sweepDue_ = false;  // an object was destroyed since the last sweep
    // The objects with a running alarm; in creation order once sorted, the rest go unvisited.
    std::vector<Object*> alarmObjects_;
    bool alarmObjectsSorted_ = true;
    // The draw order, and what it was made from: it is made again only when one of these
    // changed (objects made or gone, a depth, shown or frozen, a new screen run).
    struct DrawKey {
        Handle handle;
        int depth;
        bool drawn;
    };
    std::vector<DrawKey> drawKeys_;
    std::vector<Object*> drawOrder_;
    std::uint64_t drawOrderRun_ = 0;
    std::uint64_t frame_ = 0;

    RequestId nextRequest_ = 1;
    std::unordered_map<RequestId, Handle> owners_;
    // The picture requests in flight, with the download to remove once loaded ("": kept).
    std::unordered_map<RequestId, std::string> pictureRequests_;
    // Pictures being decoded, by canvas ticket: the reply to give their owner, and the
    // download to remove then ("": kept).
    struct PictureLoad {
        AsyncReply reply;
        std::string download;
    };
    std::unordered_map<std::uint64_t, PictureLoad> pictureLoads_;
    void startPictureLoad(const std::string& file, AsyncReply reply, std::string download);
    std::unordered_set<RequestId> fileRequests_;  // downloads into files not answered yet
    std::vector<AsyncReply> laterFiles_;         // their replies held for the next frame
    std::vector<AsyncReply> posted_;
    std::vector<std::pair<Handle, AsyncReply>> heldTargets_;  // replies for frozen objects

    View view_;
    Size overlay_{576, 1024};
    Size canvasSize_{576, 1024};
    DisplayMapping mapping_;
    std::deque<Input> input_;
    bool fingerDown_ = false;
    double fingerX_ = 0, fingerY_ = 0;
    bool drawing_ = true;
    bool undrawn_ = false;  // the last frame run skipped drawing
    std::function<std::vector<std::string>()> diag_;
    std::function<void(const FrameCost&)> costObserver_;
    double drawStartMs_ = -1;
    std::string notice_;
    int noticeFrames_ = 0;
    bool noticeDrawn_ = false;  // this frame draws the notice
    std::string noticeTag_;  // the tag of the local notification the notice shows, if one
    bool noticeStays_ = false;  // a release leaves it until its frames run out
    std::deque<PlatformDialog> dialogs_;
    int saveFailures_ = 0;
};

}  // namespace fortivo
