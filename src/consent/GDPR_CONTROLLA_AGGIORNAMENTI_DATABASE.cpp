/*
 * Finds consent records and identity corrections that are still to be sent and creates their
 * senders. The tables below pair what is read from the settings with the function that makes the
 * sender, and their order is the order of creation. A pass first copies the state into local
 * arrays, then acts on those copies. The object's two alarms run the pass and later end the
 * object, whose presence in between holds off another sweeper.
 */
#include "GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"

#include "consent/GDPR_DATI_USER_VERIFICA_STATO.hpp"
#include "consent/server_senders.hpp"
#include "platform/engine.hpp"

namespace fortivo {

namespace {

// Gives each sender type a plain function with the same signature, so that the constexpr tables
// can hold pointers to them.
template <class T>
void make(Engine& e) {
    create_unless_present<T>(e);
}

// Items 1 to 8 of a pass, in order, but the verifier's (7), which has its own condition.
struct RecordItem {
    ConsentKind kind;
    void (*create)(Engine&);
};
constexpr RecordItem kBeforeVerifier[] = {
    {ConsentKind::TerminiPrivacy, make<GDPR_ACCETTA_TERMINI_PRIVACY_POST_DATABASE>},
    {ConsentKind::UserAccount, make<GDPR_CREO_USER_ACCOUNT_POST_DATABASE>},
    {ConsentKind::NotifichePush, make<GDPR_ATTIVA_NOTIFICHE_PUSH_POST_DATABASE>},
    {ConsentKind::RevocaNotifichePush, make<GDPR_DISATTIVA_NOTIFICHE_PUSH_POST_DATABASE>},
    {ConsentKind::TrattamentoDati, make<GDPR_ACCETTA_TRATTAMENTO_DATI_POST_DATABASE>},
    {ConsentKind::RevocaTrattamentoDati, make<GDPR_REVOCA_TRATTAMENTO_DATI_POST_DATABASE>},
};

// Corrections have no ConsentKind: their two keys are named directly and lie in the
// kSezioneInfoBase section, not with the authorisations.
struct CorrectionItem {
    const char* pending;
    const char* done;
    void (*create)(Engine&);
};
constexpr CorrectionItem kCorrections[] = {
    {CORREGGERE_UUID_PASSWORD_IN_DATABASE, UUID_PASSWORD_CORRETTI_IN_DATABASE,
     make<GDPR_CORREGGI_UUID_PASSWORD_POST_DATABASE>},
    {CORREGGERE_UUID_PASSWORD_AUTORIZZAZIONI_IN_DATABASE,
     UUID_PASSWORD_AUTORIZZAZIONI_CORRETTI_IN_DATABASE,
     make<GDPR_CORREGGI_UUID_PASSWORD_AUTORIZZAZIONI_POST_DATABASE>},
};

struct StateFlag {
    std::string state, flag;
    // State "1" with flag "0" is waiting to be sent, and "1" with "1" is done. Missing keys read
    // as "0", so a record that was never written is not pending.
    bool pending() const { return state == "1" && flag == "0"; }
};

StateFlag read_state_flag(const IniFile& ini, ConsentKind kind) {
    const RecordKeys k = record_keys(kind);
    return {ini.readString(kSezioneAutorizzazioni, k.state, "0"),
            ini.readString(kSezioneAutorizzazioni, k.flag, "0")};
}

}  // namespace

void GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE::alarm(int i) {
    if (i == Pass) {
        pass();
        // Set after the pass, so the 60 frames count from it.
        setAlarm(End, kVitaFrames);
    } else if (i == End) {
        destroy();
    }
}

void GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE::pass() {
    Engine& e = engine();
    // The 18 keys, in one access.
    std::array<StateFlag, std::size(kBeforeVerifier)> records;
    StateFlag deletion;
    std::array<StateFlag, std::size(kCorrections)> corrections;
    {
        // The inner block ends the file access before any sender is created. The 18 keys are two
        // for each of six records, the deletion and two corrections.
        const IniFile ini = open_main_settings(e);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i] = read_state_flag(ini, kBeforeVerifier[i].kind);
        deletion = read_state_flag(ini, ConsentKind::CancellaDatiUser);
        for (std::size_t i = 0; i < corrections.size(); ++i)
            corrections[i] = {ini.readString(kSezioneInfoBase, kCorrections[i].pending, "0"),
                              ini.readString(kSezioneInfoBase, kCorrections[i].done, "0")};
    }
    // Asked once, so that one pass treats all its items alike even if the connection changes
    // meanwhile.
    const bool online = e.services().device->online();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (online && records[i].pending()) kBeforeVerifier[i].create(e);
    // The verifier comes at every pass while data processing is granted, online or not.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kBeforeVerifier[i].kind == ConsentKind::TrattamentoDati && records[i].state == "1")
            e.create<GDPR_DATI_USER_VERIFICA_STATO>(0, 0);
    // Comes after the verifier, which is why the deletion is kept out of the record table.
    if (online && deletion.pending()) make<GDPR_CANCELLA_DATI_USER_POST_DATABASE>(e);
    for (std::size_t i = 0; i < corrections.size(); ++i)
        if (online && corrections[i].pending()) kCorrections[i].create(e);
}

bool start_sweeper(Engine& e) {
    // True when a new sweeper was made, false when create_unless_present gives null.
    return create_unless_present<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(e) != nullptr;
}

}  // namespace fortivo
