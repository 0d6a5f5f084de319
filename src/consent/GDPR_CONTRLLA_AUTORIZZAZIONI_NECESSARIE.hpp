#pragma once
#include <string>

#include "consent/consent_records.hpp"
#include "platform/object.hpp"
#include "shell/screen_ids.hpp"

namespace fortivo {

// The start-up consent gate (dialog 268, and the controller of screen 85).
class GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;

private:
    void termsStep();
    void versionStep(const LatestDocuments& latest);
    void pushStep();
    void openDialog(Screen stanza, Dialog dialog);
    ConsentRecord Termini;  // the terms record as the gate found it at creation
};

}  // namespace fortivo
