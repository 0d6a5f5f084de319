#pragma once
#include <string>

#include "platform/object.hpp"

namespace fortivo {

// The identity check on the start-up road: replaces an identity of the older 36-character
// form, keeps the old pair for its correction on the account server, then opens the gate.
class GDPR_CORREGGI_UUID_PASSWORD_VALUTA : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void draw(Canvas& c) override;

private:
    void openGate();
    std::string UUID, CorreggereUtenti, CorreggereAutorizzazioni;
};

}  // namespace fortivo
