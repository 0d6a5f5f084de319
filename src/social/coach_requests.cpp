/*
 * Holds the rules of coach requests: what each tag says, how requests are sent, deleted and read,
 * and how the lists and numbers around them change. An outgoing request takes its text from
 * coach_message and goes to the social service; an incoming reply passes through
 * read_received_requests, and coach_card then picks the card from the tag. The setters and list
 * functions change ShellGlobals first and write the file after.
 */
#include "social/coach_requests.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/ini_file.hpp"
#include "platform/services.hpp"
#include "shell/files.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/texts.hpp"

namespace fortivo {

namespace {

constexpr int kMaxSenders = 1000;

void write_info_base(Engine& e, const char* key, int value) {
    IniFile ini(data_file(e, global(e).IniPrincipale));
    ini.writeReal("InfoBase", key, value);
    ini.close();
}

// A failed write is only logged: the list in memory keeps the change and the caller is not told.
void save_list(Engine& e, const std::string& file, const TextList& list) {
    if (!write_list_file(e, file, list)) e.log().write({"LISTA NON SALVATA", file});
}

// Reads a field that may come as text or as a number: 123 gives "123". A missing key, null,
// boolean, array or object gives the fallback, which is how the defaults of ReceivedRequest
// survive.
std::string text_of(const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return fallback;
}

}  // namespace

const CoachTag& coach_tag(const std::string& tag) {
    for (const CoachTag& t : kCoachTags)
        if (tag == t.tag) return t;
    // The fallback is the table's first entry, so "vuoi" has to stay there.
    return kCoachTags[0];
}

// Wire content: what the receiver reads on the card.
std::string coach_message(Engine& e, const std::string& tag) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    if (tag == "vuoi")  // TXT_INTERFACCIA_SCEGLI_AMICI
        return testo(l, {"Aiutami a tornare in forma, diventa il mio SocialCoach!",
                         "Ayúdame a ponerme en forma, conviertete en mi Social Coach!",
                         "Help me get in shape, becomes my SocialCoach!"});
    if (tag == "accettato")  // TXT_VUOI
        return testo(l, {"Accetto con piacere di farti da SocialCoach!",
                         "Acepto con mucho placer ser su SocialCoach!",
                         "I gladly accept to be your SocialCoach!"});
    if (tag == "valuta")  // TXT_INCASSA_PUNTI
        return testo(l, {"Da 1 a 3 quanti punti UP dai ai miei progressi?",
                         "De 1 a 3 cuántos puntos UP me das por mi progreso?",
                         "From 1 to 3 how many points do you give my progress?"});
    if (tag == "uno")  // TXT_VALUTA
        return testo(l, {"OK hai conquistato 1 punto UP, puoi impegnarti di più per arrivare a 3!",
                         "OK has ganado 1 punto UP, puedes esforzarte más para llegar a 3!",
                         "OK you've earned 1 UP point, work harder to get up to 3!"});
    if (tag == "due")
        return testo(l, {"Bene hai conquistato 2 punti UP, sei sulla buona strada!",
                         "Has ganado 2 puntos UP, estás bien encaminado!",
                         "Well done, you've gained 2 UP points, you're on your way!"});
    if (tag == "tre")
        return testo(l, {"Complimenti hai conquistato 3 punti UP, ottimo lavoro!",
                         "Enhorabuena has ganado 3 puntos UP, gran trabajo!",
                         "Congratulations you have gained 3 UP points, great job!"});
    // An unknown tag gives an empty message here, although coach_tag treats it as "vuoi".
    return {};
}

std::string coach_title(Engine& e, const std::string& tag) {
    if (tag != "valuta") return {};
    return testo(lingua_tabella(global(e).GlobalLingua),
                 {"Richiesta Valutazione", "Solicitud de Evaluación", "Evaluation Request"});
}

// Ids 12 and 34 give "12,34,", with a comma after the last too; an empty list gives "", which
// send_coach_request takes as no recipient.
std::string recipient_text(const TextList& ids) {
    std::string out;
    for (const std::string& id : ids) out += id + ",";
    return out;
}

