#pragma once
#include <map>
#include <string>
#include <vector>

#include "consent/PromptCard.hpp"
#include "shell/screen_ids.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace fortivo {

using MappaProfilo = std::map<std::string, std::string>;

// The profile read of the connection screen and its field list.
inline constexpr const char* kCampiProfilo =
    "email, id, first_name, last_name, gender, hometown, birthday, location";
inline const std::vector<std::string> kPermessi = {"public_profile", "user_friends", "email"};

// Stores the eight profile fields of a filled map in InfoBase ("NOONE" for a missing one, and
// for an "id" out of the network's form) with DatiUserLocal 1.
void GET_DATI_USER(Engine& e, const MappaProfilo& profilo);

// The login contract's screen: logs in, reads and stores the profile, returns to RoomRitorno;
// on failure PROBLEMI_FACEBOOK or the no-connection screen, with StanzaPrecedente naming it.
class CONNETTI_FACEBOOK : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;
    void drawOverlay(Canvas& c) override;

    int loginRequests() const { return richiesteLogin_; }
    int profileWaits() const { return attese_; }
    RequestId profileRequest() const { return richiesta_; }

private:
    enum Alarm { Avvio = 0, Stato = 1, Profilo = 2, Attesa = 3, Salva = 4, Ritorno = 5 };
    void fail(Screen s);

    int richiesteLogin_ = 0;
    int attese_ = 0;
    RequestId richiesta_ = 0;
    MappaProfilo profilo_;
};

struct TxtProblemiFacebook {
    std::string TxtProblemiFacebook, TxtPerAccedere, TxtRiprova, TxtNo;
};
TxtProblemiFacebook TXT_PROBLEMI_FACEBOOK(Engine& e);

// The problems prompt: TRY AGAIN goes back to the connection screen, NOT NOW to the social
// screen; its back key to StanzaPrecedente.
class PROBLEMI_FACEBOOK : public PromptCard {
public:
    void create() override;

protected:
    void first() override;
    void second() override;
};

// The still loading picture with its caption; no screen creates it.
class LOADING : public Object {
public:
    void drawOverlay(Canvas& c) override;
};
std::string TXT_LOADING(Engine& e);

// An older profile read that nothing runs: once logged in, reads a longer field list and
// stores it as the connection screen does, then ends.
class GET_USERDATAoff : public Object {
public:
    void create() override;
    void alarm(int i) override;
    void async(const AsyncReply& r) override;

private:
    RequestId richiesta_ = 0;
    MappaProfilo profilo_;
};

}  // namespace fortivo
