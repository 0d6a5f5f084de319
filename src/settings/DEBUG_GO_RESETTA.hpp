#pragma once
#include "platform/object.hpp"

namespace fortivo {

// The hidden entry to the counters editor: a long press anywhere opens it.
class DEBUG_GO_RESETTA : public Object {
public:
    void create() override;
    void step() override;
    int pressCount() const { return conta_; }

private:
    int DurataPressione = 0;
    int conta_ = 0;
};

// The long-press threshold in frames (a setting of the build).
int DEBUG_DURATA_PRESSIONE();

}  // namespace fortivo
