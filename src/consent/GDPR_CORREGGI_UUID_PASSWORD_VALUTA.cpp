/*
 * Replaces an identity whose UUID has 36 characters and sees that the account server is told.
 * Creation reads the UUID and the two correction flags, the Check alarm decides whether to
 * replace, resume or skip, and the Senders alarm creates the correction senders. All roads end in
 * openGate, which hands over to the consent gate through the MAGICA screen.
 */
#include "GDPR_CORREGGI_UUID_PASSWORD_VALUTA.hpp"

#include "consent/consent_records.hpp"
#include "consent/server_senders.hpp"
#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/utilities.hpp"

namespace fortivo {

namespace {
constexpr const char* kInfoBase = kSezioneInfoBase;
enum Alarm { Check = 0, Senders = 1 };

void write_key(Engine& e, const char* key, const std::string& value) {
    IniFile ini(data_file(e, global(e).IniPrincipale));
    ini.writeString(kInfoBase, key, value);
    ini.close();
}
}  // namespace

void GDPR_CORREGGI_UUID_PASSWORD_VALUTA::create() {
    Engine& e = engine();
    INI_GEOMETRIA(e);
    e.create<SCRIPT_VIEW_SX>(0, 0);
    const auto ini = data_file(e, global(e).IniPrincipale);
    // Without a settings file there is no stored identity to check, so the gate opens at once.
    if (!file_exists(ini)) {
        openGate();
        return;
    }
    IniFile f(ini);
    // A missing UUID becomes "none", which is not 36 characters long and so is never replaced.
    UUID = f.readString(kInfoBase, "UUID", "none");
    CorreggereUtenti = f.readString(kInfoBase, CORREGGERE_UUID_PASSWORD_IN_DATABASE, "0");
    CorreggereAutorizzazioni =
        f.readString(kInfoBase, CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE, "0");
    setAlarm(Check, 1);
}

void GDPR_CORREGGI_UUID_PASSWORD_VALUTA::alarm(int i) {
    Engine& e = engine();
    if (i == Check) {
        if (UUID.size() == 36) {
            // Every key in an access of its own, in this order; nothing reaches the log.
            write_key(e, UUID_VECCHIO, UUID);
            // The old pair is copied before the new one overwrites it; in the other order the
            // correction would have no old values to refer to.
            credential_write(e, "PASSWORD_VECCHIA", credential_read(e, "PASSWORD"));
            Services& s = e.services();
            write_key(e, "UUID", identity_text(*s.clock, *s.device));
            credential_write(e, "PASSWORD", identity_text(*s.clock, *s.device));
            // These two flags are also what the sweeper reads, so a correction not yet marked done
            // is taken up again at a later pass.
            write_key(e, CORREGGERE_UUID_PASSWORD_IN_DATABASE, "1");
            write_key(e, CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE, "1");
            setAlarm(Senders, 30);
        } else if (CorreggereUtenti == "0" && CorreggereAutorizzazioni == "0") {
            openGate();
        } else {
            // Nothing to replace now, but at least one correction flag is set from before, so the
            // senders are started again.
            setAlarm(Senders, 30);
        }
    } else if (i == Senders) {
        // Both senders are created whichever flag was set, and the gate opens without waiting for
        // their replies.
        create_unless_present<GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE>(e);
        create_unless_present<GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE>(e);
        openGate();
    }
}

void GDPR_CORREGGI_UUID_PASSWORD_VALUTA::openGate() {
    global(*this).OGGETTO_MAGICO = number_of(Dialog::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE);
    engine().gotoScreen(Screen::MAGICA);
}

void GDPR_CORREGGI_UUID_PASSWORD_VALUTA::draw(Canvas& c) {
    draw_loading_text(c, engine(), "loading...");
}

}  // namespace fortivo
