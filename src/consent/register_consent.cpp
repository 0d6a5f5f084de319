/*
 * Connects the consent part to the shell by registering its screens and dialogs, a sweeper started
 * at each visit home and a hook that fetches the document versions. Nothing runs during
 * registration itself; the lambdas act when the shell calls them.
 */
#include "consent/register_consent.hpp"

#include "consent/GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE.hpp"
#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "consent/GDPR_CORREGGI_UUID_PASSWORD_VALUTA.hpp"
#include "consent/GDPR_GET_IP_USER_VERSIONE_DOCUMENTI.hpp"
#include "consent/PRIVACY.hpp"
#include "consent/dialogs/consent_dialogs.hpp"
#include "shell/app_identity.hpp"
#include "shell/registry.hpp"

namespace fortivo {

void register_consent(AppRegistry& r) {
    // Dark like the rest of the start-up road.
    r.screen(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE,
             controller<GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE>(), ColoreApp);
    r.screen(Screen::GDPR_CORREGGI_UUID_PASSWORD_VALUTA, controller<GDPR_CORREGGI_UUID_PASSWORD_VALUTA>(),
             ColoreApp);
    r.screen(Screen::PRIVACY, controller<PRIVACY>());
    r.screen(Screen::PRIVACY_B, controller<PRIVACY_B>());
    // The same controller also serves as a screen above, so its code must work in both settings.
    r.dialog(Dialog::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE,
             controller<GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE>());
    register_consent_dialogs(r);
    // Every visit home starts the sweeper of the records still to send.
    r.screenExtras[Screen::MAIN_HOME].push_back([](Engine& e) { start_sweeper(e); });
    r.hooks.offer(Hook::DocumentFetch, [](Engine& e) {
        // An offer made offline, or while an earlier fetch still lives, does nothing, which keeps
        // this hook from starting two fetches at once.
        if (e.services().device->online() && !e.exists<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>())
            e.create<GDPR_GET_IP_USER_VERSIONE_DOCUMENTI>(0, 0);
    });
}

}  // namespace fortivo
