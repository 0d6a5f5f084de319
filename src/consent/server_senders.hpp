#pragma once
#include <array>
#include <string>

#include "consent/account_protocol.hpp"
#include "consent/consent_records.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

// Server work is done by objects of which at most one of a kind lives at a time.
template <class T>
T* create_unless_present(Engine& e) {
    if (e.exists<T>()) return nullptr;
    return e.create<T>(0, 0);
}

// The server senders: each posts one request to the account server, acts only on the answers
// with its own request ids, writes the record's in-database flag on success and otherwise stays
// idle until the app ends, so that no other sender of its kind is made meanwhile. They outlive
// screen changes and draw nothing.
class ServerSender : public Object {
public:
    ServerSender() { persistent = true; }
    // Waiting for nothing and not ending: the request failed (or its query did).
    bool idle() const { return idle_; }
    // Waiting, unsent, for a pending identity correction to succeed.
    bool held() const { return held_; }

protected:
    // Frames between two looks of a sender that waits before it sends.
    static constexpr int kAttesa = 30;
    // Sends the request; false (and nothing sent) when it cannot be built.
    bool post(AccountRequest kind, const FieldValues& body, const FieldValues& where);
    // An update that finds the installation's rows by its identity waits while an identity
    // correction is pending, else it could reach no row and count as done; logged once.
    bool heldByIdentityCorrection();
    // Takes the answer of the posted request once; false for every other reply.
    bool takesAnswer(const AsyncReply& r) { return answer_.takes(r); }
    void goIdle();

private:
    AwaitedRequest answer_;
    bool idle_ = false;
    bool held_ = false;
    bool heldLogged_ = false;
};

// Inserts: the account row and the three consent rows.
class InsertSender : public ServerSender {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;

protected:
    InsertSender(ConsentKind kind, AccountRequest request) : kind_(kind), request_(request) {}

private:
    enum Alarm { Start = 0, Insert = 1 };
    void startStep();
    void sendInsert();
    bool incomplete() const;

    ConsentKind kind_;
    AccountRequest request_;
    InstallationIdentity identity_;
    ConsentRecord record_;
    FieldValues values_;  // app, device, links and social values taken at creation
    std::string regId_ = kNoone;
    AwaitedRequest query_;
};

class GDPR_CREO_USER_ACCOUNT_POST_DATABASE : public InsertSender {
public:
    GDPR_CREO_USER_ACCOUNT_POST_DATABASE()
        : InsertSender(ConsentKind::UserAccount, AccountRequest::AccountRow) {}
};
class GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE : public InsertSender {
public:
    GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE()
        : InsertSender(ConsentKind::NotifichePush, AccountRequest::PushConsentRow) {}
};
class GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE : public InsertSender {
public:
    GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE()
        : InsertSender(ConsentKind::TerminiPrivacy, AccountRequest::TermsRow) {}
};
class GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE : public InsertSender {
public:
    GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE()
        : InsertSender(ConsentKind::TrattamentoDati, AccountRequest::DataProcessingRow) {}
};

// Updates of the request records: the two revocations and the personal-data deletion. Each
// sends on the frame after its creation and ends one frame after its success.
class RecordUpdateSender : public ServerSender {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;

protected:
    RecordUpdateSender(ConsentKind record, AccountRequest request)
        : record_(record), request_(request) {}
    // The writes of a success, in the one opening of the main settings file.
    virtual void delivered(IniFile& ini);
    // Whether it must wait before it sends, besides a pending identity correction.
    virtual bool waits() { return false; }

private:
    enum Alarm { Send = 0, End = 1 };
    ConsentKind record_;
    AccountRequest request_;
    InstallationIdentity identity_;
    std::string momento_;  // the revocation moment: this sender's creation
};

class GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE : public RecordUpdateSender {
public:
    GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE()
        : RecordUpdateSender(ConsentKind::RevocaNotifichePush, AccountRequest::PushRevocation) {}
};
class GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE : public RecordUpdateSender {
public:
    GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE()
        : RecordUpdateSender(ConsentKind::RevocaTrattamentoDati,
                             AccountRequest::DataProcessingRevocation) {}
};
// On success it also empties the local social identity and the profile's stored flags.
class GDPR_CANCELLA_DATI_USER_POST_DATABASE : public RecordUpdateSender {
public:
    GDPR_CANCELLA_DATI_USER_POST_DATABASE()
        : RecordUpdateSender(ConsentKind::CancellaDatiUser, AccountRequest::PersonalDataDeletion) {}

protected:
    void delivered(IniFile& ini) override;
    // A profile update still to be answered would write the profile back after the deletion.
    bool waits() override;
};

// The profile update: the eight stored profile fields as read at creation, sent on frame 2.
// Several may exist at once; each success marks the fields sent with a value.
class GDPR_DATI_USER_POST_DATABASE : public ServerSender {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;

    // Sent or still to be sent: its answer is yet to come.
    bool inFlight() const { return !idle(); }

private:
    enum Alarm { Start = 0, Send = 1 };
    InstallationIdentity identity_;
    std::array<std::string, 8> profilo_;
    bool cancellaRichiesta_ = false;  // the deletion request as it stood at creation
};

// The identity corrections: the old pair becomes the new one on the account server.
class IdentityCorrectionSender : public ServerSender {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;

protected:
    IdentityCorrectionSender(AccountRequest request, AccountRequest withoutIp, const char* pendingKey,
                             const char* doneKey)
        : request_(request), withoutIp_(withoutIp), pendingKey_(pendingKey), doneKey_(doneKey) {}

private:
    enum Alarm { Send = 0, End = 1 };
    AccountRequest request_;
    AccountRequest withoutIp_;
    const char* pendingKey_;
    const char* doneKey_;
    FieldValues body_, where_;
};

class GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE : public IdentityCorrectionSender {
public:
    GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE()
        : IdentityCorrectionSender(AccountRequest::AccountIdentityCorrection,
                                   AccountRequest::AccountIdentityCorrectionWithoutIp,
                                   CORREGGERE_UUID_PASSWORD_IN_DATABASE,
                                   UUID_PASSWORD_CORRETTI_IN_DATABASE) {}
};
class GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE : public IdentityCorrectionSender {
public:
    GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE()
        : IdentityCorrectionSender(AccountRequest::ConsentsIdentityCorrection,
                                   AccountRequest::ConsentsIdentityCorrectionWithoutIp,
                                   CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE,
                                   UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE) {}
};

}  // namespace fortivo
