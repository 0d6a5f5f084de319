/*
 * Fills the app's registry with the social part: it ties screen ids to the controllers that run
 * them, some with a colour, and offers functions and a text through hooks. Nothing is kept here,
 * and what is registered runs only when the registry's users call for it. Other code reaches these
 * screens by id alone, so an id dropped here leaves its gotoScreen calls without a controller from
 * this list.
 */
#include "social/register_social.hpp"

#include "shell/app_identity.hpp"
#include "social/CHIEDI.hpp"
#include "social/COACH_INCASSA_PUNTI.hpp"
#include "social/CONNETTI_FACEBOOK.hpp"
#include "social/FRASI_DA_CONDIVIDERE.hpp"
#include "social/INI_FACEBOOK.hpp"
#include "social/INVITA_AMICI.hpp"
#include "social/MAIN_SOCIAL.hpp"
#include "social/RICHIEDE_FACEBOOK_LOGIN.hpp"
#include "social/RICHIESTE.hpp"
#include "social/RICHIESTE_LOAD.hpp"
#include "social/SCEGLI_AMICI.hpp"
#include "social/coach_prompts.hpp"
#include "social/fan_gate.hpp"
#include "social/prompts.hpp"
#include "social/scores.hpp"
#include "social/sharing.hpp"
#include "shell/registry.hpp"

namespace fortivo {

namespace {
// Shared by the tip cards and the ranking, so a change shows on both.
constexpr Color kGrigioClassifica{229, 229, 229};
}  // namespace

void register_social(AppRegistry& r) {
    r.screen(Screen::INI_FACEBOOK, controller<INI_FACEBOOK>(), ColoreApp);
    r.screen(Screen::CONNETTI_FACEBOOK, controller<CONNETTI_FACEBOOK>(), ColoreApp);
    r.screen(Screen::PROBLEMI_FACEBOOK, controller<PROBLEMI_FACEBOOK>());
    r.screen(Screen::FRASI_DA_CONDIVIDERE, controller<FRASI_DA_CONDIVIDERE>());
    r.screen(Screen::PRIMO_SOCIAL, controller<PRIMO_SOCIAL>());
    r.screen(Screen::NESSUN_COACH, controller<NESSUN_COACH>());
    r.screen(Screen::PRIMA_RACCOLTA_PUNTI, controller<PRIMA_RACCOLTA_PUNTI>());
    // Id and class differ in name here, as they do for CLASSIFICA_GENERALE, RICHIESTE_LOAD and
    // RICHIESTE; look up the controller through this table.
    r.screen(Screen::SCEGLI_AMICI_LOAD, controller<CONTA_AMICI>(), ColoreApp);
    r.screen(Screen::SCEGLI_AMICI, controller<SCEGLI_AMICI>());
    r.screen(Screen::INVITA_AMICI, controller<INVITA_AMICI>());
    r.screen(Screen::VOTA_APP, controller<VOTA_APP>());
    r.screen(Screen::CRITICA, controller<CRITICA>());
    r.screen(Screen::CONDIVIDI_APP, controller<CONDIVIDI_APP>());
    r.screen(Screen::RICHIEDE_FACEBOOK_LOGIN, controller<RICHIEDE_FACEBOOK_LOGIN>());
    r.screen(Screen::FAN_SIONO, controller<FAN_SIONO>());
    r.screen(Screen::NO_REGALO, controller<NO_REGALO>(), ColoreApp);
    r.screen(Screen::SI_REGALO, controller<SI_REGALO>(), kGrigioClassifica);
    r.screen(Screen::CLASSIFICA_GENERALE, controller<LISTA_CLASSIFICATI>(), kGrigioClassifica);
    r.screen(Screen::MAIN_SOCIAL, controller<MAIN_SOCIAL>());
    r.screen(Screen::RICHIESTE_LOAD, controller<CONTA_RICHIESTE>());
    r.screen(Screen::RICHIESTE, controller<RICHIESTE_RICEVUTE>());
    r.screen(Screen::COACH_INCASSA_PUNTI, controller<INCASSA_PUNTI>(), INCASSA_PUNTI::kSfondo);
    // CONDIVIDI_APP calls this same function directly, so changing it affects both ways of
    // sharing.
    r.hooks.offer(Hook::ShareApp, CONDIVIDI_APP_SU_FACEBOOK);
    r.hooks.offer(Hook::PromptChooser, controller<CHIEDI>());
    r.hooks.offer(Hook::InviteFriends, SEND_INVITE_IGNORATO);
    // Offered as a function and not as a string, so the text is fetched when asked for and follows
    // the language in use then.
    r.texts.offer(TextHook::InviteFriends,
                  [](Engine& e) { return TXT_MAIN_SOCIAL(e).TxtInvitaAmici; });
}

}  // namespace fortivo
