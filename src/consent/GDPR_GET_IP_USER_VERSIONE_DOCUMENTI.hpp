#pragma once
#include <string>

#include "consent/account_protocol.hpp"
#include "platform/object.hpp"

namespace fortivo {

// The start-up fetch of the client IP and the current document versions: it stores them as
// the latest known ones and, one second later, raises CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO.
// It outlives screen changes, draws nothing and ends itself.
class GDPR_GET_IP_USER_VERSIONE_DOCUMENTI : public Object {
public:
    static constexpr int kSecondoFrames = 30;

    GDPR_GET_IP_USER_VERSIONE_DOCUMENTI() { persistent = true; }
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& reply) override;

    bool inAscolto() const { return richiesta_.waiting(); }
    const std::string& momento() const { return MomentoFetch; }

private:
    enum class Fase { Attesa, Scrittura, Segnale };
    AwaitedRequest richiesta_;
    Fase fase_ = Fase::Attesa;
    std::string MomentoFetch;
    DocumentVersions documenti_;
};

}  // namespace fortivo
