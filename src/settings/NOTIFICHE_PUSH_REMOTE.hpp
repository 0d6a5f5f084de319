#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The app's single receiver of push events: keeps the registration id and opens the
// screen a push names ("stanza":"ROOM_<name>") 20 frames later.
class NOTIFICHE_PUSH_REMOTE : public Object {
public:
    void create() override;
    void async(const AsyncReply& r) override;
    void alarm(int i) override;

    int pendingTarget() const { return target_; }

private:
    int target_ = -1;
};

// The screen a push data text names, or -1.
int push_target(Engine& e, const std::string& data);

}  // namespace fortivo
