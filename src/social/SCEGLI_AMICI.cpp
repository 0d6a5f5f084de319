/*
 * Lets the user pick, among the friends who already use the app, those to ask as coaches, and
 * sends the request. CONTA_AMICI goes on to the screen only with Auth at 1; SCEGLI_AMICI then lays
 * out the page and creates LISTA_AMICI, which reads me/friends and lays one PULSANTE_SCELGO per
 * usable entry. A tap on a row changes ListaAmiciSelezionati, LISTA_SCELTI turns that list into
 * the text ListaAmiciDaInvitare at each step, and the invite button's alarm passes the text to
 * send_coach_request.
 */
#include "social/SCEGLI_AMICI.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/services.hpp"
#include "shell/analytics.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/texts.hpp"
#include "shell/transitions/transitions.hpp"
#include "shell/widgets/CERCHIO_BUTTON_SCRIPT.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/LOADER_LINE.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/widgets/list_builder.hpp"
#include "social/coach_requests.hpp"
#include "social/sharing.hpp"

namespace fortivo {

namespace {

constexpr Color kColoreScegli{46, 46, 46};
constexpr Color kBanda{30, 30, 30};
constexpr Color kGrigioLista{243, 243, 243};
constexpr Color kVerdeInvita{146, 217, 97};
constexpr Color kBluPiu{74, 139, 245};
constexpr double kDalBordoPiu = 44;
constexpr double kTestoBanda = 95, kDidascalia = 300, kInterlinea = 30;
constexpr double kSopraRighe = 40, kSottoRighe = 100;

double inizio_banda(const ShellGlobals& g) { return BarraSuH + g.HeaderH; }

}  // namespace

// Each entry gives Italian, Spanish and English in that order, and the entries follow the fields
// of TxtInterfacciaScegliAmici. All are strings, so swapping two would compile and show the wrong
// caption.
TxtInterfacciaScegliAmici TXT_INTERFACCIA_SCEGLI_AMICI(Engine& e) {
    const std::string l = lingua_tabella(global(e).GlobalLingua);
    return {testo(l, {"SCEGLI I TUOI SOCIAL COACH!", "ELIGE TU SOCIAL COACH!",
                      "CHOOSE YOUR SOCIAL COACHES!"}),
            testo(l, {"Invita a farti da coach gli amici che ancora non usano la app premendo "
                      "sul tasto +",
                      "Invita a los amigos que todavía no utilizan la aplicación para que hagan "
                      "de entrenadores pulsando el botón +",
                      "Invite your friends to be your coaches even if they still don\u2019t use "
                      "the app by pressing the + button"}),
            testo(l, {"Quì puoi invitare quelli che già la usano...",
                      "Aquí puedes invitar a los que ya la utilizan...",
                      "Here you can invite those who already use it..."}),
            testo(l, {"CHIUDI", "CIERRA", "CLOSE"}),
            testo(l, {"INVITA", "INVITA", "INVITE"}),
            testo(l, {"Non hai selezionato nessun amico!", "No has seleccionado ningún amigo!",
                      "You have not selected any friends!"})};
}

void CONTA_AMICI::create() {
    engine().create<SCRIPT_VIEW_SX>(0, 0);
    setAlarm(0, 1);
}

void CONTA_AMICI::alarm(int) {
    Engine& e = engine();
    if (global(e).Auth == 1) {
        e.gotoScreen(Screen::SCEGLI_AMICI);
        return;
    }
    // The way back is this loader, not the friend screen, so Auth is tested again after the login.
    global(e).RoomRitorno = number_of(Screen::SCEGLI_AMICI_LOAD);
    e.gotoScreen(Screen::CONNETTI_FACEBOOK);
}

void CONTA_AMICI::drawOverlay(Canvas& c) { draw_loading_text(c, engine(), "Loading..."); }

void SCEGLI_AMICI::create() {
    Engine& e = engine();
    ShellGlobals& g = global(e);
    txt_ = TXT_INTERFACCIA_SCEGLI_AMICI(e);
    ListBuilder b(*this);
    b.chrome({Chrome::View, Chrome::TopBar, Chrome::BottomBand, Chrome::Back});
    auto* l = e.create<LOADER_LINE>(0, inizio_banda(g) + kBandaH);
    l->LoaderY = inizio_banda(g) + kBandaH;
    e.create<LISTA_AMICI>(0, 0);
    e.create<LISTA_SCELTI>(0, 0);
    full_width_header(e, txt_.TxtScegli, kColoreScegli);
    // Drawn on the overlay: it stays on the band, where its tap zone is, while the list scrolls.
    auto* piu = e.create<CERCHIO_BUTTON_SCRIPT>(0, 0);
    piu->CerchioX = g.Larghezza - kDalBordoPiu;
    // Level with the upper edge of the strip at the band's foot: 250 - 60 = 190 below the band's
    // top.
    piu->CerchioY = inizio_banda(g) + kBandaH - kStrisciaH;
    piu->SpriteIcona = "ICONA_PIU";
    piu->ColoreIcona = kWhite;
    piu->ColoreCerchio = kBluPiu;
    piu->Script = SEND_INVITE_IGNORATO;
    // The bottom bar acts on the press, with no gate but the bar itself: it takes the press
    // even while a list flick coasts.
    const double y1 = barTop(), y2 = y1 + kBarraH;
    auto* chiudi = b.button({0, y1, g.Larghezza / 2, y2}, ColoreRosaChiudi, txt_.TxtChiudi, nullptr);
    chiudi->onPress = [](Engine& en) { MENU_TOUCH(en, back_target(en), ColoreRosaChiudi); };
    auto* invita = b.button({g.Larghezza / 2, y1, g.Larghezza, y2}, kVerdeInvita, txt_.TxtInvita, nullptr);
    invita->onPress = [this](Engine&) { setAlarm(Invita, kAttesaInvita); };  // a second press starts the wait again
    for (Button* t : {chiudi, invita}) {
        t->alpha = 0.8;
        t->gated = false;
    }
    ANALYTICS_SCREEN_VIEW(e);
}

double SCEGLI_AMICI::barTop() const {
    const ShellGlobals& g = global(*this);
    return g.Altezza - g.BarraSottoH - kBarraH;
}

// Runs when the invite wait ends. Auth is tested at that moment, so a logout during the wait drops
// the request without a message; an empty selection makes send_coach_request return false and
// brings up the box.
void SCEGLI_AMICI::alarm(int i) {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    if (i != Invita || g.Auth != 1) return;
    if (!send_coach_request(e, "vuoi", g.ListaAmiciDaInvitare))
        e.services().messageBox->show(txt_.TxtNessunAmico);
}

void SCEGLI_AMICI::draw(Canvas& c) {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    // Adding top, the view's scroll, keeps a shape fixed on screen. The ground starts at y0 + 250
    // while top is 0, and at top itself once the scroll has passed that point, so only its visible
    // part is drawn.
    const double W = g.Larghezza, top = e.view().y, y0 = inizio_banda(g);
    // The list's ground scrolls with the rows; the band and its captions stay on screen.
    c.rect(0, std::max(y0 + kBandaH, top), W, std::min(e.current().height, top + e.view().h),
           kGrigioLista);
    c.rect(0, top + y0, W, top + y0 + kBandaH, kBanda);
    c.text(W / 2, top + y0 + kTestoBanda, txt_.TxtPrimaAmici,
           TextStyle{.font = FontCorpo, .color = kWhite, .halign = HAlign::Center,
                     .valign = VAlign::Middle, .wrapWidth = W - 80, .lineSep = kInterlinea});
    c.rect(0, top + y0 + kBandaH - kStrisciaH, W, top + y0 + kBandaH, kWhite, 0.1);
    c.text(W / 2, top + y0 + kDidascalia, txt_.TxtAmiciGiaUsano,
           TextStyle{.font = FontTitolo, .color = kBlack, .alpha = 0.4, .halign = HAlign::Center,
                     .valign = VAlign::Middle, .wrapWidth = W - 40, .lineSep = kInterlinea});
}

// Rows are 59 apart, the first 360 below the band's top. Three rows put the last at 360 + 59 * 2 =
// 478, and one more row pitch and the bottom bars are added to that. std::max gives an empty list
// the height of one row.
double LISTA_AMICI::altezza(Engine& e, int righe) {
    const ShellGlobals& g = global(e);
    const double ultima = inizio_banda(g) + kPrimaRiga + kFraRighe * (std::max(righe, 1) - 1);
    return ultima + kFraRighe + SCEGLI_AMICI::kBarraH + g.BarraSottoH;
}

// Avvio is 2 because alarms 0 and 1 belong to LetturaGraph; a lower number would collide with its
// look or its repeated read.
void LISTA_AMICI::create() { setAlarm(Avvio, 1); }

// Reading stops once a look finds the user logged out.
void LISTA_AMICI::alarm(int i) {
    if (i == Avvio) {
        startReading("me/friends");
        return;
    }
    // Returning without calling the base leaves no alarm set, which is what ends the reading;
    // righe_ then stays -1, as arrived() has not run.
    if (global(*this).Auth != 1) return;
    LetturaGraph::alarm(i);
}

// Parsing runs without exceptions: text that is not JSON gives a value that is no object, and so
// an empty list, as does a missing or non-array "data".
std::vector<Amico> read_friends(const std::string& body) {
    std::vector<Amico> out;
    const auto j = nlohmann::json::parse(body, nullptr, false);
    const auto data = j.is_object() ? j.find("data") : j.end();
    if (!j.is_object() || data == j.end() || !data->is_array()) return out;
    for (const auto& f : *data) {
        if (!f.is_object()) continue;
        const auto id = f.find("id");
        // A string id is taken as it is and an unsigned number as its digits, 123 as "123";
        // negative, fractional and other values become "" and are left to the form check.
        std::string amico = id == f.end() ? "" : id->is_string() ? id->get<std::string>()
                                                 : id->is_number_unsigned() ? id->dump() : "";
        if (!social_user_id(amico)) continue;  // no row for an id out of form
        Amico a{std::move(amico), "nessuno"};
        const auto nome = f.find("name");
        if (nome != f.end() && nome->is_string()) a.nome = testo_esterno(nome->get<std::string>());
        out.push_back(std::move(a));
    }
    return out;
}

// Lays the rows downwards and counts them, since the count sets the screen height. An empty reply
// leaves righe_ at 0, which differs from the -1 of no reply yet.
void LISTA_AMICI::arrived(const std::string& body) {
    Engine& e = engine();
    const ShellGlobals& g = global(e);
    double qui = inizio_banda(g) + kPrimaRiga;
    righe_ = 0;
    for (Amico& a : read_friends(body)) {
        auto* r = e.create<PULSANTE_SCELGO>(g.Larghezza / 2, qui);
        r->AmicoCliccato = std::move(a.id);
        r->NomeAmicoCliccato = std::move(a.nome);
        qui += kFraRighe;
        ++righe_;
    }
    // After the rows: the scroller's release must come after theirs.
    if (!ListBuilder(*this).finish(altezza(e, righe_), Fit::Tall)) return;
    e.log().write({"Amici Caricati"});
    for (auto* l : e.all<LOADER_LINE>()) l->Scompari = 1;
}

void LISTA_SCELTI::step() {
    ShellGlobals& g = global(*this);
    g.ListaAmiciDaInvitare = recipient_text(g.ListaAmiciSelezionati);
}

// A release over the picture toggles the friend, in the band between the top bar's margin and
// the bottom band's.
void PULSANTE_SCELGO::create() {
    ShellGlobals& g = global(*this);
    g.PulsantiAttivi = 1;
    figura_ = engine().canvas().pictureSize(kFigura);
    content = true;
    band = {{BarraSuH + kSopraRighe, g.Altezza - kSottoRighe - g.BarraSottoH}};
    // The id is read at the tap, not copied now: arrived() fills AmicoCliccato only after the row
    // is created.
    onTap = [this](Engine& e) { toggle_selected(e, AmicoCliccato); };
    segui();
}

// Derives the mark from the shared list, so the row holds no choice of its own: 1 when the id is
// found, else 0, and draw() uses that number as the picture's frame. It runs again at each step
// because both the id and the list can change after create().
void PULSANTE_SCELGO::segui() {
    const TextList& l = global(*this).ListaAmiciSelezionati;
    Selezionato = std::find(l.begin(), l.end(), AmicoCliccato) != l.end() ? 1 : 0;
}

void PULSANTE_SCELGO::step() { segui(); }

void PULSANTE_SCELGO::draw(Canvas& c) {
    Engine& e = engine();
    const double top = e.view().y;
    // A row is skipped only when its y is more than one row pitch (59) outside the view, so one
    // that lies across the edge is still drawn.
    if (y < top - LISTA_AMICI::kFraRighe || y > top + e.view().h + LISTA_AMICI::kFraRighe) return;
    c.picture(kFigura, Selezionato, x, y);
    c.text(x, y, NomeAmicoCliccato,
           scaled(TextStyle{.font = FontCorpo, .color = kBlack, .halign = HAlign::Center,
                            .valign = VAlign::Middle},
                  0.7));
}

}  // namespace fortivo
