/*
 * Sends one new row to the account server for an account or a consent, then marks the local record
 * as sent. create() takes a snapshot of identity, device values and record, and the Start alarm
 * decides whether it can be sent. Missing IP or document versions are first asked for with a
 * query, whose reply arms Insert; a complete record arms it directly. async() serves both replies,
 * telling them apart by the awaited request, and ends the sender on success or leaves it idle on
 * failure.
 */
#include "server_senders.hpp"

#include "platform/engine.hpp"
#include "shell/app_identity.hpp"
#include "shell/globals.hpp"

namespace fortivo {

namespace {
// The social fields the account row carries.
constexpr const char* kAccountSocial[] = {"FACEBOOK_id", "email", "first_name", "last_name"};
}  // namespace

void InsertSender::create() {
    Engine& e = engine();
    identity_ = installation_identity(e);
    values_ = app_device_values(e);
    {
        IniFile ini = open_main_settings(e);
        record_ = read_record(ini, kind_);
        if (kind_ == ConsentKind::NotifichePush) regId_ = read_registration_id(ini);
        if (kind_ == ConsentKind::UserAccount)
            for (const char* f : kAccountSocial)
                values_[f] = ini.readString(kSezioneInfoBase, f, kNoone);
    }
    const DataLinkEsterni links = DATA_LINK_ESTERNI(e);
    values_["URL_PRIVACY"] = links.LinkPrivacy;
    values_["URL_TERMINI"] = links.LinkTermini;
    setAlarm(Start, 1);
}

bool InsertSender::incomplete() const {
    // One missing value is enough to call for the documents query.
    return record_.ipUser == kNoone || record_.versionePrivacy == kNoone ||
           record_.versioneTermini == kNoone;
}

void InsertSender::alarm(int i) {
    if (i == Start) startStep();
    else if (i == Insert) sendInsert();
}

void InsertSender::startStep() {
    Engine& e = engine();
    // Fills the gap in memory only; this sender does not write the timestamp back to the settings.
    if (record_.timestamp == kNoone) record_.timestamp = consent_timestamp(*e.services().clock);
    // Without a registration id, or with a half-known identity, there is nothing to send yet.
    if ((kind_ == ConsentKind::NotifichePush && regId_ == kNoone) || !identity_.known()) {
        // Destroyed rather than left idle, so create_unless_present() can make a new sender of
        // this kind later.
        destroy();
        return;
    }
    if (incomplete()) {
        if (e.services().device->online()) {
            query_.await(send_documents_query(*this));
            return;
        }
        // Offline, the other kinds look again on each frame until the device is online. A push
        // consent does not wait and goes on with kNoone in the gaps.
        if (kind_ != ConsentKind::NotifichePush) {
            setAlarm(Start, 1);
            return;
        }
    }
    setAlarm(Insert, 1);
}

void InsertSender::sendInsert() {
    FieldValues body = values_;
    body["UUID"] = identity_.uuid;
    if (kind_ == ConsentKind::UserAccount) {
        body["IP_MOMENTO_CREAZIONE"] = record_.ipUser;
        body["MOMENTO_CREAZIONE"] = record_.timestamp;
        body["PASSWORD"] = identity_.password;
    } else {
        body["MOMENTO_AUTORIZZAZIONE"] = record_.timestamp;
        body["IP_USER"] = record_.ipUser;
        body["VERSIONE_PRIVACY"] = record_.versionePrivacy;
        body["VERSIONE_TERMINI"] = record_.versioneTermini;
        // Sent for all three consent kinds, but read only for push, so the other two carry kNoone.
        body["REG_ID_NOTIFICHE_PUSH"] = regId_;
    }
    // The empty last argument means no row selection, as this is an insert. A request that cannot
    // be built ends the sender, while a failed answer leaves it idle.
    if (!post(request_, body, {})) destroy();
}

void InsertSender::async(const AsyncReply& r) {
    if (query_.takes(r)) {
        const DocumentVersions d = read_documents_reply(r);
        if (!d.ok) {
            goIdle();
            return;
        }
        // The reply replaces all three values, even those the record already had.
        record_.ipUser = d.ip;
        record_.versionePrivacy = d.privacy;
        record_.versioneTermini = d.terms;
        setAlarm(Insert, 1);
        return;
    }
    if (!takesAnswer(r)) return;
    if (!account_reply_succeeded(r)) {
        goIdle();
        return;
    }
    IniFile ini = open_main_settings(engine());
    // The identity corrections find the account's old rows by the IP the row was made with.
    const RecordKeys keys = record_keys(kind_);
    if (kind_ == ConsentKind::UserAccount && read_record(ini, kind_).ipUser == kNoone)
        ini.writeString(kSezioneAutorizzazioni, keys.ipUser, record_.ipUser);
    mark_sent(ini, kind_);
    ini.close();
    destroy();
}

}  // namespace fortivo
