/*
 * Fetches the document versions, stores them, then signals that they can be read. Online it waits
 * for the reply; offline it goes straight on with an empty result. One alarm serves both later
 * steps, and fase_ tells which is due.
 */
#include "GDPR_GET_IP_USER_VERSIONE_DOCUMENTI.hpp"

#include "consent/consent_records.hpp"
#include "platform/engine.hpp"
#include "shell/globals.hpp"

namespace fortivo {

void GDPR_GET_IP_USER_VERSIONE_DOCUMENTI::create() {
    Engine& e = engine();
    MomentoFetch = consent_timestamp(*e.services().clock);
    if (e.services().device->online()) {
        richiesta_.await(send_documents_query(*this));
    } else {
        documenti_ = {};
        fase_ = Fase::Scrittura;
        setAlarm(0, 1);
    }
}

void GDPR_GET_IP_USER_VERSIONE_DOCUMENTI::async(const AsyncReply& reply) {
    // Replies to other requests are ignored.
    if (!richiesta_.takes(reply)) return;
    documenti_ = read_documents_reply(reply);
    fase_ = Fase::Scrittura;
    setAlarm(0, 1);
}

void GDPR_GET_IP_USER_VERSIONE_DOCUMENTI::alarm(int) {
    if (fase_ == Fase::Scrittura) {
        IniFile ini = open_main_settings(engine());
        store_latest_documents(ini, MomentoFetch, documenti_);
        // A failed save is only logged: the flag still goes up, so the consent gate does not keep
        // waiting.
        if (!ini.close()) engine().log().write({"GDPR", "VERSIONI DOCUMENTI", "NON SALVATE"});
        fase_ = Fase::Segnale;
        setAlarm(0, kSecondoFrames);
    } else if (fase_ == Fase::Segnale) {
        global(*this).CONTROLLO_IP_VERSIONE_DOCUMENTI_EFFETTUATO = 1;
        destroy();
    }
}

}  // namespace fortivo