// False covers two cases, an empty recipient text and no social service. True means that the
// request was handed to the service, whose outcome is not looked at here.
bool send_coach_request(Engine& e, const std::string& tag, const std::string& to) {
    if (to.empty() || !e.services().social) return false;
    FormFields p = {{"to", to}, {"data", tag}, {"message", coach_message(e, tag)},
                    {"frictionless", "1"}};
    if (tag == "valuta") p.emplace_back("title", coach_title(e, tag));
    e.services().social->sendAppRequest(p);
    return true;
}

bool delete_coach_request(Engine& e, const std::string& requestId) {
    if (!social_request_id(requestId) || !e.services().social) return false;
    e.services().social->deleteRequest(requestId);
    return true;
}

// The form check comes before the search, so a refused id never reaches the list; a duplicate
// leaves list and file untouched.
AddCoach add_coach(Engine& e, const std::string& id) {
    ShellGlobals& g = global(e);
    if (!social_user_id(id)) return AddCoach::Refused;
    if (std::find(g.ListaCoach.begin(), g.ListaCoach.end(), id) != g.ListaCoach.end())
        return AddCoach::AlreadyThere;
    g.ListaCoach.push_back(id);
    save_list(e, g.File_Ini_Lista_Coach, g.ListaCoach);
    return AddCoach::Added;
}

// An id toggled off and on again moves to the end: from A, B, toggling A gives B, and once more
// gives B, A. The file is rewritten at each toggle, but an id out of form changes nothing.
void toggle_selected(Engine& e, const std::string& id) {
    ShellGlobals& g = global(e);
    if (!social_user_id(id)) return;
    auto& list = g.ListaAmiciSelezionati;
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
    else list.push_back(id);
    save_list(e, g.File_Ini_Lista_Amici_Selezionati, list);
}

void set_primo_vemba(Engine& e, int value) {
    global(e).PrimoVemba = value;
    write_info_base(e, "PrimoVemba", value);
}
void set_prima_raccolta_punti(Engine& e, int value) {
    global(e).PrimaRaccoltaPunti = value;
    write_info_base(e, "PrimaRaccoltaPunti", value);
}
void set_raccolta_punti(Engine& e, int value) {
    global(e).RaccoltaPunti = value;
    write_info_base(e, "RaccoltaPunti", value);
}
// Stores the new total, not the points added: 3 more on top of 4 write 7.
void add_punti_up(Engine& e, int points) {
    global(e).PuntiUP += points;
    write_info_base(e, "PuntiUP", global(e).PuntiUP);
}

std::vector<ReceivedRequest> read_received_requests(const std::string& replyJson) {
    std::vector<ReceivedRequest> out;
    const auto j = nlohmann::json::parse(replyJson, nullptr, false);
    if (!j.is_object() || !j.contains("data") || !j["data"].is_array()) return out;
    int senders = 0;
    for (const auto& r : j["data"]) {
        // The entry is added before any check, so the result has one element per entry of "data",
        // and a malformed one keeps its defaults.
        ReceivedRequest& c = out.emplace_back();
        // Only entries with a "from" object are counted. The test is >, so 1001 senders are read
        // and the entries after the 1001st stay at their defaults.
        if (senders > kMaxSenders || !r.is_object()) continue;
        if (auto f = r.find("from"); f != r.end() && f->is_object()) {
            ++senders;
            c.NomeAmico = testo_esterno(text_of(*f, "name", c.NomeAmico));
            const std::string id = text_of(*f, "id", c.IdMittente);
            if (social_user_id(id)) c.IdMittente = id;
        }
        c.MessageAmico = testo_esterno(text_of(r, "message", c.MessageAmico));
        c.Data = text_of(r, "data", c.Data);
        const std::string rid = text_of(r, "id", "");
        if (social_request_id(rid)) c.RichiestaId = rid;
    }
    return out;
}

// The sender comes first: "0000" gives no card, whatever the tag. With a known sender, "due" gives
// Punti, while the default "ZZZ" falls to the first table entry and gives Vuoi.
std::optional<CoachCard> coach_card(const ReceivedRequest& r) {
    if (r.IdMittente == "0000") return std::nullopt;
    return coach_tag(r.Data).card;
}

}  // namespace fortivo
