/*
 * Posts changes to account records and updates the main settings only once the server has accepted
 * them. Each sender gathers its data in create(), posts from its Send alarm and settles the
 * outcome in async(). The record and profile senders put the post off while an identity correction
 * holds them, and the deletion sender also waits for profile updates in flight, so that it does
 * not overtake them. A sender that cannot post destroys itself; one that gets a failed reply goes
 * idle and leaves the settings unmarked.
 */
#include "server_senders.hpp"

#include "platform/engine.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"

namespace fortivo {

void RecordUpdateSender::create() {
    Engine& e = engine();
    identity_ = installation_identity(e);
    // Taken once here, so a post put off by kAttesa still carries the moment the sender was
    // created.
    momento_ = consent_timestamp(*e.services().clock);
    setAlarm(Send, 1);
}

void RecordUpdateSender::alarm(int i) {
    if (i == End) {
        destroy();
        return;
    }
    if (i != Send) return;
    if (heldByIdentityCorrection() || waits()) {
        setAlarm(Send, kAttesa);
        return;
    }
    const FieldValues where{{"UUID", identity_.uuid}, {"PASSWORD", identity_.password}};
    // The identity is tested first, so post() is not reached with an unknown UUID or password to
    // select the row.
    if (!identity_.known() || !post(request_, {{"MOMENTO_REVOCA", momento_}}, where)) destroy();
}

void RecordUpdateSender::async(const AsyncReply& r) {
    if (!takesAnswer(r)) return;
    if (!account_reply_succeeded(r)) {
        goIdle();
        return;
    }
    IniFile ini = open_main_settings(engine());
    delivered(ini);
    ini.close();
    setAlarm(End, 1);
}

void RecordUpdateSender::delivered(IniFile& ini) { mark_sent(ini, record_); }

// True while any profile update still awaits its answer; alarm() then tries again after kAttesa.
bool GDPR_CANCELLA_DATI_USER_POST_DATABASE::waits() {
    for (const auto* p : engine().all<GDPR_DATI_USER_POST_DATABASE>())
        if (p->inFlight()) return true;
    return false;
}

// Replaces the base step: besides marking the deletion record as sent, it clears the local copies
// of the data, and only after the server has accepted the deletion.
void GDPR_CANCELLA_DATI_USER_POST_DATABASE::delivered(IniFile& ini) {
    blank_social_identity(ini);
    clear_profile_flags(ini);
    mark_sent(ini, ConsentKind::CancellaDatiUser);
    global(*this).DatiUserLocal = 0;
}

void GDPR_DATI_USER_POST_DATABASE::create() {
    Engine& e = engine();
    identity_ = installation_identity(e);
    const IniFile ini = open_main_settings(e);
    profilo_ = read_profile(ini);
    // Remembers whether a deletion was already on record at the start, so that async() can tell it
    // from one asked while the update was under way.
    cancellaRichiesta_ = read_record(ini, ConsentKind::CancellaDatiUser).state == "1";
    setAlarm(Start, 1);
}

void GDPR_DATI_USER_POST_DATABASE::alarm(int i) {
    if (i == Start) {
        setAlarm(Send, 1);
        return;
    }
    if (heldByIdentityCorrection()) {
        setAlarm(Send, kAttesa);
        return;
    }
    FieldValues body;
    const auto fields = profile_fields();
    // Names and values are paired by position, so profile_fields() must keep the order of
    // read_profile() and be at least as long.
    for (std::size_t f = 0; f < profilo_.size(); ++f) body[std::string(fields[f])] = profilo_[f];
    const FieldValues where{{"UUID", identity_.uuid}, {"PASSWORD", identity_.password}};
    if (!identity_.known() || !post(AccountRequest::ProfileUpdate, body, where)) destroy();
}

void GDPR_DATI_USER_POST_DATABASE::async(const AsyncReply& r) {
    if (!takesAnswer(r)) return;
    if (!account_reply_succeeded(r)) {
        goIdle();
        return;
    }
    IniFile ini = open_main_settings(engine());
    // A deletion asked meanwhile blanks these fields on the server after this update.
    const bool cancellata = read_record(ini, ConsentKind::CancellaDatiUser).state == "1";
    // If the state was not "1" in create() but is "1" now, the deletion came in between and the
    // profile is not marked as stored. If it was "1" from the start, this update is marked as
    // usual.
    if (cancellaRichiesta_ || !cancellata) mark_profile_stored(ini, profilo_);
    ini.close();
    destroy();
}

void IdentityCorrectionSender::create() {
    Engine& e = engine();
    std::string uuid, vecchio, ip;
    {
        IniFile ini = open_main_settings(e);
        uuid = ini.readString(kSezioneInfoBase, "UUID", kNoIdentity);
        vecchio = ini.readString(kSezioneInfoBase, UUID_VECCHIO, kNoIdentity);
        ip = read_record(ini, ConsentKind::UserAccount).ipUser;
    }
    const std::string password = credential_read(e, "PASSWORD");
    const std::string vecchia = credential_read(e, "PASSWORD_VECCHIA");
    // An old pair of placeholders would match other installations' rows.
    const bool known = identity_value_known(uuid) && identity_value_known(password) &&
                       identity_value_known(vecchio) && identity_value_known(vecchia);
    if (!e.services().device->online() || !known) {
        destroy();
        return;
    }
    // An account row sent before its client IP was kept here is found without it.
    if (ip == kNoone) request_ = withoutIp_;
    // The body carries the new pair and where_ the old one: the row is found by its former
    // identity and rewritten with the current one.
    body_ = {{"UUID", uuid}, {"PASSWORD", password}};
    where_ = {{"UUID", vecchio},
              {"PASSWORD", vecchia},
              {"IP_MOMENTO_CREAZIONE", ip},
              {"IP_USER", ip},
              {"CODICE_TAV_APP", global(e).CodiceAppID}};
    setAlarm(Send, 1);
}

void IdentityCorrectionSender::alarm(int i) {
    if (i == End) destroy();
    else if (i == Send && !post(request_, body_, where_)) destroy();
}

void IdentityCorrectionSender::async(const AsyncReply& r) {
    if (!takesAnswer(r)) return;
    if (!account_reply_succeeded(r)) {
        goIdle();
        return;
    }
    IniFile ini = open_main_settings(engine());
    // Both flags change only on an accepted reply, so a failed correction stays pending.
    ini.writeString(kSezioneInfoBase, pendingKey_, "0");
    ini.writeString(kSezioneInfoBase, doneKey_, "1");
    ini.close();
    setAlarm(End, 1);
}

}  // namespace fortivo
