#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "canvas.hpp"
#include "types.hpp"

namespace fortivo {

class Engine;

// A finger or mouse event. x, y are content coordinates (the view offset added);
// sx, sy are canvas (screen) coordinates.
struct Touch {
    double x = 0, y = 0;
    double sx = 0, sy = 0;
    bool secondary = false;  // right mouse button on desktop
};

// Base of every screen controller, widget, dialog, listener and sender.
class Object {
public:
    static constexpr int kAlarms = 12;

    virtual ~Object() = default;

    double x = 0, y = 0;
    int depth = 0;  // greater depth is drawn first
    bool visible = true;
    bool persistent = false;  // outlives a screen change

    Handle handle() const { return handle_; }
    Engine& engine() const { return *engine_; }
    bool frozen() const { return frozen_; }
    bool alive() const { return alive_; }

    // Fires alarm(i) after `frames` frames; a count of 1 fires in the next frame, -1 stops it.
    void setAlarm(int i, int frames);
    int alarmCount(int i) const { return alarms_.at(static_cast<std::size_t>(i)); }
    void destroy();

    virtual void create() {}
    virtual void alarm(int /*i*/) {}
    virtual void step() {}
    virtual void draw(Canvas& /*c*/) {}
    virtual void drawOverlay(Canvas& /*c*/) {}
    virtual void press(const Touch& /*t*/) {}
    virtual void release(const Touch& /*t*/) {}
    virtual void backKey() {}
    virtual void async(const AsyncReply& /*r*/) {}
    virtual void roomStart() {}
    virtual void roomEnd() {}
    virtual void destroyed() {}

    // The kind's name, for logs and tests.
    std::string kindName() const;

private:
    friend class Engine;
    // What every phase reads of every object first, together.
    Engine* engine_ = nullptr;
    Handle handle_ = 0;
    bool frozen_ = false;
    bool alive_ = true;
    bool alarmListed_ = false;       // on the engine's list of objects with running alarms
    std::uint16_t runningAlarms_ = 0;  // bit i: alarms_[i] > 0
    std::uint16_t alarmsSetNow_ = 0;   // bit i: alarms_[i] was set in frame alarmsSetIn_
    std::uint64_t alarmsSetIn_ = 0;    // the frame of the latest setAlarm
    std::uint64_t bornFrame_ = 0;
    std::uint64_t bornScreenRun_ = 0;  // which screen start it was made under
    std::array<int, kAlarms> alarms_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace fortivo
