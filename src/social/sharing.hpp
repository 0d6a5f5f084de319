#pragma once
#include <string>

#include "platform/engine.hpp"

namespace fortivo {

// The social screen's texts for GlobalLingua.
struct TxtMainSocial {
    std::string TxtConsiglia, TxtInvitaAmici;
};
TxtMainSocial TXT_MAIN_SOCIAL(Engine& e);

// The invite message for GlobalLingua.
std::string DATA_SEND_INVITE(Engine& e);
// The result key under which the invite dialog reports the invited friends.
inline constexpr const char* kInviteResult = "SEND_INVITE";

// Opens the feed dialog sharing the app with the per-language share data; the outcome is
// not handled.
void CONDIVIDI_APP_SU_FACEBOOK(Engine& e);
// The same with the drawn phrase of the phrase screen as the description.
void CONDIVIDI_FRASE_SU_FACEBOOK(Engine& e, const std::string& FraseSorteggiata);
// Opens the app-invite dialog; the callers rely on nothing it returns.
void SEND_INVITE(Engine& e);

}  // namespace fortivo
