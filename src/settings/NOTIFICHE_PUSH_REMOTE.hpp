#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The app's single receiver of push events: keeps the registration id and opens the
// screen a push names ("stanza":"ROOM_<name>") 20 frames later. Only screens meant for users
// open; a push that comes before home was first reached in this run waits for home.
class NOTIFICHE_PUSH_REMOTE : public Object {
public:
    static constexpr int kAttesa = 20;

    void create() override;
    void async(const AsyncReply& r) override;
    void alarm(int i) override;
    // Home's first build in this run hands the held target to the timer.
    void homeBuilt();

    int pendingTarget() const { return target_; }

private:
    int target_ = -1;
    bool homeReached_ = false;
};

// The screen a push data text names, or -1.
int push_target(Engine& e, const std::string& data);
// Whether a push may open the screen.
bool push_may_open(int screen);
// Tells the listener that home is being built.
void push_home_built(Engine& e);

}  // namespace fortivo
