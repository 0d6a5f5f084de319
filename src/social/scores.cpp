/*
 * Reads the score table from the social network and lists it in rows. CONTA_CLASSIFICATI fetches
 * it to count the entries, sets the height of the ranking screen and moves there;
 * LISTA_CLASSIFICATI then fetches the same path again and creates the rows. Both start reading
 * from an alarm, receive the reply in arrived, and hand the alarms they don't treat to
 * LetturaGraph. A row switches its selected look when tapped, and POST_SCORE sends a fixed score
 * when pressed.
 */
#include "social/scores.hpp"

#include <nlohmann/json.hpp>

#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/services.hpp"
#include "platform/social_client.hpp"
#include "shell/globals.hpp"
#include "shell/texts.hpp"
#include "shell/rows/list_rows.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "social/social_globals.hpp"

namespace fortivo {

namespace {
constexpr double kRigaX = 30, kRigaY = 35, kPassoRiga = 60, kSottoRighe = 70, kAltezzaMinima = 640;
constexpr double kNomeDx = 50, kPunteggioDx = 200, kTestoDy = 5;
constexpr double kDisplay = 1024;
constexpr int kAttesaRiga = 2, kAttesaVai = 2;
constexpr Color kGrigioDiagnosi{128, 128, 128}, kPulsante{58, 87, 149};

bool loggato(const Object& o) { return global(o).Auth == 1; }
}  // namespace

std::string scores_path() { return social_app_id() + "/scores"; }

std::vector<VoceClassifica> read_scores(const std::string& body, std::size_t massimo) {
    std::vector<VoceClassifica> out;
    // Parsing runs with exceptions off: a malformed body gives a value that is not an object, and
    // the next test turns it into an empty list.
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object() || !j.contains("data") || !j["data"].is_array()) return out;
    for (const auto& voce : j["data"]) {
        // Tested before an entry is read, so a limit of 0 gives an empty list.
        if (out.size() >= massimo) break;
        VoceClassifica v;
        if (voce.is_object() && voce.contains("user") && voce["user"].is_object()) {
            const auto& u = voce["user"];
            if (u.contains("name") && u["name"].is_string()) v.nome = testo_esterno(u["name"].get<std::string>());
            // An id that social_user_id does not accept is left empty, while the entry keeps its
            // name and score.
            if (u.contains("id") && u["id"].is_string() && social_user_id(u["id"].get<std::string>()))
                v.id = u["id"].get<std::string>();
        }
        if (voce.is_object() && voce.contains("score")) {
            const auto& s = voce["score"];
            // Whole numbers become text and strings pass unchanged; other kinds, such as 12.5,
            // leave the score empty.
            if (s.is_number_integer()) v.punteggio = std::to_string(s.get<long long>());
            else if (s.is_string()) v.punteggio = s.get<std::string>();
        }
        // Added even when its fields are missing, so an incomplete entry still counts and takes up
        // a row.
        out.push_back(std::move(v));
    }
    return out;
}

void CONTA_CLASSIFICATI::create() { setAlarm(Avvio, 1); }

void CONTA_CLASSIFICATI::alarm(int i) {
    Engine& e = engine();
    if (i == Avvio) {
        startReading(scores_path());
    } else if (i == Vai) {
        e.gotoScreen(Screen::CLASSIFICA_GENERALE);
    } else if (i == Guarda && !loggato(*this)) {
        destroy();
    } else {
        LetturaGraph::alarm(i);
    }
}

void CONTA_CLASSIFICATI::arrived(const std::string& body) {
    Engine& e = engine();
    // SIZE_MAX lifts the limit, so the whole table is counted.
    n_ = static_cast<int>(read_scores(body, SIZE_MAX).size());
    // Nine entries need 60 * 9 + 70 = 610 and leave the screen alone; ten need 670, above 640, and
    // set its height.
    const double h = kPassoRiga * n_ + kSottoRighe;
    if (h > kAltezzaMinima)
        e.setScreenSize(Screen::CLASSIFICA_GENERALE, e.screenSize(Screen::CLASSIFICA_GENERALE).w, h);
    // The move comes 2 frames later, after the new height has been set, because the list reads
    // that height when it is created.
    setAlarm(Vai, kAttesaVai);
}

