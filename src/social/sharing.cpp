/*
 * Builds the texts of the social screens and passes share and invite requests to the social
 * service. Each text function starts from the links table and adds its own strings, picked by the
 * language in GlobalLingua at the time of the call, so nothing is cached here. Sharing only opens
 * the feed dialog, while an invite also leaves the caller a result map to look at later through
 * invitati().
 */
#include "sharing.hpp"

#include "shell/screen_ids.hpp"

namespace fortivo {

TxtMainSocial TXT_MAIN_SOCIAL(Engine& e) {
    // The nine empty braces stand for the struct's own strings, which follow the DataLinkEsterni
    // base in aggregate initialisation; a field added to the struct needs its place here too.
    TxtMainSocial t{DATA_LINK_ESTERNI(e), {}, {}, {}, {}, {}, {}, {}, {}, {}};
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    t.TitoloRoom = "Vemba:";
    t.TxtTitoCndividi = testo(l, {"Condividi", "Comparte", "Share"});
    t.TxtConsiglia = testo(l, {"Consiglia l'app", "Recomendar", "Recommend App"});
    t.TxtTitoCommunity = "Community";
    t.TxtYoutube = "Youtube";
    t.TxtInstagram = "Instagram";
    t.TxtFacebook = "Facebook";
    t.TxtTwitter = "Twitter";
    t.TxtInvitaAmici = testo(l, {"Invita Amici", "Invita Amigos", "Invite Friends"});
    return t;
}

DatiCondivisione DATI_CONDIVISIONE(Engine& e) {
    DatiCondivisione d{DATA_LINK_ESTERNI(e), {}};
    d.TxtGrazie = testo(lingua_tabella(global(e).GlobalLingua),
                        {"Condivisione effettuata.", "Intercambio realizado.", "Content Shared."});
    return d;
}

DataSendInvite DATA_SEND_INVITE(Engine& e) {
    DataSendInvite d{DATA_LINK_ESTERNI(e), {}};
    d.TxtVuoiCoach = testo(lingua_tabella(global(e).GlobalLingua),
                           {"Aiutami a tornare in forma, diventa il mio SocialCoach!",
                            "Ayúdame a ponerme en forma, conviertete en mi Social Coach!",
                            "Help me get in shape, becomes my SocialCoach!"});
    return d;
}

std::optional<TextList> ChiamanteInvito::invitati() const {
    // No map means that SEND_INVITE has not run for this caller; a map without "to" means that no
    // invitation has been reported yet.
    if (!map) return std::nullopt;
    auto it = map->find("to");
    if (it == map->end()) return std::nullopt;
    return list_read(it->second);
}

namespace {
// The feed post's five keys, in their order.
void condividi(Engine& e, const DatiCondivisione& d, const std::string& descrizione) {
    e.services().social->feedDialog({{"picture", d.app.TxtPictureAppCondividi},
                                     {"link", d.app.TxtLinkSitoAppCondividi},
                                     {"name", d.TxtNomeApp},
                                     {"caption", d.TxtCaption},
                                     {"description", descrizione}});
}
}  // namespace

void CONDIVIDI_APP_SU_FACEBOOK(Engine& e) {
    const DatiCondivisione d = DATI_CONDIVISIONE(e);
    condividi(e, d, d.app.FraseViraleAppicazione);
}

void CONDIVIDI_FRASE_SU_FACEBOOK(Engine& e, const std::string& FraseSorteggiata) {
    condividi(e, DATI_CONDIVISIONE(e), FraseSorteggiata);
}

void SEND_INVITE(Engine& e, ChiamanteInvito& chiamante) {
    const DataSendInvite d = DATA_SEND_INVITE(e);
    // The new map replaces that of an earlier invite, so ids left under "to" by the previous
    // dialog are not read as the answer to this one.
    chiamante.map = std::make_shared<SocialResultMap>();
    chiamante.InvitiInviati = 1;
    e.services().social->inviteDialog(d.TxtNomeApp, d.TxtVuoiCoach, d.app.TxtPictureAppCondividi,
                                      chiamante.map);
}

void SEND_INVITE_IGNORATO(Engine& e) {
    ChiamanteInvito nessuno;
    SEND_INVITE(e, nessuno);
}

void BACK_SOCIAL::backKey() {
    engine().services().audio->stopAll();
    engine().gotoScreen(Screen::MAIN_SOCIAL);
}

}  // namespace fortivo
