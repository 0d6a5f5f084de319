#include "sharing.hpp"

#include "shell/app_identity.hpp"

namespace fortivo {

TxtMainSocial TXT_MAIN_SOCIAL(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"Consiglia l'app", "Recomendar", "Recommend App"}),
            testo(l, {"Invita Amici", "Invita Amigos", "Invite Friends"})};
}

std::string DATA_SEND_INVITE(Engine& e) {
    return testo(lingua_tabella(global(e).GlobalLingua),
                 {"Aiutami a tornare in forma, diventa il mio SocialCoach!",
                  "Ayúdame a ponerme en forma, conviertete en mi Social Coach!",
                  "Help me get in shape, becomes my SocialCoach!"});
}

namespace {
// The feed post's five keys, in their order.
void condividi(Engine& e, const DataLinkEsterni& d, const std::string& descrizione) {
    e.services().social->feedDialog({{"picture", d.app.TxtPictureAppCondividi},
                                     {"link", d.app.TxtLinkSitoAppCondividi},
                                     {"name", d.TxtNomeApp},
                                     {"caption", d.TxtCaption},
                                     {"description", descrizione}});
}
}  // namespace

void CONDIVIDI_APP_SU_FACEBOOK(Engine& e) {
    const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
    condividi(e, d, d.app.FraseViraleAppicazione);
}

void CONDIVIDI_FRASE_SU_FACEBOOK(Engine& e, const std::string& FraseSorteggiata) {
    condividi(e, DATA_LINK_ESTERNI(e), FraseSorteggiata);
}

void SEND_INVITE(Engine& e) {
    const DataLinkEsterni d = DATA_LINK_ESTERNI(e);
    e.services().social->inviteDialog(d.TxtNomeApp, DATA_SEND_INVITE(e),
                                      d.app.TxtPictureAppCondividi, kInviteResult);
}

}  // namespace fortivo