void LISTA_CLASSIFICATI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(*this);
    // The selection is shared through the social globals, so entering the ranking drops friends
    // chosen elsewhere.
    global<SocialGlobals>(e).AmiciSelezionati.clear();
    ListBuilder(*this).chrome({Chrome::View, Chrome::Back});
    const double h = e.screenSize(e.currentScreen()).h;
    // The position is the disc's centre: adding the radius lines its left edge up with the rows at
    // x 30. On a short screen the display height of 1024 is used, which keeps it near the bottom.
    e.create<POST_SCORE>(kRigaX + POST_SCORE::kRaggio, std::max(h, kDisplay) - g.BarraSottoH - 60);
    if (h > kDisplay) e.create<SCROLL_MAIN>(0, 0);
    setAlarm(Avvio, 1);
}

void LISTA_CLASSIFICATI::alarm(int i) {
    Engine& e = engine();
    if (i == Avvio) {
        // Without a login nothing is requested and the list stays empty behind the message.
        if (loggato(*this)) startReading(scores_path());
        else e.services().messageBox->show(kNonLoggato);
    } else if (i == Guarda && !loggato(*this)) {
        destroy();
    } else {
        LetturaGraph::alarm(i);
    }
}

void LISTA_CLASSIFICATI::arrived(const std::string& body) {
    Engine& e = engine();
    double riga = kRigaY;
    for (const VoceClassifica& v : read_scores(body, kMassimoNomi)) {
        // Rows start at y 35, 95, 155 and so on. Their fields are filled after create returns, so
        // a row's create cannot rely on them.
        auto* r = e.create<PULSANTE_CLASSIFICATO>(kRigaX, riga);
        r->NomeUtente = v.nome;
        r->IdUtente = v.id;
        r->Punteggio = v.punteggio;
        riga += kPassoRiga;
    }
}

// The prototype's diagnostics: the screen height, the rows, the tap gate.
void LISTA_CLASSIFICATI::drawOverlay(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(*this);
    const std::string riga = std::to_string(static_cast<int>(e.screenSize(e.currentScreen()).h)) + "  " +
                             std::to_string(e.count<PULSANTE_CLASSIFICATO>()) + "  " +
                             std::to_string(g.PulsantiAttivi);
    c.text(g.Larghezza - 10, 10, riga,
           TextStyle{.font = FontCorpo, .color = kGrigioDiagnosi, .halign = HAlign::Right, .xscale = 0.7,
                     .yscale = 0.7});
}

void PULSANTE_CLASSIFICATO::create() {
    global(*this).PulsantiAttivi = 1;
    content = true;
    // The switch waits 2 frames and happens in alarm, not in the tap itself.
    onTap = [this](Engine&) { setAlarm(0, kAttesaRiga); };
}

Rect PULSANTE_CLASSIFICATO::rect() const {
    // The size comes from the picture, so a new picture changes the row's rectangle without any
    // change here.
    const Size s = engine().canvas().pictureSize(kPicture);
    return {x, y, x + s.w, y + s.h};
}

void PULSANTE_CLASSIFICATO::alarm(int) { selezionato_ = !selezionato_; }

void PULSANTE_CLASSIFICATO::draw(Canvas& c) {
    c.picture(kPicture, selezionato_ ? 1 : 0, x, y);
    const TextStyle st{.font = FontCorpo};
    c.text(x + kNomeDx, y + kTestoDy, NomeUtente, st);
    c.text(x + kPunteggioDx, y + kTestoDy, Punteggio, st);
}

// A round button that acts on the press.
void POST_SCORE::create() {
    content = true;
    round = true;
    // The request is tied to this object, and the result of starting it is kept in inviato_.
    onPress = [this](Engine& e) { inviato_ = e.socialRequest(*this, "me/scores", "POST", {{"score", kPunteggio}}); };
}

void POST_SCORE::draw(Canvas& c) {
    draw_disc(c, x, y, kRaggio, kPulsante);
    // The caption begins 15 to the right of the disc's edge and is centred on its height.
    c.text(x + kRaggio + 15, y, kDidascalia, TextStyle{.font = FontCorpo, .valign = VAlign::Middle});
}

}  // namespace fortivo
