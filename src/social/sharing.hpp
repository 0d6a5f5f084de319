#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "platform/textdata.hpp"
#include "shell/app_identity.hpp"

namespace fortivo {

// The social screen's texts for GlobalLingua, after the links table.
struct TxtMainSocial : DataLinkEsterni {
    std::string TitoloRoom, TxtTitoCndividi, TxtConsiglia, TxtTitoCommunity, TxtYoutube,
        TxtInstagram, TxtFacebook, TxtTwitter, TxtInvitaAmici;
};
TxtMainSocial TXT_MAIN_SOCIAL(Engine& e);

// The share data of the links table and the share confirmation text.
struct DatiCondivisione : DataLinkEsterni {
    std::string TxtGrazie;
};
DatiCondivisione DATI_CONDIVISIONE(Engine& e);

// The links table and the invite message for GlobalLingua.
struct DataSendInvite : DataLinkEsterni {
    std::string TxtVuoiCoach;
};
DataSendInvite DATA_SEND_INVITE(Engine& e);

// What SEND_INVITE leaves on its caller: the result map the invite dialog fills (it ends with
// the caller) and InvitiInviati. A caller that wants the outcome keeps one of these as a
// field and looks at invitati() on its own timers.
struct ChiamanteInvito {
    std::shared_ptr<SocialResultMap> map;
    int InvitiInviati = 0;

    // The ids under "to" once the user sent invitations; none before that or when the user
    // closed the dialog.
    std::optional<TextList> invitati() const;
};

// Opens the feed dialog sharing the app with the per-language share data; the outcome is
// not handled.
void CONDIVIDI_APP_SU_FACEBOOK(Engine& e);
// The same with the drawn phrase of the phrase screen as the description.
void CONDIVIDI_FRASE_SU_FACEBOOK(Engine& e, const std::string& FraseSorteggiata);
// Gives the caller a new empty result map and InvitiInviati 1, then opens the app-invite
// dialog with that map.
void SEND_INVITE(Engine& e, ChiamanteInvito& chiamante);
// SEND_INVITE for callers that ignore the outcome: the map ends at once, unread.
void SEND_INVITE_IGNORATO(Engine& e);

// Back key of the social sub-screens: stop all sound and go to the social screen.
class BACK_SOCIAL : public Object {
public:
    void backKey() override;
};

}  // namespace fortivo
