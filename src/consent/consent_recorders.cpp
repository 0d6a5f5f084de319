/*
 * Drives a consent answer through one state machine shared by seven recordings, whose differences
 * sit in the kMembers table. create() blanks the old records and either queries the document
 * versions or goes straight to the Write alarm. That alarm stores the answer and starts the End
 * alarm, which reads the record back from the settings file and decides whether a sender is
 * needed. The file, not the object, carries the result between the last two steps, so the order of
 * blanking, writing and reading back must stay as it is.
 */
#include "consent_recorders.hpp"

#include "consent/server_senders.hpp"
#include "platform/engine.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {

using Write = void (*)(IniFile&, const DocumentVersions&, const std::string& timestamp);

// How each recording differs: whether it asks for the documents, what its write step writes,
// which record it reads back at its end and the sender it then hands that record to.
struct RecorderMember {
    // Lookup key for member(); a recording without a row here would silently run with the first
    // row.
    Recording recording;
    bool fetch;
    // True for the two recordings that withdraw data processing or ask for deletion; write() then
    // zeroes the global Auth.
    bool clearsAuth;
    ConsentKind readBack;
    Write write;
    bool (*handOver)(Engine&);
};

// Gives every sender type the same plain function signature, so that the table can hold it as a
// pointer.
template <class T>
bool hand_over(Engine& e) {
    return create_unless_present<T>(e) != nullptr;
}

// The revocation rows read back the revocation record, because record_revocation leaves the
// consent itself at "-1", which is_pending rejects. Push acceptance needs its own writer since it
// also resets the revocation.
const RecorderMember kMembers[] = {
    {Recording::TermsAcceptance, true, false, ConsentKind::TerminiPrivacy,
     [](IniFile& ini, const DocumentVersions& d, const std::string& t) {
         record_acceptance(ini, ConsentKind::TerminiPrivacy, d, t);
     },
     hand_over<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>},
    {Recording::UserAccount, true, false, ConsentKind::UserAccount,
     [](IniFile& ini, const DocumentVersions& d, const std::string& t) {
         record_acceptance(ini, ConsentKind::UserAccount, d, t);
     },
     hand_over<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>},
    {Recording::PushAcceptance, true, false, ConsentKind::NotifichePush, record_push_acceptance,
     hand_over<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>},
    {Recording::PushRevocation, true, false, ConsentKind::RevocaNotifichePush,
     [](IniFile& ini, const DocumentVersions& d, const std::string& t) {
         record_revocation(ini, ConsentKind::NotifichePush, d.ip, t);
     },
     hand_over<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>},
    {Recording::DataAcceptance, true, false, ConsentKind::TrattamentoDati,
     [](IniFile& ini, const DocumentVersions& d, const std::string& t) {
         record_acceptance(ini, ConsentKind::TrattamentoDati, d, t);
     },
     hand_over<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>},
    {Recording::DataRevocation, true, true, ConsentKind::RevocaTrattamentoDati,
     [](IniFile& ini, const DocumentVersions& d, const std::string& t) {
         record_revocation(ini, ConsentKind::TrattamentoDati, d.ip, t);
     },
     hand_over<GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE>},
    {Recording::DeletionRequest, false, true, ConsentKind::CancellaDatiUser,
     [](IniFile& ini, const DocumentVersions&, const std::string&) {
         record_deletion_request(ini);
     },
     hand_over<GDPR_CANCELLA_DATI_USER_POST_DATABASE>},
};

const RecorderMember& member(Recording r) {
    for (const auto& m : kMembers)
        if (m.recording == r) return m;
    return kMembers[0];
}

}  // namespace

void ConsentRecorder::create() {
    Engine& e = engine();
    const RecorderMember& m = member(recording_);
    {
        IniFile ini = open_main_settings(e);
        blank_for(ini, recording_);
    }
    // A deletion request stores neither versions nor time, so it skips the query and its writer
    // ignores both arguments.
    if (!m.fetch) {
        setAlarm(Write, 1);
        return;
    }
    // Taken before the query, so the record carries the moment of the answer and not that of the
    // reply.
    timestamp_ = consent_timestamp(*e.services().clock);
    if (e.services().device->online()) {
        query_.await(send_documents_query(*this));
    } else {
        // Offline there is no reply to wait for, so the write has to be scheduled here instead of
        // in async().
        documenti_ = {};
        setAlarm(Write, 1);
    }
}

// A failed query (the client's time-out included) records "NOONE" values.
void ConsentRecorder::async(const AsyncReply& r) {
    // A reply that query_ does not take must not replace documenti_ or schedule a write.
    if (!query_.takes(r)) return;
    documenti_ = read_documents_reply(r);
    setAlarm(Write, 1);
}

void ConsentRecorder::alarm(int i) {
    if (i == Write) write();
    else if (i == End) end();
}

void ConsentRecorder::write() {
    const RecorderMember& m = member(recording_);
    {
        IniFile ini = open_main_settings(engine());
        m.write(ini, documenti_, timestamp_);
    }
    if (m.clearsAuth) global(*this).Auth = 0;
    setAlarm(End, kSecondoFrames);
}

void ConsentRecorder::end() {
    Engine& e = engine();
    const RecorderMember& m = member(recording_);
    // Copied into a local before destroy(); after that call only locals, the engine and the static
    // table row are used.
    const ConsentRecord letto = read_record(e, m.readBack);
    destroy();
    // A record left pending while offline keeps state "1" and flag "0" in the file. An account
    // record whose flag is already "1" is not handed over again.
    if (is_pending(letto) && e.services().device->online()) m.handOver(e);
}

bool start_terms_recorder(Engine& e) {
    return create_unless_present<GDPR_ACCETTA_TERMINI_PRIVACY_WRITE_INI>(e) != nullptr;
}
bool start_account_recorder(Engine& e) {
    return create_unless_present<GDPR_CREO_USER_ACCOUNT_WRITE_INI>(e) != nullptr;
}
bool start_push_recorder(Engine& e) {
    return create_unless_present<GDPR_ATTIVA_NOTIFICHE_PUSH_WRITE_INI>(e) != nullptr;
}
bool start_push_revocation_recorder(Engine& e) {
    return create_unless_present<GDPR_DISATTIVA_NOTIFICHE_PUSH_WRITE_INI>(e) != nullptr;
}
bool start_data_recorder(Engine& e) {
    return create_unless_present<GDPR_ACCETTA_TRATTAMENTO_DATI_WRITE_INI>(e) != nullptr;
}
bool start_data_revocation_recorder(Engine& e) {
    return create_unless_present<GDPR_REVOCA_TRATTAMENTO_DATI_WRITE_INI>(e) != nullptr;
}
bool start_deletion_recorder(Engine& e) {
    return create_unless_present<GDPR_CANCELLA_DATI_USER_WRITE_INI>(e) != nullptr;
}

}  // namespace fortivo
