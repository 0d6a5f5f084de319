// The social network's replies through the readers the app takes them with: the login, a
// single object's fields (me, a user), the friends, the received requests and the scores.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.hpp"
#include "platform/services.hpp"
#include "platform/social_client.hpp"
#include "shell/texts.hpp"
#include "social/SCEGLI_AMICI.hpp"
#include "social/coach_requests.hpp"
#include "social/scores.hpp"

using namespace fortivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(fuzz::as_text(data, size));
    const LoginReply login = read_login_reply(body);
    if (login.status.empty()) std::abort();
    if (!login.token.empty() && (login.status != SocialNetwork::kAuthorised || !social_user_id(login.id)))
        std::abort();
    for (const auto& [k, v] : social_reply_fields(body))
        if (v.size() > body.size() + 32) std::abort();
    for (const Amico& a : read_friends(body))
        if (!social_user_id(a.id) || a.nome.size() > kTestoEsternoMax) std::abort();
    for (const ReceivedRequest& r : read_received_requests(body)) {
        if (r.IdMittente != "0000" && !social_user_id(r.IdMittente)) std::abort();
        if (!r.RichiestaId.empty() && !social_request_id(r.RichiestaId)) std::abort();
        if (r.MessageAmico.size() > kTestoEsternoMax || r.NomeAmico.size() > kTestoEsternoMax) std::abort();
        (void)coach_card(r);
    }
    for (const VoceClassifica& v : read_scores(body, 100))
        if (v.nome.size() > kTestoEsternoMax) std::abort();
    return 0;
}
