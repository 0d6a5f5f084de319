#include "sharing.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TxtMainSocial TXT_MAIN_SOCIAL(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it") return {"Consiglia l'app", "Invita Amici"};
    if (lang == "es") return {"Recomendar", "Invita Amigos"};
    return {"Recommend App", "Invite Friends"};
}

std::string DATA_SEND_INVITE(Engine& e) {
    const std::string lang = lingua_tabella(global(e).GlobalLingua);
    if (lang == "it") return "Aiutami a tornare in forma, diventa il mio SocialCoach!";
    if (lang == "es") return "Ayúdame a ponerme en forma, conviertete en mi Social Coach!";
    return "Help me get in shape, becomes my SocialCoach!";
}

void CONDIVIDI_APP_SU_FACEBOOK(Engine& e) {
    const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
    e.services().social->feedDialog({{"picture", d.app.TxtPictureAppCondividi},
                                     {"link", d.app.TxtLinkSitoAppCondividi},
                                     {"name", d.TxtNomeApp},
                                     {"caption", d.TxtCaption},
                                     {"description", d.app.FraseViraleAppicazione}});
}

void SEND_INVITE(Engine& e) {
    const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
    e.services().social->inviteDialog(d.TxtNomeApp, DATA_SEND_INVITE(e),
                                      d.app.TxtPictureAppCondividi, kInviteResult);
}

}  // namespace fortivo
