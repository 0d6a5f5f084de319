/*
 * Gives the senders their shared steps: posting a request and remembering which answer to await,
 * holding back for an identity correction, and going idle.
 */
#include "server_senders.hpp"

#include "platform/engine.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"

namespace fortivo {

bool ServerSender::post(AccountRequest kind, const FieldValues& body, const FieldValues& where) {
    const auto call = build_account_request(kind, body, where, account_endpoint());
    if (!call) return false;
    answer_.await(send_account_request(*this, *call));
    return true;
}

bool ServerSender::heldByIdentityCorrection() {
    held_ = identity_correction_pending(open_main_settings(engine()));
    // held_ is read afresh on each call, while heldLogged_ stays set, so repeated waits log one
    // line.
    if (held_ && !heldLogged_)
        engine().log().write({"GDPR", kindName(), "IN ATTESA DELLA CORREZIONE DELL'IDENTITA"});
    heldLogged_ = heldLogged_ || held_;
    return held_;
}

void ServerSender::goIdle() {
    idle_ = true;
    engine().log().write({"GDPR", kindName(), "NON INVIATO"});
}

}  // namespace fortivo
