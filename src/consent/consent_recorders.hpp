#pragma once
#include <string>

#include "consent/account_protocol.hpp"
#include "consent/consent_records.hpp"
#include "platform/object.hpp"

namespace fortivo {

// A consent recorder turns one confirmed answer into its consent record: it blanks the
// records its recording replaces, learns the client IP and the document versions, writes the
// answer on the next frame and, a second later, hands a record that is still pending to the
// sender of its kind while the device is online. It outlives screen changes and draws nothing.
class ConsentRecorder : public Object {
public:
    static constexpr int kSecondoFrames = 30;

    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;

    bool awaitsReply() const { return query_.waiting(); }

protected:
    explicit ConsentRecorder(Recording recording) : recording_(recording) { persistent = true; }

private:
    enum Alarm { Write = 0, End = 1 };
    void write();
    void end();

    Recording recording_;
    AwaitedRequest query_;
    std::string timestamp_;
    DocumentVersions documenti_;
};

class GDPR_ACCETTA_TERMINI_PRIVACY_WRITE_INI : public ConsentRecorder {
public:
    GDPR_ACCETTA_TERMINI_PRIVACY_WRITE_INI() : ConsentRecorder(Recording::TermsAcceptance) {}
};
class GDPR_CREO_USER_ACCOUNT_WRITE_INI : public ConsentRecorder {
public:
    GDPR_CREO_USER_ACCOUNT_WRITE_INI() : ConsentRecorder(Recording::UserAccount) {}
};
class GDPR_ATTIVA_NOTIFICHE_PUSH_WRITE_INI : public ConsentRecorder {
public:
    GDPR_ATTIVA_NOTIFICHE_PUSH_WRITE_INI() : ConsentRecorder(Recording::PushAcceptance) {}
};
class GDPR_DISATTIVA_NOTIFICHE_PUSH_WRITE_INI : public ConsentRecorder {
public:
    GDPR_DISATTIVA_NOTIFICHE_PUSH_WRITE_INI() : ConsentRecorder(Recording::PushRevocation) {}
};
class GDPR_ACCETTA_TRATTAMENTO_DATI_WRITE_INI : public ConsentRecorder {
public:
    GDPR_ACCETTA_TRATTAMENTO_DATI_WRITE_INI() : ConsentRecorder(Recording::DataAcceptance) {}
};
class GDPR_REVOCA_TRATTAMENTO_DATI_WRITE_INI : public ConsentRecorder {
public:
    GDPR_REVOCA_TRATTAMENTO_DATI_WRITE_INI() : ConsentRecorder(Recording::DataRevocation) {}
};
class GDPR_CANCELLA_DATI_USER_WRITE_INI : public ConsentRecorder {
public:
    GDPR_CANCELLA_DATI_USER_WRITE_INI() : ConsentRecorder(Recording::DeletionRequest) {}
};

// What the consent dialogs call on a yes: each creates its recorder unless one exists
// and says whether it did.
bool start_terms_recorder(Engine& e);
bool start_account_recorder(Engine& e);
bool start_push_recorder(Engine& e);
bool start_push_revocation_recorder(Engine& e);
bool start_data_recorder(Engine& e);
bool start_data_revocation_recorder(Engine& e);
bool start_deletion_recorder(Engine& e);

}  // namespace fortivo
