#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The start-up consent gate (dialog 268, and the controller of screen 85).
class GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void drawOverlay(Canvas& c) override;

private:
    void termsStep();
    void versionStep(const std::string& latestPrivacy, const std::string& latestTerms);
    void pushStep();
    void openDialog(int stanza, int dialog);
    std::string Termini, VersionePrivacy, VersioneTermini;
};

}  // namespace fortivo
