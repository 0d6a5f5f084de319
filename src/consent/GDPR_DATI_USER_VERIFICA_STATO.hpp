#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The profile verifier: one frame after its creation it reads the stored social profile and
// its ARCHIVIAZIONE flags in one access and, online, creates a profile sender when a field
// with a value is not on the account server yet; it ends in the same frame.
class GDPR_DATI_USER_VERIFICA_STATO : public Object {
public:
    GDPR_DATI_USER_VERIFICA_STATO() { persistent = true; }
    void create() override { setAlarm(0, 1); }
    void alarm(int i) override;
};

}  // namespace fortivo
