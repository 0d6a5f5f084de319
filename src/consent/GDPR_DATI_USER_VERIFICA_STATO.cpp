#include "GDPR_DATI_USER_VERIFICA_STATO.hpp"

#include "consent/server_senders.hpp"
#include "platform/engine.hpp"

namespace fortivo {

void GDPR_DATI_USER_VERIFICA_STATO::alarm(int) {
    Engine& e = engine();
    bool needed = false;
    {
        const IniFile ini = open_main_settings(e);
        needed = profile_needs_update(read_profile(ini), read_archive_flags(ini));
    }
    // Several profile senders may be at work at once: each sends the same fields. One that is
    // held behind an identity correction sends them once it may; a second would only wait too.
    for (const auto* p : e.all<GDPR_DATI_USER_POST_DATABASE>()) needed = needed && !p->held();
    if (needed && e.services().device->online()) e.create<GDPR_DATI_USER_POST_DATABASE>(0, 0);
    destroy();
}

}  // namespace fortivo
