#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The pending-sync sweeper, the app's only retry: one frame after its creation it reads every
// record and identity correction in one access and creates the sender of each one recorded
// locally but not yet on the account server (online, and none of its kind present), and the
// profile verifier while data processing is granted; then it lives two seconds, during which
// no second sweeper is made.
class GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE : public Object {
public:
    static constexpr int kVitaFrames = 60;

    GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE() { persistent = true; }
    void create() override { setAlarm(Pass, 1); }
    void alarm(int i) override;

private:
    enum Alarm { Pass = 0, End = 1 };
    void pass();
};

// Creates the sweeper unless one exists; home, settings, statistics and tips call it.
bool start_sweeper(Engine& e);

}  // namespace fortivo
