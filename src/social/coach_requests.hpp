#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/textdata.hpp"

namespace fortivo {

class Engine;

// The tags a coach request carries in its data field, and the card widget each one opens.
enum class CoachCard { Vuoi, Accettato, Valuta, Punti };

struct CoachTag {
    const char* tag;
    CoachCard card;
    int points;  // what a PUNTI card is worth
};
inline constexpr CoachTag kCoachTags[] = {
    {"vuoi", CoachCard::Vuoi, 0},   {"accettato", CoachCard::Accettato, 0},
    {"valuta", CoachCard::Valuta, 0}, {"uno", CoachCard::Punti, 1},
    {"due", CoachCard::Punti, 2},   {"tre", CoachCard::Punti, 3},
};
// Any tag outside the table, or none, opens the card as "vuoi" does.
const CoachTag& coach_tag(const std::string& tag);

// The request's message in the sender's language; the title only for "valuta", else "".
std::string coach_message(Engine& e, const std::string& tag);
std::string coach_title(Engine& e, const std::string& tag);

// Every id in list order, each followed by ",".
std::string recipient_text(const TextList& ids);

// Opens the app-requests dialog with the tag's message; false, and nothing sent, without a
// recipient.
bool send_coach_request(Engine& e, const std::string& tag, const std::string& to);
// Deletes a received request; an id out of the network's form sends nothing.
bool delete_coach_request(Engine& e, const std::string& requestId);

// ListaCoach: appended and saved whole when new; false when already there (or out of form).
enum class AddCoach { Added, AlreadyThere, Refused };
AddCoach add_coach(Engine& e, const std::string& id);
// ListaAmiciSelezionati: the first occurrence removed, else appended; saved whole.
void toggle_selected(Engine& e, const std::string& id);

// The coach-world numbers of InfoBase, each written as it changes.
void set_primo_vemba(Engine& e, int value);
void set_prima_raccolta_punti(Engine& e, int value);
void set_raccolta_punti(Engine& e, int value);
void add_punti_up(Engine& e, int points);

// A received request as its card reads it: the five fields with their defaults. Ids out of
// the network's form stay at their defaults ("0000" for the sender, "" for the request).
struct ReceivedRequest {
    std::string NomeAmico = "Nessuno";
    std::string IdMittente = "0000";
    std::string MessageAmico = "Messaggio";
    std::string Data = "ZZZ";
    std::string RichiestaId;
};
// The "data" list of a me/apprequests reply; once more than 1000 senders have been read, the
// later requests keep every default.
std::vector<ReceivedRequest> read_received_requests(const std::string& replyJson);
// The card's action widget; none while the sender is unknown.
std::optional<CoachCard> coach_card(const ReceivedRequest& r);

}  // namespace fortivo
